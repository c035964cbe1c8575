#pragma once
#include <string>
#include <vector>

#include "server/HttpExchange.h"

namespace vf::server {

// Which web pages on other origins may read the server's answers: only the origins listed,
// each exactly as a browser sends it ("https://play.example.org"). With none listed, only
// pages on the server's own origin and programs that are not browsers can use it.
class CrossOrigin {
  public:
    explicit CrossOrigin(std::vector<std::string> allowedOrigins);

    bool Allows(const std::string& origin) const;
    // The answer to a browser's preflight of a signed post.
    HttpResponse Preflight(const HttpRequest& request, const std::string& signatureHeader) const;
    // Marks an answer for the origin that asked, when it is allowed.
    void Mark(const HttpRequest& request, HttpResponse& response) const;

  private:
    std::vector<std::string> allowed_;
};

}  // namespace vf::server
