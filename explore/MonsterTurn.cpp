/*
 * Runs one turn for the floor's monsters against the hero's cell, driven by each monster's state
 * and its count of turns without a step. Chasers step towards the hero or hand their group to the
 * battle hook, and returning monsters step towards their origin. Sleepers are tested only after
 * that, so a monster woken this turn first moves on the next one. Leashing comes last and reads
 * the counts and cells that the moves left behind.
 */
#include "explore/MonsterTurn.h"

#include "audio/NoiseMaker.h"
#include "explore/FloorUtils.h"
#include "explore/LevelStateManager.h"
#include "explore/LightingManager.h"

namespace vf {

bool MonsterTurn::IsGuardedFinalFigure(const EncounterSet& group, const EncounterMap& encounters) {
    const auto members = group.Members();
    return !members.empty() && members.front()->EnemyName == FinalFigureName &&
           encounters.size() > 1;
}

void MonsterTurn::Take(GridPos heroCell) {
    level_.ClearAwokenSymbols();
    MoveMonsters(heroCell);
    WakeNearbyMonsters(heroCell);
    LeashMonsters();
}

// Movers are gathered before anything moves, because each step changes the encounter map being
// walked. The count goes up for every monster here, and only a completed step or a waking sets it
// back to 0.
void MonsterTurn::MoveMonsters(GridPos heroCell) {
    std::vector<Mover> chasing;
    std::vector<Mover> returning;
    level_.Encounters().ForEach([&](GridPos cell, const std::shared_ptr<Encounter>& monster) {
        ++monster->TurnsStandingStill;
        if (monster->State == MonsterState::Aggroed) {
            chasing.push_back({cell, monster});
        } else if (monster->State == MonsterState::Leashed) {
            returning.push_back({cell, monster});
        }
    });
    for (const Mover& mover : chasing) {
        MoveAggressively(mover, heroCell);
    }
    for (const Mover& mover : returning) {
        MoveBack(mover);
    }
}

void MonsterTurn::MoveAggressively(const Mover& mover, GridPos heroCell) {
    const auto path = FloorUtils::Instance().FindPath(mover.cell, heroCell);
    if (path.empty()) {
        return;
    }
    // The first path cell is the next step, so when it is the hero's own cell the monster stays
    // put and its count keeps rising.
    if (path.front() != heroCell) {
        MoveMonster(*mover.monster, mover.cell, path.front());
        return;
    }
    const auto& group = mover.monster->encounterSet;
    if (!group || IsGuardedFinalFigure(*group, level_.Encounters())) {
        return;
    }
    if (hooks_.groupReachedHero) {
        hooks_.groupReachedHero(group);
    }
}

void MonsterTurn::MoveBack(const Mover& mover) {
    const auto path = FloorUtils::Instance().FindPath(mover.cell, mover.monster->OrigLocation);
    // Once the monster stands on its origin there is no step left, so it falls asleep the turn
    // after its last step.
    if (path.empty()) {
        mover.monster->State = MonsterState::Sleeping;
        return;
    }
    MoveMonster(*mover.monster, mover.cell, path.front());
}

void MonsterTurn::MoveMonster(Encounter& monster, GridPos from, GridPos to) {
    // A blocked monster returns before the reset, so waiting behind another uses up patience.
    if (level_.Encounters().contains(to)) {
        return;
    }
    monster.TurnsStandingStill = 0;
    level_.MoveEncounter(monster, from, to);
    if (engine::Entity* figure = level_.FigureOf(monster)) {
        level_.SlideFigure(*figure, to);
        if (to.x - from.x == 1) {
            figure->scale.x = -std::abs(figure->scale.x);
        } else if (to.x - from.x == -1) {
            figure->scale.x = std::abs(figure->scale.x);
        }
    }
    NoiseMaker::Instance().PlayMonsterWalkingSound();
}

void MonsterTurn::WakeNearbyMonsters(GridPos heroCell) {
    // Collected first: waking changes states, not cells, but the hooks may reach far.
    std::vector<Mover> sleeping;
    level_.Encounters().ForEach([&](GridPos cell, const std::shared_ptr<Encounter>& monster) {
        if (monster->State == MonsterState::Sleeping) {
            sleeping.push_back({cell, monster});
        }
    });
    LightingManager* lighting = LightingManager::Instance();
    for (const Mover& mover : sleeping) {
        // The state is checked again because waking one member wakes its whole group, which keeps
        // the hook and sound to once per group. Line of sight comes last since it also lights and
        // explores the cells it crosses.
        if (mover.monster->State != MonsterState::Sleeping ||
            FloorUtils::RealDistBetween(heroCell, mover.cell) > MonsterWakeDistance ||
            lighting == nullptr || !lighting->LineOfSight(heroCell, mover.cell)) {
            continue;
        }
        if (hooks_.groupWoke) {
            hooks_.groupWoke(mover.cell);
        }
        NoiseMaker::Instance().Play("Perk Up");
        WakeGroup(mover);
    }
}

void MonsterTurn::WakeGroup(const Mover& mover) {
    const auto wake = [this](Encounter& member, GridPos cell) {
        member.State = MonsterState::Aggroed;
        member.TurnsStandingStill = 0;
        level_.ShowAwokenSymbol(cell);
    };
    if (!mover.monster->encounterSet) {
        wake(*mover.monster, mover.cell);
        return;
    }
    // Members wake whatever their own distance or state, so one walking home resumes the chase.
    for (const auto& [cell, weak] : mover.monster->encounterSet->Entries()) {
        if (const auto member = weak.lock()) {
            wake(*member, cell);
        }
    }
}

void MonsterTurn::LeashMonsters() {
    level_.Encounters().ForEach([](GridPos cell, const std::shared_ptr<Encounter>& monster) {
        // With a patience of 3, counts of 1 and 2 pass and the third still turn leashes; a
        // distance of exactly 7 does not.
        if (monster->State == MonsterState::Aggroed &&
            (monster->TurnsStandingStill > MonsterPatience - 1 ||
             FloorUtils::RealDistBetween(monster->OrigLocation, cell) > MonsterLeashLimit)) {
            monster->State = MonsterState::Leashed;
        }
    });
}

}  // namespace vf
