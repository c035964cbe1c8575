#pragma once

namespace vf {

// How the floor screen's parts stack, back to front: the status plates and icons, then the
// dialogs and menus that open over them, then the loading panel over everything.
struct ScreenLayers {
    static constexpr int StatusBar = 100;
    static constexpr int Dialogs = 200;
    static constexpr int Loading = 1000;
};

}  // namespace vf
