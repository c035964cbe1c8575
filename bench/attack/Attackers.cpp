#include "bench/attack/Attackers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <thread>
#include <vector>

#include "server/support/RawClient.h"

namespace vf::attack {

namespace {

using server::testing::RawClient;

constexpr int kAddresses = 250;
const std::string kPostHeader =
    "POST /vellumfall/v4/highscores HTTP/1.1\r\nHost: localhost\r\n"
    "Content-Type: application/x-www-form-urlencoded\r\n";

int ConnectFrom(int port, const std::string& from) {
    const int sock = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<std::uint16_t>(port));
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (sock < 0 || bind(sock, reinterpret_cast<sockaddr*>(&local), sizeof(local)) != 0 ||
        connect(sock, reinterpret_cast<sockaddr*>(&server), sizeof(server)) != 0) {
        if (sock >= 0) {
            close(sock);
        }
        return -1;
    }
    return sock;
}

// A connection from the i-th address, or nothing when the server would not take it.
std::unique_ptr<RawClient> Open(const Target& target, int i, bool handshake) {
    try {
        auto client = std::make_unique<RawClient>(target.port, AttackerAddress(i));
        if (handshake && !client->Handshake()) {
            return nullptr;
        }
        return client;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Sends one byte per interval on every connection, each its own endless message; a closed
// connection is opened again and starts over.
void Trickle(const Target& target, int count, std::chrono::milliseconds interval, bool handshake,
             const std::string& message) {
    std::vector<std::unique_ptr<RawClient>> clients(static_cast<std::size_t>(count));
    std::vector<std::size_t> sent(clients.size(), 0);
    while (!target.stop->load()) {
        const auto tick = std::chrono::steady_clock::now() + interval;
        for (std::size_t i = 0; i < clients.size() && !target.stop->load(); ++i) {
            if (!clients[i]) {
                clients[i] = Open(target, static_cast<int>(i), handshake);
                sent[i] = 0;
                continue;
            }
            // Past its message a header goes on with one more letter of a field that never ends.
            const char byte = sent[i] < message.size() ? message[sent[i]] : 'a';
            if (!clients[i]->Send(std::string_view(&byte, 1))) {
                clients[i].reset();
            }
            ++sent[i];
        }
        std::this_thread::sleep_until(tick);
    }
}

}  // namespace

std::string AttackerAddress(int i) {
    return "127.0.0." + std::to_string(2 + i % kAddresses);
}

void IdleConnections(const Target& target, int count) {
    std::vector<pollfd> sockets(static_cast<std::size_t>(count), pollfd{-1, POLLIN, 0});
    while (!target.stop->load()) {
        for (std::size_t i = 0; i < sockets.size(); ++i) {
            if (sockets[i].fd < 0) {
                sockets[i].fd = ConnectFrom(target.port, AttackerAddress(static_cast<int>(i)));
            }
        }
        if (poll(sockets.data(), sockets.size(), 100) <= 0) {
            continue;
        }
        for (auto& sock : sockets) {
            char byte = 0;
            if (sock.fd >= 0 && sock.revents != 0 && recv(sock.fd, &byte, 1, MSG_DONTWAIT) <= 0) {
                close(sock.fd);
                sock.fd = -1;
            }
            sock.revents = 0;
        }
    }
    for (const auto& sock : sockets) {
        if (sock.fd >= 0) {
            close(sock.fd);
        }
    }
}

void SlowHeaders(const Target& target, int count, std::chrono::milliseconds interval) {
    Trickle(
        target, count, interval, true,
        "GET /vellumfall/v4/highscores?characterClass=1 HTTP/1.1\r\nHost: localhost\r\nX-Slow: ");
}

void SlowHellos(const Target& target, int count, std::chrono::milliseconds interval) {
    Trickle(target, count, interval, false, RawClient::ClientHello());
}

std::uint64_t HeaderFlood(const Target& target) {
    std::string fields;
    for (int i = 0; i < 1000; ++i) {
        fields += "X-Flood: 1\r\n";
    }
    std::uint64_t sent = 0;
    for (int round = 0; !target.stop->load(); ++round) {
        const auto client = Open(target, round, true);
        if (!client ||
            !client->Send("GET /vellumfall/v4/highscores HTTP/1.1\r\nHost: localhost\r\n")) {
            continue;
        }
        while (!target.stop->load() && client->Send(fields)) {
            sent += 1000;
        }
    }
    return sent;
}

std::uint64_t ChunkedPost(const Target& target, std::uint64_t bytes) {
    const std::string chunk = "10000\r\n" + std::string(0x10000, 'a') + "\r\n";
    std::uint64_t sent = 0;
    for (int round = 0; !target.stop->load() && sent < bytes; ++round) {
        const auto client = Open(target, round, true);
        if (!client || !client->Send(kPostHeader + "Transfer-Encoding: chunked\r\n\r\n")) {
            continue;
        }
        while (!target.stop->load() && sent < bytes && client->Send(chunk)) {
            sent += 0x10000;
        }
    }
    return sent;
}

}  // namespace vf::attack
