#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/CardTracker.h"
#include "combat/CombatState.h"
#include "content/BattleOperations.h"
#include "content/BattleRules.h"
#include "engine/random/Random.h"

namespace vf {

class BattleWatcher;
class CreatureAction;
class Player;

// One card battle's rules and state as a value: the creatures, the hand and piles, energy,
// effects, the card counters and the generators of its chance. The battle on screen is one of
// these, watched by the controller that draws it; a copy plays on alone, off screen, without
// sound, log or stored preference, so a search can try moves on it.
//
// The rule objects reach the battle through BattleOperations::Current(): the controller on screen
// binds itself; a copy is bound for a while by a Battle::Binding.
class Battle final : public BattleOperations {
  public:
    // The battle on screen: the run's generators and card counters, heard by the watcher.
    Battle();
    // An exact copy that plays on alone: its own player record, piles, counters and generators
    // (in the same states), no watcher, no screen.
    Battle(const Battle& other);
    Battle& operator=(const Battle&) = delete;
    ~Battle() override;

    // Makes a copy the battle the rule objects act on, with its player the current player, until
    // the binding ends.
    class Binding {
      public:
        explicit Binding(Battle& battle);
        ~Binding();
        Binding(const Binding&) = delete;
        Binding& operator=(const Binding&) = delete;

      private:
        BattleOperations* before_;
        std::shared_ptr<Player> playerBefore_;
    };

    // Where the battle stands.
    CombatState& State() { return state_; }
    const CombatState& State() const { return state_; }
    // The card counters of this battle: a copy's own, else the world's, looked up each time so
    // that a new run dropping the world's tracker leaves no battle holding the old one.
    CardTracker& Tracker() { return ownTracker_ ? *ownTracker_ : CardTracker::Instance(); }
    const CardTracker& Tracker() const {
        return ownTracker_ ? *ownTracker_ : CardTracker::Instance();
    }
    // The operations the rules' own steps go through: the controller on screen, else this.
    void SetOperations(BattleOperations* ops) { ops_ = ops ? ops : this; }
    void SetWatcher(BattleWatcher* watcher) { watcher_ = watcher; }
    // Gives the copy's generators fresh seeds: its future is then its own, unrelated to the
    // battle it was copied from.
    void Reseed(std::uint64_t seed);
    // The floor the battle is fought on, 0-based; summons take their level from it.
    int floorIndex = 0;

    // A whole battle start off screen: the player against these kinds at one level, in slots
    // from 0, the first hand dealt.
    void Begin(std::shared_ptr<Player> player, const std::vector<std::string>& foes, int level);
    // Battle start, for the player: block at its starting value, turn 1.
    void Start(Player& player);
    // Places a creature of a kind in a slot; false for an unknown kind.
    bool PlaceCreature(const std::string& name, int slot, int level);
    // The first turn's state: energy, counters, focus and the player's hooks.
    void OpenFirstTurn(Player& player);
    // Four empty slots, a fresh shuffle and four cards drawn.
    void DealOpeningHand(Player& player);

    // Hand and card play.
    // Draws into the first empty slot; the slot, or -1 when nothing is left to draw.
    int DrawCard(bool checkEnergy = true);
    int PutCopyOfCardInHand(const PlayerCard& card);
    void ClearSlot(int slot);
    void SetEnergy(int energy);
    // Whether the card in a slot can be played now (energy, a target when it needs one).
    bool CanPlay(int slot, const CreatureCard* target) const;
    // Plays the card in a slot on a target (null for an untargeted card): its action, its costs,
    // what takes its place, the clean-up. Returns the message of the play.
    std::string PlayCard(int slot, CreatureCard* target);
    // The steps of a play, as the screen runs them between its own.
    std::string ExecutePlayerCardAction(PlayerCard& card, CreatureCard* target);
    void PayForPlay(Player& player, int slot, const PlayerCard& card);
    void playerCardPlayed(int slot, const std::shared_ptr<PlayerCard>& card);
    // Applies a next-card cost now (the screen waits a frame first).
    void ApplyNextCardCost(int cost);
    // Draws the whole hand anew.
    void RedrawHand();
    // Turns the attack cards (or all others) of the hand into Paper cards.
    void ReplaceAttacks(bool attacks);

