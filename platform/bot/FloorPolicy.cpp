#include "platform/bot/FloorPolicy.h"

#include "content/Player.h"
#include "platform/bot/CardWorth.h"
#include "platform/bot/DialogPolicy.h"

namespace vf::bot {

namespace {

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

std::optional<GridPos> FloorPolicy::Errand(const FloorState& floor, const Player& player) {
    const FloorLook look(floor);
    if (const auto altar = look.Nearest(FunctionalType::Altar, done_)) {
        done_.insert(*altar);
        return altar;
    }
    // Wares the hero would not buy, or cannot pay for, are passed by.
    std::set<GridPos> passed = done_;
    floor.Buyables().ForEach([&](GridPos cell, const std::string& card) {
        const auto master = player.deck.InLibrary(card) ? player.deck.ByName(card) : nullptr;
        if (!master || master->shopCost > player.gold || !WorthBuying(card)) {
            passed.insert(cell);
        }
    });
    if (const auto ware = look.Nearest(FunctionalType::BuyableItem, passed)) {
        done_.insert(*ware);
        return ware;
    }
    if (const auto keeper = look.Nearest(FunctionalType::Shopkeeper, done_)) {
        done_.insert(*keeper);
        const std::string least = LeastWorthCard(player);
        if (player.gold >= player.nextRemoveCardCost &&
            player.deck.originalCards.size() >= SmallestDeckForRemoval && !least.empty() &&
            CardWorth(least) < 0) {
            return keeper;
        }
    }
    return std::nullopt;
}

std::optional<GridPos> FloorPolicy::Target(const FloorState& floor, const Player& player,
                                           bool lastFloor) {
    const FloorLook look(floor);
    if (auto awake = look.Monster(true, done_)) {
        return awake;
    }
    if (auto errand = Errand(floor, player)) {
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
    if (!lastFloor) {
        if (auto exit = look.Nearest(FunctionalType::Exit, done_)) {
            return exit;
        }
    }
    // Sleepers in the only way on are fought whatever the hero's health: walking to and fro
    // past them (to an altar already seen to) would never end.
    return look.Monster(false, done_);
}

Action FloorPolicy::Next(const FloorState& floor, int floorIndex, const Player& player,
                         bool lastFloor, const Tappable& tappable) {
    if (floorIndex != floorIndex_) {
        NewFloor(floorIndex);
    }
    const FloorLook look(floor);
    const auto target = Target(floor, player, lastFloor);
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
