#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"

namespace testing_support {

// An HTTP client whose exchanges wait until the test answers them; the next pump hands the
// answers out, as a real client's would.
class FakeHttpClient final : public engine::HttpClient {
  public:
    struct Sent {
        engine::HttpRequest request;
        std::shared_ptr<engine::HttpExchange> exchange;
        bool cancelled = false;
        std::optional<engine::HttpResponse> answer;
    };

    std::shared_ptr<engine::HttpExchange> Send(engine::HttpRequest request) override {
        sent.push_back({std::move(request), std::make_shared<engine::HttpExchange>(), false, {}});
        return sent.back().exchange;
    }
    void Cancel(const std::shared_ptr<engine::HttpExchange>& exchange) override {
        for (auto& s : sent) {
            if (s.exchange == exchange) {
                s.cancelled = true;
            }
        }
    }
    void Pump() override {
        for (auto& s : sent) {
            if (s.answer && !s.cancelled && !s.exchange->done) {
                s.exchange->response = *s.answer;
                s.exchange->done = true;
            }
        }
    }
    std::size_t InFlight() const override {
        std::size_t count = 0;
        for (const auto& s : sent) {
            count += !s.cancelled && !s.exchange->done;
        }
        return count;
    }

    // Answers the exchange of this index with a status and body.
    void Answer(std::size_t index, long status, std::string body) {
        sent.at(index).answer = engine::HttpResponse{status, std::move(body), false, ""};
        if (status >= 400) {
            sent.at(index).answer->error = "HTTP/1.1 " + std::to_string(status);
        }
    }
    // Fails the exchange of this index as the network would.
    void Fail(std::size_t index, std::string error) {
        sent.at(index).answer = engine::HttpResponse{0, "", true, std::move(error)};
    }

    std::vector<Sent> sent;
};

}  // namespace testing_support
