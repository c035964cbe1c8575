#!/usr/bin/env bash
# Installs the Debian packages of scripts/packages.txt that are missing; installs nothing else.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

missing=()
while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    status="$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)"
    [[ "$status" == "installed" ]] || missing+=("$pkg")
done < "$here/packages.txt"

if ((${#missing[@]} == 0)); then
    echo "setup: every package is already installed"
    exit 0
fi

echo "setup: installing ${missing[*]}"
# sudo resets the environment, so the frontend is passed on its command line.
apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
if [[ "$(id -u)" != 0 ]]; then
    if ! command -v sudo >/dev/null; then
        echo "setup: cannot install as $(id -un) without sudo; as root run:" >&2
        echo "    apt-get install ${missing[*]}" >&2
        exit 1
    fi
    apt=(sudo DEBIAN_FRONTEND=noninteractive apt-get)
fi
if ! "${apt[@]}" update -qq; then
    echo "setup: apt-get update failed (see above): check the network and /etc/apt/sources.list*" >&2
    exit 1
fi
if ! "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"; then
    echo "setup: installing ${missing[*]} failed (see above); a package that cannot be found" >&2
    echo "    needs Debian 12's main archive in the sources, one held back needs apt-get -f install" >&2
    exit 1
fi
