#include "combat/Battle.h"

#include <algorithm>

#include "combat/BattleWatcher.h"
#include "content/Creatures.h"
#include "content/DefaultActionManager.h"
#include "content/Player.h"
#include "core/SharedRecord.h"
#include "core/World.h"

namespace vf {

namespace {

// Cards whose action keeps its own state (the growing weapons) get their own record in a copy,
// so playing on never changes the original's deck; every other card record is shared.
void OwnStatefulCards(PlayerCards::CardList& cards) {
    for (auto& card : cards) {
        if (!card->action) {
            continue;
        }
        auto action = card->action->ActionForCopy(card->action);
        if (action != card->action) {
            auto own = std::make_shared<PlayerCard>(*card);
            own->action = std::move(action);
            card = std::move(own);
        }
    }
}

}  // namespace

Battle::Battle()
    : rolls_(&World::Current().GetEngine().GlobalRandom()),
      actionOrder_(&DefaultActionManager::rng()) {}

Battle::Battle(const Battle& other)
    : BattleOperations(),
      floorIndex(other.floorIndex),
      state_(other.state_),
      ownTracker_(other.Tracker()),
      rolls_(&ownRolls_),
      actionOrder_(&ownActionOrder_),
      pendingNextCardCost_(other.pendingNextCardCost_),
      playing_(other.playing_),
      hasteSecondActionDue_(other.hasteSecondActionDue_),
      live_(false) {
    ownTracker_->unlocks = false;
    ownRolls_.SetState(other.rolls_->GetState());
    ownActionOrder_.SetState(other.actionOrder_->GetState());
    if (other.state_.player) {
        auto player = other.state_.player->Clone();
        OwnStatefulCards(player->deck.cards);
        OwnStatefulCards(player->deck.originalCards);
        state_.player = std::move(player);
    }
}

Battle::~Battle() = default;

Battle::Binding::Binding(Battle& battle)
    : before_(World::Current().Find<BattleOperations>()),
      playerBefore_(Player::isInitialized() ? Player::Shared() : nullptr) {
    World::Current().Bind<BattleOperations>(&battle);
    if (battle.state_.player) {
        Player::SetInstance(battle.state_.player);
    }
}

Battle::Binding::~Binding() {
    if (before_) {
        World::Current().Bind<BattleOperations>(before_);
    } else {
        World::Current().Reset<BattleOperations>();
    }
    Player::SetInstance(playerBefore_);
}

void Battle::Reseed(std::uint64_t seed) {
    ownRolls_.Seed(seed);
    ownActionOrder_.Seed(seed ^ 0x9e3779b97f4a7c15ULL);
    if (state_.player) {
        state_.player->deck.rng.Seed(seed ^ 0xbf58476d1ce4e5b9ULL);
    }
}

void Battle::Note(const std::string& line) const {
    if (live_) {
        World::Current().GetEngine().GetLog().Info(line);
    }
}

void Battle::Begin(std::shared_ptr<Player> player, const std::vector<std::string>& foes,
                   int level) {
    state_.player = std::move(player);
    Binding bound(*this);
    Start(*state_.player);
    for (size_t slot = 0; slot < foes.size() && slot < BattleRules::CreatureSlots; ++slot) {
        PlaceCreature(foes[slot], static_cast<int>(slot), level);
    }
    OpenFirstTurn(*state_.player);
    DealOpeningHand(*state_.player);
}

void Battle::Start(Player& player) {
    state_.battleMode = true;
    state_.encounterIsDone = false;
    player.defense = player.StartingBlockPerBattle;
    state_.TurnsThisEncounter = 1;
}

bool Battle::PlaceCreature(const std::string& name, int slot, int level) {
    auto creature = watcher_ ? watcher_->MakeCreature(name, slot, level)
                             : vf::Creatures::Instance().InstantiateByName(name, level);
    if (!creature) {
        return false;
    }
    state_.AddCreature(std::move(creature), slot);
    return true;
}

void Battle::OpenFirstTurn(Player& player) {
    state_.destroyList.clear();
    state_.isPlayersTurn = true;
    state_.enemyHasPlayed = false;
    Tracker().StartCombat();
    SetEnergy(player.maxEnergy - player.energyLostFirstTurnEachEncounter);
    state_.focusStrengthModifier = 1;
    state_.resetFocus = false;
    state_.enemiesToSkip.clear();
    state_.turnEndPlayerEffects = player.TurnEndEffects;
    state_.turnStartPlayerEffects = player.TurnStartEffects;
}

void Battle::DealOpeningHand(Player& player) {
    for (int slot = 0; slot < 4; ++slot) {
        ClearSlot(slot);
    }
    player.deck.Shuffle(nullptr, true);
    for (int i = 0; i < 4; ++i) {
        DrawCard(false);
    }
}

bool Battle::Lost() const {
    return state_.player && state_.player->health <= 0;
}

void Battle::SetEnergy(int energy) {
    state_.energyLeft = energy;
    if (watcher_) {
        watcher_->EnergyChanged();
    }
}

int Battle::DealDamageToCreature(CreatureCard& creature, int damage, bool useFocusStrength) {
    return state_.HitCreature(
        creature, BattleRules::Focused(damage, useFocusStrength, state_.focusStrengthModifier));
}

void Battle::SkipCreatureTurn(CreatureCard& creature) {
    state_.enemiesToSkip.push_back(&creature);
}

PlayerHit Battle::DamagePlayer(Player& player, int damage, bool useBlock) {
    return BattleRules::HitPlayer(player, damage, useBlock);
}

void Battle::HealPlayer(Player& player, int amount) {
    BattleRules::HealPlayer(player, amount);
}

void Battle::IncreaseDefense(Player& player, int defense) {
    BattleRules::AddBlock(player, defense);
}

void Battle::SetNextCardCost(int cost) {
    if (playing_) {
        pendingNextCardCost_ = cost;
    } else {
        ApplyNextCardCost(cost);
    }
}

void Battle::ApplyNextCardCost(int cost) {
    for (const auto& card : state_.playerHand) {
        if (card) {
            card->tempEnergyCost = cost;
        }
    }
    if (watcher_) {
        watcher_->EnergyChanged();
    }
}

void Battle::HealAllCreatures(int amount) {
    for (const auto& creature : state_.creatureCards) {
        creature->Heal(amount);
    }
}

void Battle::EffectAllCreatures(const Effect& effect) {
    for (const auto& creature : state_.creatureCards) {
        creature->AddEffect(effect.copy());
    }
}

int Battle::GetNumBurningMonsters() const {
    return static_cast<int>(std::count_if(state_.creatureCards.begin(), state_.creatureCards.end(),
                                          [](const auto& c) { return c->HasEffect("Burning"); }));
}

int Battle::TaxMonsters(Player& player, int amount) {
    return BattleRules::TaxCreatures(player, amount, static_cast<int>(state_.creatureCards.size()));
}

void Battle::PlayerLoseGold(Player& player, int amount) {
    BattleRules::LoseGold(player, amount);
}

bool Battle::SummonCreature(const std::string& creatureName, int levelModifier) {
    const auto free = GetAvailableCreatureSpots();
    if (free.empty()) {
        if (live_) {
            World::Current().GetEngine().GetLog().Error(
                "Can't summon creature -- no available spaces!");
        }
        return false;
    }
    const int slot = free[static_cast<size_t>(Rolls().Range(0, static_cast<int>(free.size())))];
    const int level = std::max(levelModifier + floorIndex + 1, 1);
    if (!PlaceCreature(creatureName, slot, level)) {
        return false;
    }
    SkipCreatureTurn(*state_.creatureCards.back());
    return true;
}

void Battle::AddTurnEndPlayerEffect(std::shared_ptr<PlayerEffect> effect) {
    state_.turnEndPlayerEffects.push_back(std::move(effect));
}

void Battle::AddTurnStartPlayerEffect(std::shared_ptr<PlayerEffect> effect) {
    state_.turnStartPlayerEffects.push_back(std::move(effect));
}

void Battle::ScheduleDestroy(CreatureCard& creature) {
    state_.destroyList.push_back(&creature);
}

bool Battle::DoDestroyList() {
    const bool any = !state_.destroyList.empty();
    const auto doomed = state_.destroyList;
    state_.destroyList.clear();
    for (CreatureCard* creature : doomed) {
        if (state_.SlotOf(*creature) < 0) {
            continue;
        }
        std::erase(state_.enemiesToSkip, creature);
        if (watcher_) {
            watcher_->CreatureRemoved(*creature);
        }
        state_.RemoveCreature(*creature);
    }
    return any;
}

}  // namespace vf
