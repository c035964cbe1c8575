#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "server/HttpExchange.h"
#include "server/HttpLimits.h"

namespace vf::server {

// The HTTPS side of the server, event-driven: a few threads wait on every connection at once,
// so a connection that sends nothing, or a byte at a time, holds a socket and a few kilobytes
// but no thread, and is closed when its time is up. Handlers run on a pool of their own, so a
// slow database never stalls the connections.
class HttpServer {
  public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;
    // Where refusals and failures are reported, one line each (already safe to log).
    using Log = std::function<void(const std::string&)>;

    struct Options {
        std::string certificate;
        std::string key;
        HttpLimits limits;
        // Threads the handlers run on.
        int handlerThreads = 8;
        Log log = [](const std::string&) {};
    };

    // Loads the certificate and key; throws when they cannot be used.
    HttpServer(Options options, Handler handler);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Listens on the address (port 0: any free one) and serves from its own threads until
    // Stop; returns the port. Throws when it cannot listen.
    int Start(const std::string& host, int port);
    // Closes the listening socket and every connection, and waits for the threads.
    void Stop();
    // Connections open right now.
    std::size_t OpenConnections() const;
    // Waits until exactly `count` connections are open, at most `atMost`; whether they are.
    bool WaitUntilOpenConnections(std::size_t count, std::chrono::milliseconds atMost) const;

  private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vf::server
