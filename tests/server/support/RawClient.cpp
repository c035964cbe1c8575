/*
 * Drives one blocking TCP connection to the server, in plain bytes or through OpenSSL. The
 * constructor connects; Handshake sets tls_, and from then on sending and reading go through it.
 * Reading is built on ReadSome, which waits once for bytes: Read gathers until the close or the
 * deadline, ReadAnswer until an HTTP answer is whole, and Status takes the code from that answer.
 * ClientHello needs no connection and makes its bytes in memory.
 */
#include "server/support/RawClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace vf::server::testing {

namespace {

sockaddr_in Loopback(const std::string& address, int port) {
    sockaddr_in socketAddress{};
    socketAddress.sin_family = AF_INET;
    socketAddress.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, address.c_str(), &socketAddress.sin_addr);
    return socketAddress;
}

// One context for every client: making one costs more than a handshake.
SSL_CTX* ClientContext() {
    static SSL_CTX* const context = SSL_CTX_new(TLS_client_method());
    return context;
}

}  // namespace

RawClient::RawClient(int port, const std::string& localAddress) {
    // Writing to a connection the server closed must fail, not end the process.
    signal(SIGPIPE, SIG_IGN);
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 leaves the client's own port to the system.
    const sockaddr_in local = Loopback(localAddress, 0);
    const sockaddr_in server = Loopback("127.0.0.1", port);
    const int one = 1;
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    if (socket_ < 0 ||
        bind(socket_, reinterpret_cast<const sockaddr*>(&local), sizeof(local)) != 0 ||
        connect(socket_, reinterpret_cast<const sockaddr*>(&server), sizeof(server)) != 0) {
        // A constructor that throws gets no destructor call, so the socket is closed here.
        if (socket_ >= 0) {
            close(socket_);
        }
        throw std::runtime_error("cannot connect from " + localAddress);
    }
}

RawClient::~RawClient() {
    if (tls_ != nullptr) {
        SSL_free(tls_);
    }
    // SSL_set_fd leaves the descriptor to its owner, so SSL_free has not closed it.
    close(socket_);
}

bool RawClient::Handshake() {
    // tls_ stays set when the handshake fails, so later calls still go through TLS.
    tls_ = SSL_new(ClientContext());
    SSL_set_fd(tls_, socket_);
    return SSL_connect(tls_) == 1;
}

bool RawClient::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take only part of the bytes: of 10 with 4 sent, the last 6 go in the next
        // round.
        const int sent =
            tls_ != nullptr
                ? SSL_write(tls_, bytes.data(), static_cast<int>(bytes.size()))
                : static_cast<int>(::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL));
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

std::string RawClient::ReadSome(std::chrono::steady_clock::time_point until, bool& closed) {
    // Bytes OpenSSL has already decrypted no longer show on the socket, so poll would wait for
    // them in vain.
    const bool buffered = tls_ != nullptr && SSL_pending(tls_) > 0;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - std::chrono::steady_clock::now());
    pollfd waiting{socket_, POLLIN, 0};
    if (!buffered &&
        (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) <= 0)) {
        return {};
    }
    char buffer[16 * 1024];
    const int read = tls_ != nullptr ? SSL_read(tls_, buffer, sizeof(buffer))
                                     : static_cast<int>(::recv(socket_, buffer, sizeof(buffer), 0));
    if (read <= 0) {
        closed = true;
        return {};
    }
    return std::string(buffer, static_cast<std::size_t>(read));
}

std::string RawClient::Read(std::chrono::milliseconds limit, bool& closed) {
    const auto until = std::chrono::steady_clock::now() + limit;
    std::string received;
    closed = false;
    while (!closed && std::chrono::steady_clock::now() < until) {
        received += ReadSome(until, closed);
    }
    return received;
}

bool RawClient::ClosedWithin(std::chrono::milliseconds limit) {
    bool closed = false;
    Read(limit, closed);
    return closed;
}

std::string RawClient::ReadAnswer(std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    std::string received;
    bool closed = false;
    while (!closed && std::chrono::steady_clock::now() < until) {
        const auto headerEnd = received.find("\r\n\r\n");
        if (headerEnd != std::string::npos) {
            const auto length = received.find("Content-Length: ");
            // With "Content-Length: 5" in a header of 34 bytes, 16 characters (name, colon, space)
            // are skipped to reach the 5, and the answer is whole at 34 + 4 + 5 = 43 bytes. A
            // match after the header belongs to the body and does not count; without a length the
            // body is taken as empty.
            const std::size_t body =
                length != std::string::npos && length < headerEnd
                    ? std::stoul(
                          received.substr(length + 16, received.find("\r\n", length) - length - 16))
                    : 0;
            if (received.size() >= headerEnd + 4 + body) {
                break;
            }
        }
        received += ReadSome(until, closed);
    }
    return received;
}

int RawClient::Status(std::chrono::milliseconds limit) {
    const std::string answer = ReadAnswer(limit);
    // "HTTP/1.1 431 ..."
    return answer.rfind("HTTP/1.", 0) == 0 && answer.size() > 12 ? std::stoi(answer.substr(9, 3))
                                                                 : 0;
}

std::string RawClient::ClientHello() {
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    SSL* tls = SSL_new(context);
    BIO* in = BIO_new(BIO_s_mem());
    BIO* out = BIO_new(BIO_s_mem());
    SSL_set_bio(tls, in, out);
    // With nothing to read, this call writes the hello and returns unfinished, which is all that
    // is wanted.
    SSL_connect(tls);
    char* data = nullptr;
    const long length = BIO_get_mem_data(out, &data);
    // Copied before SSL_free, which also frees both BIOs and the memory that data points into.
    std::string hello(data, static_cast<std::size_t>(length));
    SSL_free(tls);
    SSL_CTX_free(context);
    return hello;
}

}  // namespace vf::server::testing
