/*
 * Answers browsers that call from pages on other origins, by exact comparison with a list fixed at
 * construction. Preflight answers what a browser asks ahead of a signed post, and Mark adds the
 * headers an answer needs. For an origin off the list Mark adds no permission, and the browser
 * then withholds the answer from the page.
 */
#include "server/CrossOrigin.h"

#include <algorithm>

namespace vf::server {

namespace {

// How long a browser may reuse a preflight's answer, in seconds.
constexpr const char* kPreflightSeconds = "600";

}  // namespace

CrossOrigin::CrossOrigin(std::vector<std::string> allowedOrigins)
    : allowed_(std::move(allowedOrigins)) {}

bool CrossOrigin::Allows(const std::string& origin) const {
    return !origin.empty() && std::find(allowed_.begin(), allowed_.end(), origin) != allowed_.end();
}

HttpResponse CrossOrigin::Preflight(const HttpRequest& request,
                                    const std::string& signatureHeader) const {
    HttpResponse response;
    if (!Allows(request.origin)) {
        response.status = 403;
        return response;
    }
    response.status = 204;
    // The allowed origin is not named here; that header comes from Mark, which a preflight's
    // answer needs too.
    response.headers = {{"Access-Control-Allow-Methods", "GET, POST"},
                        {"Access-Control-Allow-Headers", "Content-Type, " + signatureHeader},
                        {"Access-Control-Max-Age", kPreflightSeconds}};
    return response;
}

void CrossOrigin::Mark(const HttpRequest& request, HttpResponse& response) const {
    // Caches must not hand one origin's answer to another.
    response.headers.emplace_back("Vary", "Origin");
    if (Allows(request.origin)) {
        response.headers.emplace_back("Access-Control-Allow-Origin", request.origin);
    }
}

}  // namespace vf::server
