#pragma once
#include <memory>
#include <string>

namespace vf {

// One kind of monster in a spawn group: how many of it and how far above the floor's level,
// with the kind that joins it (whose own pet may join in turn).
struct MonsterSpawnInfo {
    MonsterSpawnInfo(std::string name, int min, int max, int lvlMod = 0,
                     std::shared_ptr<const MonsterSpawnInfo> pet = nullptr)
        : Name(std::move(name)), Min(min), Max(max), LevelModifier(lvlMod), Pet(std::move(pet)) {}

    // The creature's name in the bestiary.
    std::string Name;
    // Fewest and most members of this kind, both included.
    int Min = 1;
    int Max = 1;
    // Added to the floor's level for these members.
    int LevelModifier = 0;
    // The kind that joins the group, or null.
    std::shared_ptr<const MonsterSpawnInfo> Pet;
};

}  // namespace vf
