#pragma once
#include <nlohmann/json.hpp>

namespace vf {

// A menu the floor screen opens from one of its icons, built by the menus that sit above the
// floor scene (the settings).
class FloorMenu {
  public:
    virtual ~FloorMenu() = default;
    virtual void Show() = 0;
    virtual bool IsShowing() const = 0;
    // What the menu shows, for the driver.
    virtual nlohmann::json Describe() const = 0;
};

}  // namespace vf
