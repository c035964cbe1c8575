#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// One HTTP exchange to send. The body is sent as given; a form is encoded by the caller.
struct HttpRequest {
    enum class Method { Get, Post };
    Method method = Method::Get;
    std::string url;
    // Sent in this order.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string contentType;
    // The whole exchange, connection included, gives up after this long.
    double timeoutSeconds = 5;
};

// How an exchange ended. A network error (no connection, a failed certificate check, the
// time-out) has no status; an HTTP error is a status of 400 or more.
struct HttpResponse {
    long status = 0;
    std::string body;
    bool networkError = false;
    // What went wrong, in the transport's words; empty when nothing did.
    std::string error;

    bool HttpError() const { return status >= 400; }
};

// The state an exchange shares with whoever waits for it: filled once when it is over.
struct HttpExchange {
    bool done = false;
    HttpResponse response;
};

// An asynchronous HTTP client. Nothing here ever waits on the network: Send only queues,
// and Pump, called once per frame on the main thread, moves every exchange on as far as it
// can without blocking and fills the ones that finished.
class HttpClient {
  public:
    virtual ~HttpClient() = default;
    // Starts an exchange; the returned state is filled by a later Pump.
    virtual std::shared_ptr<HttpExchange> Send(HttpRequest request) = 0;
    // Gives up an exchange that nobody waits for any more; its state is never filled.
    virtual void Cancel(const std::shared_ptr<HttpExchange>& exchange) = 0;
    // Moves every exchange on; returns at once.
    virtual void Pump() = 0;
    // Exchanges still under way.
    virtual std::size_t InFlight() const = 0;
};

// The client of a game with no network: every exchange fails on the next pump.
class OfflineHttpClient final : public HttpClient {
  public:
    std::shared_ptr<HttpExchange> Send(HttpRequest request) override;
    void Cancel(const std::shared_ptr<HttpExchange>& exchange) override;
    void Pump() override;
    std::size_t InFlight() const override { return pending_.size(); }

  private:
    std::vector<std::shared_ptr<HttpExchange>> pending_;
};

}  // namespace engine
