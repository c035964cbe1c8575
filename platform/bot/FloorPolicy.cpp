#include "platform/bot/FloorPolicy.h"

#include "content/Player.h"

namespace vf::bot {

namespace {

// How often the hero goes to buy a ware or to have a card removed when it can pay.
constexpr double ErrandChance = 0.5;
// Tenths of full health at which the hero goes looking for sleeping monsters.
constexpr int HuntingHealth = 7;
// Cards the deck keeps before removals are wanted.
constexpr std::size_t SmallestDeckForRemoval = 8;

}  // namespace

void FloorPolicy::NewFloor(int floorIndex) {
    floorIndex_ = floorIndex;
    taps_ = 0;
    done_.clear();
    lastTarget_.reset();
    heroAtLastTap_.reset();
    idleTaps_ = 0;
}

void FloorPolicy::Tapped(GridPos target, GridPos hero) {
    ++taps_;
    const bool again = lastTarget_ == target && heroAtLastTap_ == hero;
    idleTaps_ = again ? idleTaps_ + 1 : 0;
    lastTarget_ = target;
    heroAtLastTap_ = hero;
    if (idleTaps_ + 1 >= TriesPerTarget) {
        done_.insert(target);
        idleTaps_ = 0;
    }
}

std::optional<GridPos> FloorPolicy::Errand(const FloorLook& look, const Player& player) {
    if (const auto altar = look.Nearest(FunctionalType::Altar, done_)) {
        done_.insert(*altar);
        return altar;
    }
    if (const auto ware = look.Nearest(FunctionalType::BuyableItem, done_)) {
        done_.insert(*ware);
        if (player.gold > 0 && Coin(ErrandChance)) {
            return ware;
        }
    }
    if (const auto keeper = look.Nearest(FunctionalType::Shopkeeper, done_)) {
        done_.insert(*keeper);
        if (player.gold >= player.nextRemoveCardCost &&
            player.deck.originalCards.size() >= SmallestDeckForRemoval && Coin(ErrandChance)) {
            return keeper;
        }
    }
    return std::nullopt;
}

std::optional<GridPos> FloorPolicy::Target(const FloorLook& look, const Player& player,
                                           bool lastFloor) {
    if (auto awake = look.Monster(true, done_)) {
        return awake;
    }
    if (auto errand = Errand(look, player)) {
        return errand;
    }
    // A hero in good health seeks out sleepers too: every battle won brings experience.
    const bool strong = player.health * 10 >= player.maxHealth * HuntingHealth;
    if (lastFloor || strong) {
        if (auto monster = look.Monster(false, done_)) {
            return monster;
        }
    }
    if (!lastFloor && taps_ >= TapsBeforeLeaving) {
        if (auto exit = look.Nearest(FunctionalType::Exit, done_)) {
            return exit;
        }
    }
    if (auto frontier = look.Frontier(done_)) {
        return frontier;
    }
    return lastFloor ? std::nullopt : look.Nearest(FunctionalType::Exit, done_);
}

Action FloorPolicy::Next(const FloorState& floor, int floorIndex, const Player& player,
                         bool lastFloor, const Tappable& tappable) {
    if (floorIndex != floorIndex_) {
        NewFloor(floorIndex);
    }
    const FloorLook look(floor);
    const auto target = Target(look, player, lastFloor);
    if (!target) {
        // Nothing left to try: start again, the cells given up may be reachable now.
        done_.clear();
        return Action::Wait(0.5);
    }
    Tapped(*target, look.Hero());
    if (tappable(*target)) {
        return Action::TapCell(*target);
    }
    const auto path = look.PathTo(*target);
    for (auto cell = path.rbegin(); cell != path.rend(); ++cell) {
        if (tappable(*cell)) {
            return Action::TapCell(*cell);
        }
    }
    done_.insert(*target);
    return Action::Wait(0.2);
}

}  // namespace vf::bot
