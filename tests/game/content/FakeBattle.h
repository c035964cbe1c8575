#pragma once
#include <string>
#include <vector>

#include "content/BattleOperations.h"
#include "content/CreatureCard.h"
#include "core/World.h"

namespace testing_support {

// A battle that only does what the rule objects ask and remembers it; damage goes through the
// creature's defensive effects as in a real battle.
class FakeBattle final : public vf::BattleOperations {
  public:
    FakeBattle() { vf::World::Current().Bind<vf::BattleOperations>(this); }
    ~FakeBattle() override { vf::World::Current().Unbind<vf::BattleOperations>(this); }

    bool IsInBattle() const override { return inBattle; }
    int EnergyLeft() const override { return energyLeft; }
    int CardsPlayedThisTurn() const override { return cardsThisTurn; }
    int DealDamageToCreature(vf::CreatureCard& creature, int damage, bool) override {
        const int dealt = creature.ApplyDefendModifiers(damage);
        creature.currentHealth -= dealt;
        creature.UpdateHealthBar();
        damageDealt.push_back(dealt);
        return dealt;
    }
    void SkipCreatureTurn(vf::CreatureCard& creature) override { skipped.push_back(creature.name); }
    void PlayAnimation(const std::string& animation, vf::CreatureCard&) override {
        animations.push_back(animation);
    }
    void DiscardRandomCard() override { discards += 1; }
    void HealPlayer(int amount) override { healed.push_back(amount); }
    void UpdateDefenseText() override { defenseShown += 1; }

    bool inBattle = true;
    int energyLeft = 0;
    int cardsThisTurn = 0;
    std::vector<int> damageDealt;
    std::vector<std::string> skipped;
    std::vector<std::string> animations;
    int discards = 0;
    std::vector<int> healed;
    int defenseShown = 0;
};

}  // namespace testing_support
