#!/usr/bin/env bash
# Makes a self-signed certificate and key for playing against a local score server.
# Usage: scripts/make-cert.sh [DIR]   (default: build/cert); writes DIR/server.crt, DIR/server.key.
# The certificate names localhost and 127.0.0.1; give the game DIR/server.crt as its CA file.
set -euo pipefail
dir="${1:-build/cert}"
mkdir -p "$dir"
umask 077
openssl req -x509 -newkey rsa:2048 -nodes -days 365 -sha256 \
    -subj "/CN=localhost" \
    -addext "subjectAltName=DNS:localhost,IP:127.0.0.1" \
    -keyout "$dir/server.key" -out "$dir/server.crt" 2>/dev/null
chmod 644 "$dir/server.crt"
echo "make-cert: wrote $dir/server.crt and $dir/server.key"
