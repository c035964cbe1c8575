/*
 * Stands in for a running battle in tests of effects, actions and cards. While it exists it is
 * bound to the current World as the BattleOperations, so rule objects reach it without being
 * handed a pointer. Calls that change health, block or gold pass through BattleRules or the
 * creature itself and so have real results, while many others merely leave a count or an entry in
 * a public field for the test to read. Tests set the state up by writing the same public fields
 * and by placing creatures in slots. It owns neither the creatures nor the hand cards, which must
 * outlive their use here.
 */
#pragma once
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "content/BattleOperations.h"
#include "content/BattleRules.h"
#include "content/CreatureCard.h"
#include "content/DefaultActionManager.h"
#include "content/Player.h"
#include "content/PlayerCard.h"
#include "core/World.h"

namespace testing_support {

// A battle that only does what the rule objects ask and remembers it. The numbers come from the
// battle's own rules (damage, block, healing, gold); creatures sit in the six slots given.
class FakeBattle final : public vf::BattleOperations {
  public:
    // Binding happens in whichever World is current at this moment, and the destructor unbinds
    // from the one current then. That World therefore has to exist before this object and outlast
    // it.
    FakeBattle() { vf::World::Current().Bind<vf::BattleOperations>(this); }
    ~FakeBattle() override { vf::World::Current().Unbind<vf::BattleOperations>(this); }

    // Puts a creature in a slot (0-2 back row, 3-5 front row).
    void Place(int slot, vf::CreatureCard& creature) {
        // The slot must lie in 0 to 5, as the index is used unchecked. A creature already standing
        // there is replaced, not deleted.
        slots[static_cast<size_t>(slot)] = &creature;
    }

