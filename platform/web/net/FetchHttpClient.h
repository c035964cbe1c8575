#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"

struct emscripten_fetch_t;

namespace vf::web {

// The page's HTTP client: the browser's fetch, which checks the server's certificate itself.
// The browser calls back between frames; Pump hands the finished exchanges over.
class FetchHttpClient final : public engine::HttpClient {
  public:
    FetchHttpClient() = default;
    ~FetchHttpClient() override;
    FetchHttpClient(const FetchHttpClient&) = delete;
    FetchHttpClient& operator=(const FetchHttpClient&) = delete;

    std::shared_ptr<engine::HttpExchange> Send(engine::HttpRequest request) override;
    void Cancel(const std::shared_ptr<engine::HttpExchange>& exchange) override;
    void Pump() override;
    std::size_t InFlight() const override { return flights_.size(); }

    // One exchange under way; what the browser's callbacks fill.
    struct Flight {
        std::shared_ptr<engine::HttpExchange> exchange;
        engine::HttpRequest request;
        std::vector<const char*> headers;
        emscripten_fetch_t* fetch = nullptr;
        bool finished = false;
        engine::HttpResponse response;
    };

  private:
    std::vector<std::unique_ptr<Flight>> flights_;
};

}  // namespace vf::web
