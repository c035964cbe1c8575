#pragma once

namespace vf {

// Level modifiers of the monster kinds that are also summoned: the bestiary's summons and the
// spawn groups share them, so a summoned minion is as strong as one met on the floor.
struct SummonLevelMods {
    static constexpr int BlinkDogLevelMod = -1;
    static constexpr int LavaSpiderLevelMod = 1;
    static constexpr int DevilLevelMod = 2;
    static constexpr int GrayMinotaurLevelMod = 1;
    static constexpr int SkeletonLevelMod = 0;
    static constexpr int WaterDropletLevelMod = 2;
    static constexpr int FireDropletLevelMod = 4;
    static constexpr int SkeletonArcherLevelMod = 2;
    static constexpr int SkeletonWarriorLevelMod = 2;
};

}  // namespace vf
