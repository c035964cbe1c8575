#pragma once
#include <string>
#include <utility>
#include <vector>

namespace vf::server {

// One request as the handlers see it: what the connection read, with only the header fields the
// server uses kept.
struct HttpRequest {
    std::string method;
    // The path without its query.
    std::string path;
    // What follows the "?", undecoded; empty when there is none.
    std::string query;
    std::string contentType;
    std::string signature;
    std::string origin;
    std::string body;
    // The peer's address as the limits count it (an IPv6 one by its /64), as text.
    std::string remoteAddress;
};

// The answer to one request.
struct HttpResponse {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
};

}  // namespace vf::server
