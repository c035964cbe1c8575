/*
 * Collects one HTTP request from the callbacks Beast's parser makes as bytes arrive: request line,
 * header fields, end of header, then the body, whole or in chunks. The callbacks fill request_,
 * which Take hands over once reading is done. One that finds a broken rule goes through Refuse,
 * which keeps the status and reason and sets the error that stops the parser.
 */
#include "server/RequestReader.h"

#include "protocol/RequestSignature.h"

#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <limits>

namespace vf::server {

namespace http = boost::beast::http;

// Keeps a reference to the limits, so they must outlive the reader. A header over maxHeaderBytes
// is stopped by Beast with its own error, leaving Refusal() empty.
RequestReader::RequestReader(const HttpLimits& limits) : limits_(limits) {
    header_limit(static_cast<std::uint32_t>(limits.maxHeaderBytes));
    // The body's length is checked here, declared or counted, so every refusal says the same.
    // (A disabled limit would compare as below every declared length in this Beast.)
    body_limit(std::numeric_limits<std::uint64_t>::max());
}

HttpRequest RequestReader::Take(std::string remoteAddress) {
    request_.remoteAddress = std::move(remoteAddress);
    return std::move(request_);
}

// The error code only has to be set for the parser to stop; callers learn the real cause from
// Refusal().
void RequestReader::Refuse(int status, std::string reason, error_code& ec) {
    refusal_ = ReadRefusal{status, std::move(reason)};
    ec = http::error::bad_field;
}

// Splits at the first question mark: "/top?limit=5" gives path "/top" and query "limit=5". Without
// one, the whole target is the path. Nothing is percent-decoded here.
void RequestReader::on_request_impl(http::verb, string_view methodText, string_view target,
                                    int version, error_code&) {
    version_ = version;
    request_.method = std::string(methodText);
    const std::string whole(target);
    const auto query = whole.find('?');
    request_.path = whole.substr(0, query);
    request_.query = query == std::string::npos ? std::string() : whole.substr(query + 1);
}

// A parser for requests does not call this; the base class requires it to be defined.
void RequestReader::on_response_impl(int, string_view, int, error_code& ec) {
    ec = http::error::bad_method;
}

void RequestReader::on_field_impl(http::field, string_view nameText, string_view value,
                                  error_code& ec) {
    // Counts fields the server ignores too. With a limit of 50, the 51st is refused.
    if (++fields_ > limits_.maxHeaderFields) {
        Refuse(431, "more than " + std::to_string(limits_.maxHeaderFields) + " header fields", ec);
        return;
    }
    const struct {
        const char* name;
        std::string* kept;
    } used[] = {{"Content-Type", &request_.contentType},
                {protocol::kSignatureHeader, &request_.signature},
                {"Origin", &request_.origin}};
    for (const auto& field : used) {
        // Header field names are case-insensitive in HTTP.
        if (!boost::beast::iequals(nameText, field.name)) {
            continue;
        }
        // Two values would leave it open which one was meant.
        if (!field.kept->empty()) {
            Refuse(400, std::string("the header field ") + field.name + " more than once", ec);
            return;
        }
        *field.kept = std::string(value);
    }
}

// Checked as soon as the header is in, so a client is told before it sends the body.
void RequestReader::on_header_impl(error_code& ec) {
    const auto declared = content_length();
    if (declared && *declared > limits_.maxBodyBytes) {
        Refuse(413,
               "a body of " + std::to_string(*declared) + " bytes, over the limit of " +
                   std::to_string(limits_.maxBodyBytes),
               ec);
    }
}

// Runs after on_header_impl has accepted the declared length, so the reservation stays within
// maxBodyBytes. A chunked body declares none and grows as it comes.
void RequestReader::on_body_init_impl(const boost::optional<std::uint64_t>& contentLength,
                                      error_code&) {
    if (contentLength) {
        request_.body.reserve(static_cast<std::size_t>(*contentLength));
    }
}

std::size_t RequestReader::on_body_impl(string_view body, error_code& ec) {
    // Checked before appending, so the stored body never exceeds the limit. With a limit of 100
    // and 80 bytes held, 20 more fit and 21 are refused.
    if (request_.body.size() + body.size() > limits_.maxBodyBytes) {
        Refuse(413, "a body over the limit of " + std::to_string(limits_.maxBodyBytes) + " bytes",
               ec);
        return 0;
    }
    request_.body.append(body.data(), body.size());
    return body.size();
}

// Runs before the chunk's data, which on_body_impl counts again as it arrives.
void RequestReader::on_chunk_header_impl(std::uint64_t size, string_view, error_code& ec) {
    if (request_.body.size() + size > limits_.maxBodyBytes) {
        Refuse(413, "a body over the limit of " + std::to_string(limits_.maxBodyBytes) + " bytes",
               ec);
    }
}

std::size_t RequestReader::on_chunk_body_impl(std::uint64_t, string_view body, error_code& ec) {
    return on_body_impl(body, ec);
}

}  // namespace vf::server
