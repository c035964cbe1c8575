#pragma once

namespace vf {

// What the run asks of the generator for one new floor.
struct FloorRequest {
    // 0-based floor index of the run.
    int floorIndex = 0;
    // The tutorial's fixed floor.
    bool tutorial = false;
    // The run is at the hardest glory level.
    bool finalGlory = false;
    // The player may still be offered a "Health Potion" in shops.
    bool healthPotionsInShop = true;
};

}  // namespace vf
