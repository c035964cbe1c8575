#include "content/BattleOperations.h"

#include "content/CreatureCard.h"
#include "core/World.h"

namespace vf {

namespace {

// Answers for the battle when none is under way: nothing changes and the request is logged.
class NoBattle final : public BattleOperations {
  public:
    bool IsInBattle() const override { return false; }
    int EnergyLeft() const override { return 0; }
    int CardsPlayedThisTurn() const override { return 0; }
    int DealDamageToCreature(CreatureCard& creature, int, bool) override {
        Refuse("damage " + creature.name);
        return 0;
    }
    void SkipCreatureTurn(CreatureCard& creature) override { Refuse("stun " + creature.name); }
    void PlayAnimation(const std::string& animation, CreatureCard&) override {
        Refuse("play the animation " + animation);
    }
    void DiscardRandomCard() override { Refuse("discard a card"); }
    void HealPlayer(int) override { Refuse("heal the player"); }
    void UpdateDefenseText() override {}

  private:
    static void Refuse(const std::string& what) {
        World::Current().GetEngine().GetLog().Warning("No battle in progress to " + what);
    }
};

}  // namespace

BattleOperations& BattleOperations::Current() {
    if (auto* battle = World::Current().Find<BattleOperations>()) {
        return *battle;
    }
    return World::Current().Instance<NoBattle>();
}

}  // namespace vf