    bool IsInBattle() const override { return inBattle; }
    int EnergyLeft() const override { return energyLeft; }
    int CardsPlayedThisTurn() const override { return cardsThisTurn; }
    // Lists the occupied slots in slot order and leaves out empty ones, so callers need no null
    // check. The vector is a fresh copy, and changes to the slots during a walk over it do no harm
    // to the loop.
    std::vector<vf::CreatureCard*> Creatures() const override {
        std::vector<vf::CreatureCard*> out;
        for (auto* c : slots) {
            if (c) {
                out.push_back(c);
            }
        }
        return out;
    }
    // Focus is applied before the hit, and the health bar is refreshed after it so that its text
    // matches the new health. What gets recorded is the result of the hit, not the amount asked
    // for: 3 points against a Block of 2 record 1.
    int DealDamageToCreature(vf::CreatureCard& creature, int damage, bool useFocus) override {
        const int dealt = vf::BattleRules::HitCreature(
            creature, vf::BattleRules::Focused(damage, useFocus, focus));
        creature.UpdateHealthBar();
        damageDealt.push_back(dealt);
        return dealt;
    }
    void SkipCreatureTurn(vf::CreatureCard& creature) override { skipped.push_back(creature.name); }
    void PlayAnimation(const std::string& animation, vf::CreatureCard&) override {
        animations.push_back(animation);
    }
    void DiscardRandomCard() override { discards += 1; }
    void HealPlayer(int amount) override {
        // Holds the amount asked for, whatever the healing rule makes of it.
        healed.push_back(amount);
        vf::BattleRules::HealPlayer(vf::Player::GetInstance(), amount);
    }
    void UpdateDefenseText() override { defenseShown += 1; }
    void DamagePlayer(int damage, bool useBlock) override {
        vf::BattleRules::HitPlayer(vf::Player::GetInstance(), damage, useBlock);
        // Unlike damageDealt, this keeps the damage as requested, before any block.
        playerHits.push_back(damage);
    }
    void IncreaseDefense(int defense) override {
        vf::BattleRules::AddBlock(vf::Player::GetInstance(), defense);
    }
    // Adds to a total of its own; energyLeft stays as the test set it.
    void GainEnergy(int amount) override { energyGained += amount; }
    void SetNextCardCost(int cost) override { nextCardCost = cost; }
    // Replaces the earlier multiplier instead of adding to it. DealDamageToCreature passes it on
    // to the focus rule.
    void FocusStrength(int multiplier) override { focus = multiplier; }
    int GetFocusStrengthModifier() const override { return focus; }
    void HealAllCreatures(int amount) override {
        for (auto* c : Creatures()) {
            c->Heal(amount);
        }
    }
    void EffectAllCreatures(const vf::Effect& effect) override {
        for (auto* c : Creatures()) {
            // Each creature gets its own copy, because magnitude and turn counter live in the
            // effect and change separately on each owner.
            c->AddEffect(effect.copy());
        }
    }
    int GetNumBurningMonsters() const override {
        const auto all = Creatures();
        return static_cast<int>(
            std::count_if(all.begin(), all.end(), [](auto* c) { return c->HasEffect("Burning"); }));
    }
    // The number of occupied slots goes into the rule along with the amount, so an empty field
    // passes 0 creatures.
    int TaxMonsters(int amount) override {
        return vf::BattleRules::TaxCreatures(vf::Player::GetInstance(), amount,
                                             static_cast<int>(Creatures().size()));
    }
    void PlayerLoseGold(int amount) override {
        vf::BattleRules::LoseGold(vf::Player::GetInstance(), amount);
    }
    void ReshuffleDeck() override { reshuffles += 1; }
    // Notes the new card's name and reports handCardName as the card replaced. The hand itself is
    // left alone.
    std::string ReplaceRandomPlayerCard(const vf::PlayerCard& card) override {
        replacedBy.push_back(card.name);
        return handCardName;
    }
    // The index is ignored: any position gives the same answer as a random replacement.
    std::string ReplacePlayerCardAt(int, const vf::PlayerCard& card) override {
        replacedBy.push_back(card.name);
        return handCardName;
    }
    void CreatureDisarmPlayer() override { disarms += 1; }
    void CreatureUnshieldPlayer() override { unshields += 1; }
    // Fails with false when all slots are taken, and then records nothing. Otherwise the request
    // is recorded and succeeds even if placeSummon is unset or returns null, in which case the
    // slot stays free. With slots 0 and 1 taken, a newcomer goes to slot 2.
    bool SummonCreature(const std::string& name, int levelModifier) override {
        const auto free = GetAvailableCreatureSpots();
        if (free.empty()) {
            return false;
        }
        summoned.push_back(name);
        summonLevelModifiers.push_back(levelModifier);
        if (placeSummon) {
            if (auto* newcomer = placeSummon(name, levelModifier)) {
                Place(free.front(), *newcomer);
            }
        }
        return true;
    }
    std::vector<vf::CreatureCard*> GetCreaturesInRow(int row) const override {
        std::vector<vf::CreatureCard*> out;
        for (int i = 0; i < vf::BattleRules::CreatureSlots; ++i) {
            if (slots[static_cast<size_t>(i)] && vf::BattleRules::RowOf(i) == row) {
                out.push_back(slots[static_cast<size_t>(i)]);
            }
        }
        return out;
    }
    // An index outside the slots gives null, just as an empty slot does.
    vf::CreatureCard* GetCreatureAtPosition(int slot) const override {
        return slot >= 0 && slot < vf::BattleRules::CreatureSlots ? slots[static_cast<size_t>(slot)]
                                                                  : nullptr;
    }
    // The slots come in ascending order, which makes the front entry the lowest free one that
    // SummonCreature fills.
    std::vector<int> GetAvailableCreatureSpots() const override {
        std::vector<int> free;
        for (int i = 0; i < vf::BattleRules::CreatureSlots; ++i) {
            if (!slots[static_cast<size_t>(i)]) {
                free.push_back(i);
            }
        }
        return free;
    }
    void AddTurnEndPlayerEffect(std::shared_ptr<vf::PlayerEffect> effect) override {
        turnEndEffects.push_back(std::move(effect));
    }
    void AddTurnStartPlayerEffect(std::shared_ptr<vf::PlayerEffect> effect) override {
        turnStartEffects.push_back(std::move(effect));
    }
    std::vector<vf::PlayerCard*> HandCards() const override { return hand; }
    // The engine's own global generator, so a test that seeds it or copies its state can predict
    // the rolls.
    engine::Random& Rolls() override { return vf::World::Current().GetEngine().GlobalRandom(); }
    engine::Random& ActionOrder() override { return vf::DefaultActionManager::rng(); }

    bool inBattle = true;
    int energyLeft = 0;
    int cardsThisTurn = 0;
    int focus = 1;
    // Null marks an empty slot; the braces make all of them start out empty.
    std::array<vf::CreatureCard*, vf::BattleRules::CreatureSlots> slots{};
    std::vector<int> damageDealt;
    std::vector<int> playerHits;
    std::vector<std::string> skipped;
    std::vector<std::string> animations;
    int discards = 0;
    std::vector<int> healed;
    int defenseShown = 0;
    int energyGained = 0;
    // Remains -1 until SetNextCardCost is called, which lets a test tell a cost of 0 from no call
    // at all.
    int nextCardCost = -1;
    int reshuffles = 0;
    int disarms = 0;
    int unshields = 0;
    std::string handCardName = "Sword";
    std::vector<std::string> replacedBy;
    std::vector<std::string> summoned;
    std::vector<int> summonLevelModifiers;
    // When set, makes each summoned creature, which then takes the first free slot.
    std::function<vf::CreatureCard*(const std::string& name, int levelModifier)> placeSummon;
    std::vector<std::shared_ptr<vf::PlayerEffect>> turnEndEffects;
    std::vector<std::shared_ptr<vf::PlayerEffect>> turnStartEffects;
    // The cards the actions see in the hand slots.
    std::vector<vf::PlayerCard*> hand;
};

}  // namespace testing_support
