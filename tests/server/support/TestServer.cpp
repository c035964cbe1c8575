/*
 * Runs the score service inside the test's own process behind a real HTTPS server, and makes
 * clients that check its certificate. Requests reach the service through the handler given to
 * HttpServer.
 */
#include "server/support/TestServer.h"

namespace vf::server::testing {

HttpLimits TestServer::DefaultLimits() {
    HttpLimits limits;
    limits.maxBodyBytes = ScoreService::MaxBodyBytes();
    return limits;
}

TestServer::TestServer(ScoreStore& store, ServiceOptions options, HttpLimits limits)
    : certificate(folder.path), service(store, options) {
    HttpServer::Options http;
    http.certificate = certificate.certificate.string();
    http.key = certificate.key.string();
    http.limits = limits;
    http.handlerThreads = options.threads;
    http.log = options.log;
    // The local options hide the member of the same name, hence this->. The handler keeps a
    // pointer to this object, which can be neither copied nor moved.
    this->http = std::make_unique<HttpServer>(
        std::move(http), [this](const HttpRequest& request) { return service.Handle(request); });
    port = this->http->Start("127.0.0.1", 0);
}

TestServer::~TestServer() {
    // Stopped before any member goes, since the handler uses service.
    http->Stop();
}

std::unique_ptr<httplib::Client> TestServer::Client() const {
    return LoopbackClient(port, certificate.certificate);
}

std::unique_ptr<httplib::Client> LoopbackClient(int port, const std::filesystem::path& caFile) {
    // The host must be a name the certificate covers, as the client checks it.
    auto client = std::make_unique<httplib::Client>("https://localhost:" + std::to_string(port));
    client->set_ca_cert_path(caFile.string());
    client->enable_server_certificate_verification(true);
    client->set_connection_timeout(5, 0);
    client->set_read_timeout(5, 0);
    client->set_tcp_nodelay(true);
    return client;
}

}  // namespace vf::server::testing
