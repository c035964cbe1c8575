#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

namespace vf::attack {

// Each attacker runs until `stop` is set, connecting again whenever the server closes one of
// its connections, from addresses spread over 127.0.0.2-251 so that no one address's cap is
// what holds it back.
struct Target {
    int port = 0;
    const std::atomic<bool>* stop = nullptr;
};

// Connections that open and then send nothing at all, not even a TLS hello.
void IdleConnections(const Target& target, int count);
// Connections that finish the handshake and then send a header a byte per interval.
void SlowHeaders(const Target& target, int count, std::chrono::milliseconds interval);
// Connections that send their TLS hello a byte per interval.
void SlowHellos(const Target& target, int count, std::chrono::milliseconds interval);
// One connection after another sending header fields as fast as the server takes them; returns
// how many were sent.
std::uint64_t HeaderFlood(const Target& target);
// A chunked post of `bytes` in all, with no Content-Length, sent as fast as the server takes
// it (connecting again when refused); returns the bytes sent.
std::uint64_t ChunkedPost(const Target& target, std::uint64_t bytes);

// The address of the i-th attacking connection.
std::string AttackerAddress(int i);

}  // namespace vf::attack
