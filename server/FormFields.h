#pragma once
#include <map>
#include <stdexcept>
#include <string>

namespace vf::server {

// A request the server will not act on: the HTTP status to answer and why.
class RequestRefused : public std::runtime_error {
  public:
    RequestRefused(int status, const std::string& reason)
        : std::runtime_error(reason), status(status) {}
    int status;
};

// The fields of a posted form, read with their bounds: each field must come exactly once,
// within its size and range, or the request is refused.
class FormFields {
  public:
    explicit FormFields(const std::multimap<std::string, std::string>& params) : params(params) {}

    // Refused with 400 when missing, repeated or not clean UTF-8; 413 when longer than
    // maxBytes.
    const std::string& Text(const std::string& name, std::size_t maxBytes) const;
    // The same for a field a newer game adds: nothing when it is missing.
    const std::string* OptionalText(const std::string& name, std::size_t maxBytes) const;
    // Plain decimal digits with an optional minus sign, within [min, max]; else 400.
    int Integer(const std::string& name, int min, int max) const;

  private:
    const std::multimap<std::string, std::string>& params;
};

}  // namespace vf::server
