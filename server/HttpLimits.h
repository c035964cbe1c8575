#pragma once
#include <chrono>
#include <cstddef>

namespace vf::server {

// What one connection may cost the server: a hostile client is closed when it reaches any of
// these, so it holds no more than a few kilobytes and a file descriptor for a few seconds.
struct HttpLimits {
    // Open connections in all, and from one network address.
    std::size_t maxConnections = 4096;
    std::size_t maxPerAddress = 64;
    // The TLS handshake, the whole header of a request (including the wait for it on a
    // connection kept alive), the whole body, and writing the answer: each has to be done in
    // this time, however slowly the bytes trickle in.
    std::chrono::milliseconds handshakeTime{5000};
    std::chrono::milliseconds headerTime{10000};
    std::chrono::milliseconds bodyTime{10000};
    std::chrono::milliseconds writeTime{10000};
    // The request line and header fields together, and how many fields.
    std::size_t maxHeaderBytes = 8 * 1024;
    std::size_t maxHeaderFields = 64;
    // A body past this is refused the moment it is known to be longer, chunked or not.
    std::size_t maxBodyBytes = 64 * 1024;
    // Threads that read and write connections; the handlers run on threads of their own.
    int ioThreads = 2;
};

}  // namespace vf::server
