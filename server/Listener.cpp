#include "server/Listener.h"

#include <httplib.h>
#include <sys/socket.h>

#include <memory>

namespace vf::server {

namespace {

constexpr int kListenQueue = 1024;

}  // namespace

int BindWithDeepQueue(httplib::Server& server, const std::string& host, int port) {
    // The library calls the socket options on the listening socket before binding it; keep
    // its descriptor so the queue can be deepened once it listens.
    const auto listening = std::make_shared<int>(-1);
    server.set_socket_options([listening](socket_t sock) {
        httplib::default_socket_options(sock);
        *listening = sock;
    });
    const int bound =
        port == 0 ? server.bind_to_any_port(host) : (server.bind_to_port(host, port) ? port : -1);
    server.set_socket_options(httplib::default_socket_options);
    // Listening again on a listening socket only changes the length of its queue.
    if (bound > 0 && *listening >= 0) {
        ::listen(*listening, kListenQueue);
    }
    return bound;
}

}  // namespace vf::server
