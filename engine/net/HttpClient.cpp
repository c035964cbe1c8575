/*
 * Queues exchanges without reading their requests and fails them in Pump, so callers follow the
 * same Send-then-Pump path as with a networked client.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>

namespace engine {

std::shared_ptr<HttpExchange> OfflineHttpClient::Send(HttpRequest) {
    auto exchange = std::make_shared<HttpExchange>();
    pending_.push_back(exchange);
    return exchange;
}

void OfflineHttpClient::Cancel(const std::shared_ptr<HttpExchange>& exchange) {
    // Out of the queue, the exchange keeps done at false.
    std::erase(pending_, exchange);
}

void OfflineHttpClient::Pump() {
    for (const auto& exchange : pending_) {
        exchange->response.networkError = true;
        exchange->response.error = "this game has no network";
        exchange->done = true;
    }
    pending_.clear();
}

}  // namespace engine
