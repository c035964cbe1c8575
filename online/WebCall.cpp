/*
 * Builds requests for the score server, sends them and judges the answers. The static builders
 * only fill in a request; constructing a WebCall sends it, and once Done() is true the response
 * can go to ReportResponse.
 */
#include "online/WebCall.h"

#include "core/World.h"
#include "online/Config.h"
#include "protocol/RequestSignature.h"

namespace vf {

// The client is kept by reference and must outlive the call, since the destructor may still use
// it.
WebCall::WebCall(engine::HttpClient& client, engine::HttpRequest request)
    : client_(client), exchange_(client.Send(std::move(request))) {}

WebCall::~WebCall() {
    if (!exchange_->done) {
        client_.Cancel(exchange_);
    }
}

engine::HttpRequest WebCall::Get(const std::string& path) {
    engine::HttpRequest request;
    request.method = engine::HttpRequest::Method::Get;
    // Plain concatenation: the base address and the path must supply the slash between them.
    request.url = Config::GetServerBaseURL() + path;
    request.timeoutSeconds = Config::TimeOut();
    return request;
}

engine::HttpRequest WebCall::SignedPost(const std::string& path, const engine::FormFields& fields,
                                        const std::string& signedValue) {
    engine::HttpRequest request;
    request.method = engine::HttpRequest::Method::Post;
    request.url = Config::GetServerBaseURL() + path;
    request.timeoutSeconds = Config::TimeOut();
    request.contentType = engine::FormContentType;
    request.body = engine::EncodeForm(fields);
    request.headers.emplace_back(protocol::kSignatureHeader,
                                 protocol::SignValue(signedValue, Config::Settings().signingText));
    return request;
}

bool ReportResponse(const engine::HttpResponse& response, const ResponseMessages& messages) {
    auto& log = World::Current().GetEngine().GetLog();
    const std::string code = std::to_string(response.status);
    if (response.networkError || response.HttpError()) {
        log.Write(messages.level, messages.failed + code + ", body: " + response.body);
        log.Write(messages.level, response.error);
        return false;
    }
    // Anything but exactly 200 is refused, so a 204 fails too. The search is case-sensitive and
    // matches anywhere in the body: a 200 with "error: bad run" gives false, one with "ok" gives
    // true.
    if (response.status != 200 || response.body.find("error") != std::string::npos) {
        log.Write(messages.level, messages.refused + code + ", response body: " + response.body);
        return false;
    }
    return true;
}

}  // namespace vf
