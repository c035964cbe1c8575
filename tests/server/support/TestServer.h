#pragma once
#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

#include "server/ScoreService.h"
#include "server/support/TempDir.h"
#include "server/support/TestCertificate.h"

namespace vf::server::testing {

// The score service on a free loopback port over TLS, serving from its own thread until the
// object goes.
class TestServer {
  public:
    TestServer(ScoreStore& store, ServiceOptions options);
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    // A client that trusts only this server's certificate and checks its name.
    std::unique_ptr<httplib::Client> Client() const;
    // The base address the game is given, and the certificate it is to trust.
    std::string BaseUrl() const { return "https://localhost:" + std::to_string(port); }
    const std::filesystem::path& CaFile() const { return certificate.certificate; }

  private:
    TempDir folder;
    TestCertificate certificate;
    httplib::SSLServer server;
    ScoreService service;
    int port = 0;
    std::thread thread;
};

}  // namespace vf::server::testing
