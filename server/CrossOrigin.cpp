/*
 * Tells browsers which other origins may read the server's answers. Mount registers an OPTIONS
 * handler per path and one hook for outgoing answers; Preflight sets the status and the permitted
 * methods, while Mark adds the origin header to preflights and ordinary answers alike.
 */
#include "server/CrossOrigin.h"

#include <httplib.h>

#include <algorithm>

namespace vf::server {

namespace {

constexpr const char* kOriginHeader = "Origin";
// How long a browser may reuse a preflight's answer, in seconds.
constexpr const char* kPreflightSeconds = "600";

}  // namespace

CrossOrigin::CrossOrigin(std::vector<std::string> allowedOrigins)
    : allowed_(std::move(allowedOrigins)) {}

// Compares whole strings, so another port or a trailing slash makes a different origin. The empty
// check keeps a request without an Origin header from matching an empty list entry.
bool CrossOrigin::Allows(const std::string& origin) const {
    return !origin.empty() && std::find(allowed_.begin(), allowed_.end(), origin) != allowed_.end();
}

void CrossOrigin::Mount(httplib::Server& server, const std::vector<const char*>& paths,
                        const std::string& signatureHeader) const {
    for (const char* path : paths) {
        // The handlers hold this, so the object must outlive the server's use of them;
        // signatureHeader is copied, so the caller's string need not.
        server.Options(path, [this, signatureHeader](const auto& request, auto& response) {
            Preflight(request, response, signatureHeader);
        });
    }
    server.set_post_routing_handler(
        [this](const auto& request, auto& response) { Mark(request, response); });
}

void CrossOrigin::Preflight(const httplib::Request& request, httplib::Response& response,
                            const std::string& signatureHeader) const {
    if (!Allows(request.get_header_value(kOriginHeader))) {
        response.status = 403;
        return;
    }
    response.status = 204;
    response.set_header("Access-Control-Allow-Methods", "GET, POST");
    response.set_header("Access-Control-Allow-Headers", "Content-Type, " + signatureHeader);
    response.set_header("Access-Control-Max-Age", kPreflightSeconds);
}

void CrossOrigin::Mark(const httplib::Request& request, httplib::Response& response) const {
    // Caches must not hand one origin's answer to another.
    response.set_header("Vary", kOriginHeader);
    const std::string origin = request.get_header_value(kOriginHeader);
    // An unlisted origin's answer goes out without the allow header, and the browser then
    // withholds it from the page.
    if (Allows(origin)) {
        response.set_header("Access-Control-Allow-Origin", origin);
    }
}

}  // namespace vf::server
