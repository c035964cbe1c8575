#include "server/support/RawClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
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

}  // namespace

RawClient::RawClient(int port, const std::string& localAddress) {
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in local = Loopback(localAddress, 0);
    const sockaddr_in server = Loopback("127.0.0.1", port);
    const int one = 1;
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    if (socket_ < 0 ||
        bind(socket_, reinterpret_cast<const sockaddr*>(&local), sizeof(local)) != 0 ||
        connect(socket_, reinterpret_cast<const sockaddr*>(&server), sizeof(server)) != 0) {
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
    if (context_ != nullptr) {
        SSL_CTX_free(context_);
    }
    close(socket_);
}

bool RawClient::Handshake() {
    context_ = SSL_CTX_new(TLS_client_method());
    tls_ = SSL_new(context_);
    SSL_set_fd(tls_, socket_);
    return SSL_connect(tls_) == 1;
}

bool RawClient::Send(std::string_view bytes) {
    while (!bytes.empty()) {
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

std::string RawClient::Read(std::chrono::milliseconds limit, bool& closed) {
    const auto until = std::chrono::steady_clock::now() + limit;
    std::string received;
    closed = false;
    char buffer[4096];
    for (;;) {
        const bool buffered = tls_ != nullptr && SSL_pending(tls_) > 0;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        pollfd waiting{socket_, POLLIN, 0};
        if (!buffered &&
            (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) <= 0)) {
            return received;
        }
        const int read = tls_ != nullptr
                             ? SSL_read(tls_, buffer, sizeof(buffer))
                             : static_cast<int>(::recv(socket_, buffer, sizeof(buffer), 0));
        if (read <= 0) {
            closed = true;
            return received;
        }
        received.append(buffer, static_cast<std::size_t>(read));
    }
}

bool RawClient::ClosedWithin(std::chrono::milliseconds limit) {
    bool closed = false;
    Read(limit, closed);
    return closed;
}

int RawClient::Status(std::chrono::milliseconds limit) {
    bool closed = false;
    const auto until = std::chrono::steady_clock::now() + limit;
    std::string received;
    while (received.find("\r\n") == std::string::npos && !closed &&
           std::chrono::steady_clock::now() < until) {
        received += Read(std::chrono::milliseconds(50), closed);
    }
    // "HTTP/1.1 431 ..."
    return received.rfind("HTTP/1.", 0) == 0 && received.size() > 12
               ? std::stoi(received.substr(9, 3))
               : 0;
}

std::string RawClient::ClientHello() {
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    SSL* tls = SSL_new(context);
    BIO* in = BIO_new(BIO_s_mem());
    BIO* out = BIO_new(BIO_s_mem());
    SSL_set_bio(tls, in, out);
    SSL_connect(tls);
    char* data = nullptr;
    const long length = BIO_get_mem_data(out, &data);
    std::string hello(data, static_cast<std::size_t>(length));
    SSL_free(tls);
    SSL_CTX_free(context);
    return hello;
}

}  // namespace vf::server::testing
