#pragma once
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/net/FormEncoding.h"
#include "engine/net/HttpClient.h"

namespace vf {

// One exchange with the score server, given up when the routine that waits for it ends first.
// A routine waits with `while (!call.Done()) co_await engine::NextFrame{};`.
class WebCall {
  public:
    WebCall(engine::HttpClient& client, engine::HttpRequest request);
    ~WebCall();
    WebCall(const WebCall&) = delete;
    WebCall& operator=(const WebCall&) = delete;

    bool Done() const { return exchange_->done; }
    const engine::HttpResponse& Response() const { return exchange_->response; }

    // A GET of a path under the server's base address, with the configured time-out.
    static engine::HttpRequest Get(const std::string& path);
    // A form POST of a path under the base address, signed over one value.
    static engine::HttpRequest SignedPost(const std::string& path, const engine::FormFields& fields,
                                          const std::string& signedValue);

  private:
    engine::HttpClient& client_;
    std::shared_ptr<engine::HttpExchange> exchange_;
};

// How a finished exchange is logged: the two messages' beginnings, and the level both take.
struct ResponseMessages {
    // Followed by code + ", body: " + body, then the transport's error text on its own line.
    std::string failed;
    // Followed by code + ", response body: " + body.
    std::string refused;
    engine::LogLevel level = engine::LogLevel::Error;
};

// Logs a network or HTTP failure, or an answer that is not 200 or mentions "error"; true when
// the exchange went through and was accepted.
bool ReportResponse(const engine::HttpResponse& response, const ResponseMessages& messages);

}  // namespace vf
