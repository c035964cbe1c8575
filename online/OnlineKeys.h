#pragma once
#include <string>

namespace vf {

// The preference keys the online services keep, each behind one function so they can all be
// pointed at the game's table of stored preferences in one place.
namespace online_keys {

// The device's identifier, made once and kept.
inline std::string DeviceID() {
    return "DeviceID";
}
// The identifier of the run being played.
inline std::string RunID() {
    return "RunID";
}
// The last name a score was submitted with.
inline std::string PlayerName() {
    return "playername";
}

}  // namespace online_keys

}  // namespace vf
