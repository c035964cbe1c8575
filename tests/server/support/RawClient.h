#pragma once
#include <openssl/ssl.h>

#include <chrono>
#include <string>
#include <string_view>

namespace vf::server::testing {

// A client that talks to the server byte by byte, as a hostile one would: from a chosen
// loopback address, with or without TLS, sending whatever it is given. It trusts any
// certificate: what it checks is how the server holds up, not who the server is.
class RawClient {
  public:
    // Connects from `localAddress` (any of 127.0.0.0/8) to 127.0.0.1:port; throws when it
    // cannot.
    explicit RawClient(int port, const std::string& localAddress = "127.0.0.1");
    ~RawClient();
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    // The TLS handshake; false when the server would not complete it.
    bool Handshake();
    // Sends bytes (through TLS once the handshake is done); false once the connection is gone.
    bool Send(std::string_view bytes);
    // What arrives until the server closes the connection or the time is up; `closed` says
    // which it was.
    std::string Read(std::chrono::milliseconds limit, bool& closed);
    // Whether the server closed the connection within the time.
    bool ClosedWithin(std::chrono::milliseconds limit);
    // One whole answer (its header and the body its Content-Length gives), or what came of it
    // before the connection closed or the time was up.
    std::string ReadAnswer(std::chrono::milliseconds limit);
    // The status of the answer that arrives within the time, or 0 when none does.
    int Status(std::chrono::milliseconds limit);

    // The first bytes a TLS client sends, for sending them slowly.
    static std::string ClientHello();

  private:
    // Waits for bytes and reads what is there; empty when the time is up or the connection
    // closed (then `closed` is set).
    std::string ReadSome(std::chrono::steady_clock::time_point until, bool& closed);

    int socket_ = -1;
    SSL* tls_ = nullptr;
};

}  // namespace vf::server::testing
