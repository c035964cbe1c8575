#pragma once
#include <memory>
#include <string>

#include "engine/scene/Camera.h"

namespace vf {

class SdlFrontend;

namespace web {

// Where the page mounts the browser's persistent storage before the game starts.
inline constexpr const char* DataFolder = "/data";
// Where the page's packaged assets appear.
inline constexpr const char* AssetFolder = "/assets";

// The logical screen that fills the page's stage (the phone's screen inside its safe areas).
engine::Screen PageScreen();

// Hands the built game to the browser, which calls for a frame at each display refresh; returns
// at once (the game lives on after main returns).
int RunInBrowser(std::unique_ptr<SdlFrontend> frontend);

// The game the browser runs, or null before it started.
SdlFrontend* RunningFrontend();

// What the frames have cost so far, as JSON: frames played and drawn, the time of the first
// drawn frame since the page began loading, and the milliseconds a frame took.
std::string FrameStatistics();

}  // namespace web
}  // namespace vf
