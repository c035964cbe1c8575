#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/Battle.h"
#include "combat/BattleView.h"
#include "combat/BattleWatcher.h"
#include "combat/CombatState.h"
#include "content/BattleOperations.h"
#include "content/CreatureCard.h"
#include "content/PlayerCard.h"
#include "content/PlayerEffect.h"
#include "engine/input/Gestures.h"
#include "engine/scene/Scene.h"
#include "engine/time/RoutineHost.h"

namespace vf {

class Player;

// One member of the monster group a battle is fought against.
struct BattleFoe {
    // The creature kind's name.
    std::string name;
    // Its level before the floor's modifiers.
    int level = 1;
};

// Makes the group to fight the current encounter, on made-up cells in the given order.
void SetCurrentEncounters(const std::vector<BattleFoe>& foes);

// The battle controller: one card battle between the player and a monster group, from the battle
// screen being shown to the victory tap or the player's death. It lives in the floor scene and is
// dormant while the player explores; rule objects reach it through BattleOperations. The rules and
// the state are its Battle's; it adds the input, animations, sounds and panels around them.
class CardManager final : public BattleOperations, private BattleWatcher {
  public:
    // Seconds a press must stay still before it opens an info panel.
    static constexpr double tapDelay = 0.25;
    // Seconds between a blow landing on the player and the hurt cry.
    static constexpr double PlayerHurtSoundDelay = 0.25;
    // How much red a hit adds to the screen, and how much at 9 health or less.
    static constexpr float minorScreenRedFlash = 0.02f;
    static constexpr float majorScreenRedFlash = 0.05f;
    // The scale of a card while it is dragged.
    static constexpr float playerCardScaleFactor = 1.25f;
    // The scale of a creature a dragged card hovers over, and of one at rest.
    static constexpr float creatureCardScaleFactor = 1.2f;
    static constexpr float creatureCardOriginalScale = 1.0f;
    // The top panel's text when a card costs more energy than is left.
    static constexpr const char* notEnoughEnergyMsg = BattleView::notEnoughEnergyMsg;
    // Where the battle screen sits in the world, well away from any floor.
    static constexpr engine::Vec2 BattleOrigin{0, -1000};

    // Builds the battle screen, hidden, in the scene and becomes the world's battle.
    explicit CardManager(engine::Scene& scene);
    ~CardManager() override;
    CardManager(const CardManager&) = delete;
    CardManager& operator=(const CardManager&) = delete;

    // The controller of the current floor scene, or null.
    static CardManager* Instance();

    // Shows the battle screen and starts the battle against the group of
    // GameManager::CurrentEncounters, in the map's order (at most six fight).
    void StartBattle();
    // Hides the battle screen again; the battle is over.
    void HideBattle();
    // What leaving a won battle hands back to (the exploration controller).
    std::function<void()> onBattleWon;
    // What the player's death leads to after the run was recorded (the results scene).
    std::function<void()> onPlayerDeath;

    // Ends the turn when the point (battle units) is on the clock.
    bool EndTurnIfClockTouched(engine::Vec2 point);
    // Leaves the battle once the victory screen is done; runs on every tap and press end.
    bool CheckEncounterDone();
    // The creature loses its next turn (stun, freshly summoned).
    void SkipCreatureTurn(CreatureCard& creature) override;
    bool SummonCreature(const std::string& creatureName, int levelModifier) override;
    std::vector<int> GetAvailableCreatureSpots() const override;
    CreatureCard* GetCreatureAtPosition(int slot) const override;
    std::vector<CreatureCard*> GetCreaturesInRow(int row) const override;
    void AddTurnEndPlayerEffect(std::shared_ptr<PlayerEffect> effect) override;
    void AddTurnStartPlayerEffect(std::shared_ptr<PlayerEffect> effect) override;
    // Marks a creature at 0 health or below for removal.
    void ScheduleDestroy(CreatureCard& creature);
    // Removes the marked creatures; true when it removed any.
    bool DoDestroyList();

    // Player-side operations.
    bool IsInBattle() const override { return state_.battleMode; }
    bool BattleMode() const { return state_.battleMode; }
    int EnergyLeft() const override { return state_.energyLeft; }
    int CardsPlayedThisTurn() const override;
    std::vector<CreatureCard*> Creatures() const override;
    std::vector<PlayerCard*> HandCards() const override;
    engine::Random& Rolls() override { return battle_.Rolls(); }
    engine::Random& ActionOrder() override { return battle_.ActionOrder(); }
    int DealDamageToCreature(CreatureCard& creature, int damage, bool useFocusStrength) override;
    int DealDamageToCreature(CreatureCard& creature, int damage) {
        return DealDamageToCreature(creature, damage, true);
    }
    void DamagePlayer(int damage, bool useBlock) override;
    void HealPlayer(int amount) override;
    void IncreaseDefense(int defense) override;
    void UpdateDefenseText() override;
    void GainEnergy(int amount) override;
    void SetNextCardCost(int cost) override;
    void FocusStrength(int multiplier) override { state_.focusStrengthModifier = multiplier; }
    int GetFocusStrengthModifier() const override { return state_.focusStrengthModifier; }
    void HealAllCreatures(int amount) override;
    void EffectAllCreatures(const Effect& effect) override;
    int GetNumBurningMonsters() const override;
    int TaxMonsters(int amount) override;
    void PlayerLoseGold(int amount) override;
    void DiscardRandomCard() override;
    void ReshuffleDeck() override;
    std::string ReplaceRandomPlayerCard(const PlayerCard& newCard) override;
    std::string ReplacePlayerCardAt(int slot, const PlayerCard& newCard) override;
    void CreatureDisarmPlayer() override;
    void CreatureUnshieldPlayer() override;
    void PlayAnimation(const std::string& animation, CreatureCard& target) override;
    void ShakeCreature(CreatureCard& target);

