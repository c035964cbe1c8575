#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"

namespace vf::fuzz {

// Keeps the body of every request the game sends, then fails it as with no network.
class RecordingHttpClient final : public engine::HttpClient {
  public:
    explicit RecordingHttpClient(std::vector<std::string>& bodies) : bodies_(bodies) {}

    std::shared_ptr<engine::HttpExchange> Send(engine::HttpRequest request) override {
        if (!request.body.empty()) {
            bodies_.push_back(request.body);
        }
        return offline_.Send(std::move(request));
    }
    void Cancel(const std::shared_ptr<engine::HttpExchange>& exchange) override {
        offline_.Cancel(exchange);
    }
    void Pump() override { offline_.Pump(); }
    std::size_t InFlight() const override { return offline_.InFlight(); }

  private:
    std::vector<std::string>& bodies_;
    engine::OfflineHttpClient offline_;
};

}  // namespace vf::fuzz
