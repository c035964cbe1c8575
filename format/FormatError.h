#pragma once
#include <stdexcept>
#include <string>

namespace format {

// Anything wrong with a stream being read or written: the message says what and where.
class FormatError : public std::runtime_error {
  public:
    explicit FormatError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace format
