#pragma once
#include <boost/beast/http/basic_parser.hpp>
#include <optional>
#include <string>

#include "server/HttpExchange.h"
#include "server/HttpLimits.h"

namespace vf::server {

// Why a request was refused before it was read to its end.
struct ReadRefusal {
    int status = 400;
    std::string reason;
};

// Reads one request off a connection, keeping only the fields the server uses and refusing,
// as soon as it is known, a header with too many fields, a repeated field that matters, or a
// body longer than the limit (declared, or counted chunk by chunk).
class RequestReader : public boost::beast::http::basic_parser<true> {
  public:
    explicit RequestReader(const HttpLimits& limits);

    // Set when reading stopped because the request broke a rule.
    const std::optional<ReadRefusal>& Refusal() const { return refusal_; }
    // 10 for HTTP/1.0, 11 for HTTP/1.1.
    int Version() const { return version_; }
    // The request read, handed over once.
    HttpRequest Take(std::string remoteAddress);

  private:
    using string_view = boost::beast::string_view;
    using error_code = boost::beast::error_code;

    void Refuse(int status, std::string reason, error_code& ec);

    void on_request_impl(boost::beast::http::verb method, string_view methodText,
                         string_view target, int version, error_code& ec) override;
    void on_response_impl(int, string_view, int, error_code& ec) override;
    void on_field_impl(boost::beast::http::field name, string_view nameText, string_view value,
                       error_code& ec) override;
    void on_header_impl(error_code& ec) override;
    void on_body_init_impl(const boost::optional<std::uint64_t>& contentLength,
                           error_code&) override;
    std::size_t on_body_impl(string_view body, error_code& ec) override;
    void on_chunk_header_impl(std::uint64_t size, string_view, error_code& ec) override;
    std::size_t on_chunk_body_impl(std::uint64_t, string_view body, error_code& ec) override;
    void on_finish_impl(error_code&) override {}

    const HttpLimits& limits_;
    HttpRequest request_;
    std::size_t fields_ = 0;
    int version_ = 11;
    std::optional<ReadRefusal> refusal_;
};

}  // namespace vf::server