    // Turn frame.
    // The clock: the player's turn ends.
    void EndTurn();
    // The player's turn-end hooks run; the creatures' turn begins.
    void HandOver();
    // Ticks every creature's start-of-turn effect of this name; returns the longest delay.
    double playStartTurnEffectsWithName(const std::string& effectName);
    void decrementEffectsRemainingDuration();
    // Whether the creature loses this turn (one skip is used up).
    bool TakeSkip(CreatureCard& creature);
    // The creature's next action, armed with its attack modifiers; null for one that never acts.
    std::shared_ptr<CreatureAction> NextAction(CreatureCard& creature);
    // After a creature acted at index i: the index the creatures' loop goes on from, less one
    // (the same creature again for haste, the one that took a fallen creature's place). A
    // creature that brought itself down is marked for removal.
    int AfterAction(CreatureCard& creature, int i);
    void EnsureCreatureInnateEffects();
    // Hands the turn back to the player: fresh energy, the turn-start hooks.
    void BeginPlayerTurn(Player& player);
    // The whole creatures' turn at once, from the hand-over to the player's next turn.
    void RunEnemyTurn();
    // The battle is over: won (every creature down) or lost (the player at 0).
    bool Won() const { return state_.creatureCards.empty(); }
    bool Lost() const;

    void ScheduleDestroy(CreatureCard& creature);
    // Removes the creatures brought down; true when it removed any.
    bool DoDestroyList();

    // BattleOperations, acting on the battle's own player.
    bool IsInBattle() const override { return state_.battleMode; }
    int EnergyLeft() const override { return state_.energyLeft; }
    int CardsPlayedThisTurn() const override { return Tracker().cardsPlayedThisTurn; }
    std::vector<CreatureCard*> Creatures() const override { return state_.Creatures(); }
    std::vector<PlayerCard*> HandCards() const override { return state_.HandCards(); }
    int DealDamageToCreature(CreatureCard& creature, int damage, bool useFocusStrength) override;
    void SkipCreatureTurn(CreatureCard& creature) override;
    void PlayAnimation(const std::string&, CreatureCard&) override {}
    void DiscardRandomCard() override;
    void HealPlayer(int amount) override { HealPlayer(*state_.player, amount); }
    void HealPlayer(Player& player, int amount);
    void UpdateDefenseText() override {}
    void DamagePlayer(int damage, bool useBlock) override {
        DamagePlayer(*state_.player, damage, useBlock);
    }
    PlayerHit DamagePlayer(Player& player, int damage, bool useBlock);
    void IncreaseDefense(int defense) override { IncreaseDefense(*state_.player, defense); }
    void IncreaseDefense(Player& player, int defense);
    void GainEnergy(int amount) override { SetEnergy(state_.energyLeft + amount); }
    void SetNextCardCost(int cost) override;
    void FocusStrength(int multiplier) override { state_.focusStrengthModifier = multiplier; }
    int GetFocusStrengthModifier() const override { return state_.focusStrengthModifier; }
    void HealAllCreatures(int amount) override;
    void EffectAllCreatures(const Effect& effect) override;
    int GetNumBurningMonsters() const override;
    int TaxMonsters(int amount) override { return TaxMonsters(*state_.player, amount); }
    int TaxMonsters(Player& player, int amount);
    void PlayerLoseGold(int amount) override { PlayerLoseGold(*state_.player, amount); }
    void PlayerLoseGold(Player& player, int amount);
    void ReshuffleDeck() override { RedrawHand(); }
    std::string ReplaceRandomPlayerCard(const PlayerCard& newCard) override;
    std::string ReplacePlayerCardAt(int slot, const PlayerCard& newCard) override;
    void CreatureDisarmPlayer() override { ReplaceAttacks(true); }
    void CreatureUnshieldPlayer() override { ReplaceAttacks(false); }
    bool SummonCreature(const std::string& creatureName, int levelModifier) override;
    std::vector<CreatureCard*> GetCreaturesInRow(int row) const override {
        return state_.CreaturesInRow(row);
    }
    CreatureCard* GetCreatureAtPosition(int slot) const override { return state_.CreatureAt(slot); }
    std::vector<int> GetAvailableCreatureSpots() const override { return state_.FreeSlots(); }
    void AddTurnEndPlayerEffect(std::shared_ptr<PlayerEffect> effect) override;
    void AddTurnStartPlayerEffect(std::shared_ptr<PlayerEffect> effect) override;
    engine::Random& Rolls() override { return *rolls_; }
    engine::Random& ActionOrder() override { return *actionOrder_; }

  private:
    // Logs a line for the battle on screen; a copy stays quiet.
    void Note(const std::string& line) const;

    CombatState state_;
    BattleOperations* ops_ = this;
    BattleWatcher* watcher_ = nullptr;
    std::optional<CardTracker> ownTracker_;
    engine::Random* rolls_;
    engine::Random* actionOrder_;
    engine::Random ownRolls_;
    engine::Random ownActionOrder_;
    // A next-card cost set during a play, applied once the play's costs are paid.
    int pendingNextCardCost_ = -1;
    bool playing_ = false;
    bool hasteSecondActionDue_ = false;
    // The battle on screen (logs, unlocks); false for a copy.
    bool live_ = true;
};

}  // namespace vf
