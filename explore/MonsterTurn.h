#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/GridPos.h"
#include "dungeon/Encounter.h"

namespace vf {

class LevelStateManager;

// What the monsters' turn asks of the hero's side while it runs, in the order it happens.
struct MonsterTurnHooks {
    // A group reached the hero: it becomes the encounter to fight and a battle starts (a second
    // group reaching the hero in the same turn replaces the encounter, the battle starts once).
    std::function<void(const std::shared_ptr<EncounterSet>&)> groupReachedHero;
    // A sleeping group woke at this cell: the hero stops after this step and the camera looks.
    std::function<void(GridPos)> groupWoke;
};

// One turn of every monster of the live floor: sleeping groups wake when the hero comes near and
// in sight, chasing monsters close in, monsters that lose patience or stray too far walk home
// and fall asleep there.
class MonsterTurn {
  public:
    // Cells (Euclidean) within which a sleeping monster in sight wakes.
    static constexpr float MonsterWakeDistance = 5.0f;
    // Cells (Euclidean) from its origin beyond which a chasing monster gives up.
    static constexpr float MonsterLeashLimit = 7.0f;
    // Turns a chasing monster may stand still before it gives up.
    static constexpr int MonsterPatience = 3;
    // The name of the final encounter's first member.
    static constexpr const char* FinalFigureName = "Vellumfaller";

    MonsterTurn(LevelStateManager& level, const MonsterTurnHooks& hooks)
        : level_(level), hooks_(hooks) {}

    // Moves, wakes and leashes, measured from the hero's cell.
    void Take(GridPos heroCell);

    // Whether the group is the final encounter while other monsters are still on the floor: it
    // neither moves onto the hero nor starts a battle then.
    static bool IsGuardedFinalFigure(const EncounterSet& group, const EncounterMap& encounters);

  private:
    struct Mover {
        GridPos cell;
        std::shared_ptr<Encounter> monster;
    };
    void MoveMonsters(GridPos heroCell);
    void MoveAggressively(const Mover& mover, GridPos heroCell);
    void MoveBack(const Mover& mover);
    void MoveMonster(Encounter& monster, GridPos from, GridPos to);
    void WakeNearbyMonsters(GridPos heroCell);
    void WakeGroup(const Mover& mover);
    void LeashMonsters();

    LevelStateManager& level_;
    const MonsterTurnHooks& hooks_;
};

}  // namespace vf
