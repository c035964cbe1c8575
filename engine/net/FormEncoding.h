#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Form fields in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

// The content type of an encoded form.
inline constexpr const char* FormContentType = "application/x-www-form-urlencoded";

// One name or value as an HTML form sends it: letters, digits and "*-._" as they are, a space
// as "+", every other byte as "%XX".
std::string FormEscape(std::string_view text);
// "name=value&name=value", fields in their given order.
std::string EncodeForm(const FormFields& fields);

}  // namespace engine
