#pragma once
#include <httplib.h>

#include <memory>
#include <string>

#include "server/HttpServer.h"
#include "server/ScoreService.h"
#include "server/support/TempDir.h"
#include "server/support/TestCertificate.h"

namespace vf::server::testing {

// A client of a server on a loopback port that trusts only the given certificate and checks
// its name.
std::unique_ptr<httplib::Client> LoopbackClient(int port, const std::filesystem::path& caFile);

// The score service on a free loopback port over TLS, serving from its own threads until the
// object goes.
class TestServer {
  public:
    TestServer(ScoreStore& store, ServiceOptions options, HttpLimits limits = DefaultLimits());
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    // The limits the real server runs with: the body limit follows the forms.
    static HttpLimits DefaultLimits();

    // A client that trusts only this server's certificate and checks its name.
    std::unique_ptr<httplib::Client> Client() const;
    // The base address the game is given, and the certificate it is to trust.
    std::string BaseUrl() const { return "https://localhost:" + std::to_string(port); }
    int Port() const { return port; }
    const std::filesystem::path& CaFile() const { return certificate.certificate; }
    std::size_t OpenConnections() const { return http->OpenConnections(); }
    bool WaitUntilOpenConnections(std::size_t count, std::chrono::milliseconds atMost) const {
        return http->WaitUntilOpenConnections(count, atMost);
    }

  private:
    TempDir folder;
    TestCertificate certificate;
    ScoreService service;
    std::unique_ptr<HttpServer> http;
    int port = 0;
};

}  // namespace vf::server::testing
