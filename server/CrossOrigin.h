#pragma once
#include <string>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace vf::server {

// Which web pages on other origins may read the server's answers: only the origins listed,
// each exactly as a browser sends it ("https://play.example.org"). With none listed, only
// pages on the server's own origin and programs that are not browsers can use it.
class CrossOrigin {
  public:
    explicit CrossOrigin(std::vector<std::string> allowedOrigins);

    bool Allows(const std::string& origin) const;
    // Answers the browser's preflight of a signed post, and marks every answer for the
    // origins allowed.
    void Mount(httplib::Server& server, const std::vector<const char*>& paths,
               const std::string& signatureHeader) const;

  private:
    void Preflight(const httplib::Request& request, httplib::Response& response,
                   const std::string& signatureHeader) const;
    void Mark(const httplib::Request& request, httplib::Response& response) const;

    std::vector<std::string> allowed_;
};

}  // namespace vf::server
