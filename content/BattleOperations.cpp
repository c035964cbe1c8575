#include "content/BattleOperations.h"

#include "content/CreatureCard.h"
#include "content/DefaultActionManager.h"
#include "content/PlayerCard.h"
#include "core/World.h"

namespace vf {

namespace {

// Answers for the battle when none is under way: nothing changes and the request is logged.
class NoBattle final : public BattleOperations {
  public:
    bool IsInBattle() const override { return false; }
    int EnergyLeft() const override { return 0; }
    int CardsPlayedThisTurn() const override { return 0; }
    // An empty list lets a loop over the creatures simply do nothing.
    std::vector<CreatureCard*> Creatures() const override { return {}; }
    // Returning 0 tells the caller that no damage got through, so anything it bases on the damage
    // dealt comes to nothing.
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
    // Stays silent, unlike the other commands: it asks for a redraw, not a change to the battle.
    void UpdateDefenseText() override {}
    void DamagePlayer(int, bool) override { Refuse("hurt the player"); }
    void IncreaseDefense(int) override { Refuse("add block"); }
    void GainEnergy(int) override { Refuse("gain energy"); }
    void SetNextCardCost(int) override { Refuse("set the next card's cost"); }
    void FocusStrength(int) override { Refuse("focus"); }
    // 1 is the neutral multiplier: 7 damage times 1 is still 7, where 0 would wipe it out.
    int GetFocusStrengthModifier() const override { return 1; }
    void HealAllCreatures(int) override { Refuse("heal the creatures"); }
    void EffectAllCreatures(const Effect&) override { Refuse("affect the creatures"); }
    int GetNumBurningMonsters() const override { return 0; }
    int TaxMonsters(int) override {
        Refuse("tax the creatures");
        return 0;
    }
    void PlayerLoseGold(int) override { Refuse("take gold"); }
    void ReshuffleDeck() override { Refuse("reshuffle the hand"); }
    // The empty string stands where the replaced card's old name would be, as no card was
    // replaced.
    std::string ReplaceRandomPlayerCard(const PlayerCard& card) override {
        Refuse("transmute a card into " + card.name);
        return {};
    }
    std::string ReplacePlayerCardAt(int, const PlayerCard& card) override {
        Refuse("replace a card by " + card.name);
        return {};
    }
    void CreatureDisarmPlayer() override { Refuse("disarm the player"); }
    void CreatureUnshieldPlayer() override { Refuse("unshield the player"); }
    // False is also the answer of a real battle with all slots taken, so callers handle both cases
    // alike.
    bool SummonCreature(const std::string& name, int) override {
        Refuse("summon " + name);
        return false;
    }
    std::vector<CreatureCard*> GetCreaturesInRow(int) const override { return {}; }
    CreatureCard* GetCreatureAtPosition(int) const override { return nullptr; }
    std::vector<int> GetAvailableCreatureSpots() const override { return {}; }
    // The list has no entries at all here, not four nulls, so callers must check its size before
    // using a slot number.
    std::vector<PlayerCard*> HandCards() const override { return {}; }
    void AddTurnEndPlayerEffect(std::shared_ptr<PlayerEffect>) override {
        Refuse("add a turn-end hook");
    }
    void AddTurnStartPlayerEffect(std::shared_ptr<PlayerEffect>) override {
        Refuse("add a turn-start hook");
    }
    // A reference has to name a real generator, so rolls still work outside a battle. They draw
    // from the engine's global one and advance it.
    engine::Random& Rolls() override { return World::Current().GetEngine().GlobalRandom(); }
    engine::Random& ActionOrder() override { return DefaultActionManager::rng(); }

  private:
    // The text completes the sentence "No battle in progress to ...", so it must begin with a
    // plain verb, as in "heal the player".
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
