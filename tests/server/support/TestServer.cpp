/*
 * Brings up an HTTPS server in dependency order: the folder, the certificate files in it, the
 * server that loads them, then the service mounted on it. The port is bound before the listening
 * thread starts, so it is known once the constructor returns.
 */
#include "server/support/TestServer.h"

#include <chrono>
#include <stdexcept>

#include "server/Listener.h"

namespace vf::server::testing {

TestServer::TestServer(ScoreStore& store, ServiceOptions options)
    : certificate(folder.path),
      server(certificate.certificate.c_str(), certificate.key.c_str()),
      service(store, std::move(options)) {
    if (!server.is_valid()) {
        throw std::runtime_error("the test server cannot load its certificate");
    }
    service.Mount(server);
    // Port 0 asks the system for a free port; the returned number goes into the URLs.
    port = BindWithDeepQueue(server, "127.0.0.1", 0);
    if (port <= 0) {
        throw std::runtime_error("the test server cannot bind a loopback port");
    }
    thread = std::thread([this] { server.listen_after_bind(); });
    // Stopping a server that has not begun listening would leave its thread running, so wait
    // (a few seconds at most) until it has.
    for (int tries = 0; tries < 500 && !server.is_running(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

TestServer::~TestServer() {
    // Stopping first makes listen_after_bind return; without it the join would wait forever.
    server.stop();
    thread.join();
}

std::unique_ptr<httplib::Client> TestServer::Client() const {
    auto client = std::make_unique<httplib::Client>("https://localhost:" + std::to_string(port));
    client->set_ca_cert_path(certificate.certificate.string());
    client->enable_server_certificate_verification(true);
    client->set_connection_timeout(5, 0);
    client->set_read_timeout(5, 0);
    client->set_tcp_nodelay(true);
    return client;
}

}  // namespace vf::server::testing
