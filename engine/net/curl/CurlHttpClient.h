#pragma once
#include <filesystem>
#include <map>
#include <memory>

#include "engine/net/HttpClient.h"

namespace engine {

// The HTTP client on libcurl's multi interface. Every exchange is driven by Pump without
// blocking, so frames never wait on the network; signals are never used, so it is safe beside
// a window's event loop.
class CurlHttpClient final : public HttpClient {
  public:
    // caFile: the one certificate (or bundle) to trust instead of the system's; empty for the
    // system's own.
    explicit CurlHttpClient(std::filesystem::path caFile = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::shared_ptr<HttpExchange> Send(HttpRequest request) override;
    void Cancel(const std::shared_ptr<HttpExchange>& exchange) override;
    void Pump() override;
    std::size_t InFlight() const override { return transfers_.size(); }

    // Waits until a socket of an exchange is ready or the time has passed. Only for programs
    // and tests with nothing else to do between frames; the game never calls it.
    void WaitForActivity(int milliseconds);

  private:
    struct Transfer;
    void Finish(void* easy, int result);
    void Remove(std::map<void*, std::unique_ptr<Transfer>>::iterator it);

    std::filesystem::path caFile_;
    void* multi_;
    std::map<void*, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
