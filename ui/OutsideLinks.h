#pragma once
#include <string>

namespace engine {
class Log;
}

namespace vf {

// Pages outside the game the menus link to. Their addresses are deployment settings
// (environment variables VELLUMFALL_SOCIAL_URL, VELLUMFALL_DISCORD_URL, VELLUMFALL_WEBSITE_URL,
// VELLUMFALL_STORE_URL); a button whose address is unset is not shown.
enum class OutsideLink { Social, Discord, Website, Store };

// The configured address, or empty.
std::string LinkAddress(OutsideLink link);
// Asks the system to open the page; the request is logged.
void OpenLink(OutsideLink link, engine::Log& log);

}  // namespace vf
