#pragma once
#include <functional>
#include <string>
#include <vector>

namespace vf {

// The art of the pots, vases, crates and barrels the hero can smash, and what each leaves.
class BreakableTiles {
  public:
    // Plays a breaking sound for the art's file name ("pot_0" for "Tiles/Breakable/pot_0").
    using SoundPlayer = std::function<void(const std::string&)>;

    // Loads the breakable-object art; the player makes each breaking sound.
    explicit BreakableTiles(SoundPlayer playBreakingSound);

    // Whether the tile is the art of a breakable object.
    bool IsBreakable(const std::string& tile) const;
    // Plays the object's breaking sound and answers the broken art, which is no tile at all (the
    // object disappears). An unknown tile is logged and breaks silently.
    std::string BreakTile(const std::string& tile) const;

    // The breakable-object art, in the catalogue's order.
    const std::vector<std::string>& Tiles() const { return tiles_; }

  private:
    std::vector<std::string> tiles_;
    SoundPlayer playBreakingSound_;
};

}  // namespace vf