    // Presentation.
    void ShowInfoPanels(engine::Vec2 point);
    void LoadInfoPanel(const CreatureCard& creature);
    void ShowPlayerCardCanvas(int slot);
    void HidePlayerCardCanvas();
    void CloseInfoPanel();

    // Screen point to battle-screen units.
    engine::Vec2 ToBattle(engine::Vec2 screenPoint) const;
    // Battle-screen units to a screen point.
    engine::Vec2 ToScreen(engine::Vec2 battlePoint) const;
    // The battle screen's widgets.
    const BattleScreen& Screen() const { return view_.screen; }
    // The battle's rules and state, to copy and play on off screen.
    const vf::Battle& Battle() const { return battle_; }
    // Where the battle stands: creatures, hand, energy, turn flags.
    CombatState& State() { return state_; }
    const CombatState& State() const { return state_; }
    // The slot a living creature stands in, or -1.
    int SlotOf(const CreatureCard& creature) const { return state_.SlotOf(creature); }

  private:
    // Battle start: the camera on the battle screen and its input on; the group in its slots
    // (at most six); a fresh shuffle and four cards drawn.
    void ShowBattleScreen();
    void PlaceFoes();
    // Battle frame.
    void InstallInput();
    void RemoveInput();
    engine::Routine FrameLoop();
    engine::Routine EnemyTurn();
    // Hands the turn back: fresh energy, the clock shown, the turn-start player effects run.
    void BeginPlayerTurn();
    engine::Routine playStartTurnEffectsWithName(std::string effectName);
    engine::Routine ActCreature(CreatureCard& creature, CreatureAction& action);
    void decrementEffectsRemainingDuration();
    void EnsureCreatureInnateEffects();
    engine::Routine EndEncounter();
    engine::Routine DeathRoutine();
    void DoPlayerDeath();
    void LeaveBattle();
    void RemoveCreature(CreatureCard& creature);
    std::vector<std::string> FoeNames() const;
    // The names of the cards of the player's deck, in deck order.
    std::vector<std::string> DeckNames() const;

    // Hand and card play.
    int DrawCard(bool checkEnergy = true) { return battle_.DrawCard(checkEnergy); }
    void ClearSlot(int slot) { battle_.ClearSlot(slot); }
    bool canPlayAnyCards() const { return state_.CanPlayAnyCard(); }
    void UpdateHandCosts();
    void updateEnergy(int energy);
    void GrabPlayerCard(engine::Vec2 point);
    void MovePlayerCard(engine::Vec2 offset);
    void EnlargeCreatureIfHovering();
    bool isPlayerCardOnCreature(const PlayerCard& card, const CreatureCard& creature) const;
    void PlayerCardReleased(engine::Vec2 point);
    // Plays a released card on what it was dropped on; false when it found no target. A card
    // let go over the hand (held there to be read) goes back without a word.
    bool PlayReleasedCard(PlayerCard& card, bool inPlayArea, bool onHand);
    // The energy and health a played card costs; the hand's discounts end.
    void ExecutePlayerCardAction(PlayerCard& card, CreatureCard* target);
    void ReturnCardToSlot(int slot);
    void showNotEnoughEnergyMsg();
    int HandSlotAt(engine::Vec2 point) const;
    engine::Routine ReplaceAttacksLater(bool attacks);

    // Presentation.
    void UpdateTopPanel(const std::string& picture, const std::string& text) {
        view_.UpdateTopPanel(picture, text);
    }
    void ClearTopPanel() { view_.ClearTopPanel(); }
    void ShowPlayerStats() { view_.ShowPlayerStats(*state_.player); }
    void ShowEnergy() { view_.ShowEnergy(state_.energyLeft); }
    std::string PlayerPicture() const;
    engine::Routine InfoPanelTimer(engine::Vec2 pressPoint);
    // A wait of the battle's flow, shortened by the battle speed the player chose.
    engine::Wait Paced(double seconds) const { return engine::Wait{seconds / pace_}; }
    void StartOn(engine::Entity& host, engine::Routine routine);
    void Shake(engine::Entity& target, engine::Vec2 home);
    void ShakeScreen();
    void StartHere(engine::Routine routine);
    void OnPress(const engine::Gesture& gesture);
    void OnTap(const engine::Gesture& gesture);

    // What the screen does as the rules change the hand and the field.
    void CardEntered(int slot, PlayerCard& card) override;
    void CardLeaving(PlayerCard& card, bool crumbles) override;
    void HandUnaffordable() override;
    void EnergyChanged() override;
    void FatigueBites(int slot) override;
    std::unique_ptr<CreatureCard> MakeCreature(const std::string& name, int slot,
                                               int level) override;
    void CreatureRemoved(CreatureCard& creature) override;

    engine::Scene& scene_;
    engine::Entity& root_;
    vf::Battle battle_;
    CombatState& state_ = battle_.State();
    BattleView view_;
    engine::RoutineHost routines_;
    engine::Camera floorCamera_;
    std::vector<engine::Gestures::Id> inputIds_;
    std::vector<BattleFoe> foes_;
    std::map<std::string, int> foeCounts_;
    // The chosen battle speed, read as each battle starts.
    double pace_ = 1;
    bool playerDeathDone_ = false;
    bool deathRoutineStarted_ = false;
};

}  // namespace vf
