/*
 * Runs one battle on screen around the rules held by the Battle object, which calls back here as
 * its operations and its watcher. StartBattle copies the group, shows the screen, places the foes
 * and deals the hand. Removing the last foe starts EndEncounter, whose end sets a flag that
 * CheckEncounterDone looks for before LeaveBattle tidies up. A lost battle ends in DoPlayerDeath.
 * Both ends call a callback when one is set, and otherwise hide the battle or load the results
 * scene.
 */
#include "combat/CardManager.h"

#include <algorithm>
#include <map>

#include "audio/NoiseMaker.h"
#include "combat/BattleAnimations.h"
#include "combat/CardTracker.h"
#include "content/BattleRules.h"
#include "content/Creatures.h"
#include "content/Player.h"
#include "core/Analytics.h"
#include "core/StoredPreferences.h"
#include "core/Tracker.h"
#include "core/World.h"
#include "online/EncounterStats.h"
#include "progress/Achievements.h"
#include "progress/Almanac.h"
#include "progress/PastRun.h"
#include "run/GameManager.h"
#include "run/SaveGame.h"

namespace vf {

namespace {

// Falls back to floor 0 when there is no game manager or no current game state.
int CurrentFloorIndex() {
    auto* manager = World::Current().Find<GameManager>();
    return manager && manager->CurrentGameState ? manager->CurrentGameState->CurrentFloor : 0;
}

// A red bar on a dark ground under the figure, clear of the row above, with the numbers on top.
void StyleHealthBar(engine::Entity& bar) {
    // A card is 1.4 high, so its lower edge lies at -0.7; the bar spans -0.94 to -0.62 and
    // overlaps that edge.
    bar.position = {0, -0.78f};
    bar.size = {1.2f, 0.32f};
    bar.drawOrder = 17;
    bar.hitTestable = false;
    bar.textStyle.size = 0.23f;
    auto& back = bar.AddChild("Back");
    back.size = bar.size;
    back.fill = {30, 12, 12, 230};
    back.drawOrder = 15;
    back.hitTestable = false;
    // A bar that already has a Fill keeps it, so no second one is stacked on top.
    auto& fill = bar.Find("Fill") ? *bar.Find("Fill") : bar.AddChild("Fill");
    fill.fill = {178, 34, 34, 255};
    fill.drawOrder = 16;
    fill.hitTestable = false;
}

}  // namespace

CardManager::CardManager(engine::Scene& scene)
    : scene_(scene), root_(scene.WorldRoot().AddChild("Battle")), view_(root_) {
    root_.position = BattleOrigin;
    root_.visible = false;
    battle_.SetOperations(this);
    battle_.SetWatcher(this);
    World::Current().Bind<CardManager>(this);
    World::Current().Bind<BattleOperations>(this);
    // The loop that starts the foes' turns watches every frame for as long as the battle lives.
    scene_.GetEngine().Routines().StartWatcher(routines_, FrameLoop());
}

CardManager::~CardManager() {
    // The frame loop and the input callbacks use this object, so they must stop before its members
    // go.
    routines_.Kill();
    RemoveInput();
    World::Current().Unbind<BattleOperations>(this);
    World::Current().Unbind<CardManager>(this);
}

CardManager* CardManager::Instance() {
    return World::Current().Find<CardManager>();
}

// Ties the routine to an entity's own host, for effects on that widget; StartHere ties it to the
// controller, whose destructor kills it.
void CardManager::StartOn(engine::Entity& host, engine::Routine routine) {
    scene_.GetEngine().Routines().Start(host.Routines(), std::move(routine));
}

void CardManager::StartHere(engine::Routine routine) {
    scene_.GetEngine().Routines().Start(routines_, std::move(routine));
}

std::vector<std::string> CardManager::FoeNames() const {
    std::vector<std::string> names;
    for (const auto& foe : foes_) {
        names.push_back(foe.name);
    }
    return names;
}

std::vector<std::string> CardManager::DeckNames() const {
    std::vector<std::string> names;
    for (const auto& card : state_.player->deck.originalCards) {
        names.push_back(card->name);
    }
    return names;
}

void SetCurrentEncounters(const std::vector<BattleFoe>& foes) {
    auto& group = World::Current().Instance<GameManager>().CurrentEncounters;
    group = EncounterMap();
    auto shared = std::make_shared<EncounterSet>();
    for (size_t i = 0; i < foes.size(); ++i) {
        const GridPos cell{static_cast<std::int32_t>(i), 0};
        auto member = std::make_shared<Encounter>(foes[i].name, cell);
        member->level = foes[i].level;
        member->encounterSet = shared;
        // The set takes its share of the member first, because the next line moves the pointer
        // away. The third foe lands on cell (2, 0).
        shared->Set(cell, member);
        group.Set(cell, std::move(member));
    }
}

void CardManager::StartBattle() {
    auto& manager = World::Current().Instance<GameManager>();
    foes_.clear();
    manager.CurrentEncounters.ForEach([this](GridPos, const std::shared_ptr<Encounter>& member) {
        foes_.push_back({member->EnemyName, member->level});
    });
    foeCounts_ = manager.GetCurrentEncounterAnalytics();
    pace_ = StoredPreferences::Current().BattleSpeed();
    // Cleared for each battle, or a death in an earlier one would make DoPlayerDeath return at
    // once.
    playerDeathDone_ = false;
    deathRoutineStarted_ = false;
    state_.player = Player::Shared();
    view_.screen.floorIndex = CurrentFloorIndex();
    battle_.floorIndex = CurrentFloorIndex();
    battle_.Start(*state_.player);
    EncounterStats::Instance().BeginEncounter();
    // Must come before PlaceFoes: it arranges the layout from which MakeCreature reads the slot
    // positions.
    ShowBattleScreen();
    PlaceFoes();
    Almanac::MeetBattle(FoeNames(), DeckNames());
    Analytics::Instance().CustomEvent("EncounterStarted", foeCounts_);

    CloseInfoPanel();
    HidePlayerCardCanvas();
    battle_.OpenFirstTurn(*state_.player);
    ShowPlayerStats();
    UpdateTopPanel(PlayerPicture(), "It is time to fight!");
    battle_.DealOpeningHand(*state_.player);
}

void CardManager::ShowBattleScreen() {
    // Copies the floor's camera before the lines below change it; HideBattle puts this copy back.
    floorCamera_ = scene_.MainCamera();
    auto& camera = scene_.MainCamera();
    camera.position = BattleOrigin;
    const float aspect = scene_.GetEngine().GetScreen().Aspect();
    camera.halfHeight = BattleScreen::HalfHeightFor(aspect);
    // An aspect of 0.45 gives a half-height of 6 and a half-width of 6 * 0.45 = 2.7.
    view_.screen.Arrange(camera.halfHeight, camera.halfHeight * aspect);
    root_.visible = true;
    view_.screen.treasureCanvas.visible = false;
    view_.screen.deathShade.visible = false;
    view_.screen.fallingHero.visible = false;
    view_.screen.clock.visible = true;
    view_.screen.clock.picture = "Clock";
    InstallInput();
}

void CardManager::PlaceFoes() {
    // The figures go first, while the creatures that point to them still exist.
    for (auto& creature : state_.creatureCards) {
        RemoveCreature(*creature);
    }
    state_.ClearCreatures();
    for (const auto& foe : foes_) {
        const int slot = static_cast<int>(state_.creatureCards.size());
        if (slot == BattleRules::CreatureSlots) {
            break;
        }
        // A level of 0 or below counts as 1.
        battle_.PlaceCreature(foe.name, slot, std::max(foe.level, 1));
    }
}

std::unique_ptr<CreatureCard> CardManager::MakeCreature(const std::string& name, int slot,
                                                        int level) {
    auto creature = vf::Creatures::Instance().InstantiateByName(
        name, view_.screen.creatures, view_.screen.layout.creatureSlots[static_cast<size_t>(slot)],
        level);
    if (!creature) {
        return nullptr;
    }
    creature->obj->Rename("Creature" + std::to_string(slot));
    creature->obj->size = BattleScreen::CreatureSize;
    creature->obj->drawOrder = 13;
    creature->obj->scale = {creatureCardOriginalScale, creatureCardOriginalScale};
    if (engine::Entity* bar = creature->GetHealthBar()) {
        StyleHealthBar(*bar);
        creature->UpdateHealthBar();
    }
    return creature;
}

void CardManager::HideBattle() {
    state_.battleMode = false;
    RemoveInput();
    root_.visible = false;
    // Needs the camera that ShowBattleScreen saved, so a battle must have been shown before.
    scene_.MainCamera() = floorCamera_;
}

void CardManager::InstallInput() {
    // Drops earlier handlers, so starting twice does not make one tap count twice.
    RemoveInput();
    auto& input = scene_.Input();
    // With so short a hold the handler fires almost as soon as the finger goes down.
    inputIds_.push_back(input.OnLongPress(0.01, [this](const engine::Gesture& g) { OnPress(g); }));
    inputIds_.push_back(input.OnTap([this](const engine::Gesture& g) { OnTap(g); }));
}

void CardManager::RemoveInput() {
    for (const auto id : inputIds_) {
        scene_.Input().Remove(id);
    }
    inputIds_.clear();
}

bool CardManager::EndTurnIfClockTouched(engine::Vec2 point) {
    if (!view_.screen.OnClock(point)) {
        return false;
    }
    battle_.EndTurn();
    CloseInfoPanel();
    HidePlayerCardCanvas();
    view_.screen.clock.picture = "Clock";
    NoiseMaker::Instance().Play("End Turn");
    StartOn(view_.screen.clock, anim::Spin(view_.screen.clock));
    // The clock is hidden after a fixed 0.2, whatever the battle speed.
    StartOn(view_.screen.clock, anim::HideAfter(view_.screen.clock, 0.2));
    return true;
}

void CardManager::SkipCreatureTurn(CreatureCard& creature) {
    battle_.SkipCreatureTurn(creature);
}

std::vector<int> CardManager::GetAvailableCreatureSpots() const {
    return battle_.GetAvailableCreatureSpots();
}

CreatureCard* CardManager::GetCreatureAtPosition(int slot) const {
    return battle_.GetCreatureAtPosition(slot);
}

std::vector<CreatureCard*> CardManager::GetCreaturesInRow(int row) const {
    return battle_.GetCreaturesInRow(row);
}

std::vector<CreatureCard*> CardManager::Creatures() const {
    return battle_.Creatures();
}

bool CardManager::SummonCreature(const std::string& creatureName, int levelModifier) {
    return battle_.SummonCreature(creatureName, levelModifier);
}

void CardManager::AddTurnEndPlayerEffect(std::shared_ptr<PlayerEffect> effect) {
    battle_.AddTurnEndPlayerEffect(std::move(effect));
}

void CardManager::AddTurnStartPlayerEffect(std::shared_ptr<PlayerEffect> effect) {
    battle_.AddTurnStartPlayerEffect(std::move(effect));
}

void CardManager::ScheduleDestroy(CreatureCard& creature) {
    battle_.ScheduleDestroy(creature);
}

// Effects are shared and may outlive the figure, so their pointers are cleared before it is
// destroyed. Clearing obj as well lets a second call pass without destroying anything again.
void CardManager::RemoveCreature(CreatureCard& creature) {
    for (const auto& effect : creature.currentEffects) {
        effect->obj = nullptr;
        effect->magnitudeObj = nullptr;
    }
    if (creature.obj) {
        creature.obj->Destroy();
        creature.obj = nullptr;
    }
}

void CardManager::CreatureRemoved(CreatureCard& creature) {
    auto& boom = view_.screen.effects.AddChild("Explosion");
    boom.picture = "Explosion";
    // Read before RemoveCreature clears obj. The explosion hangs under the effects layer, so it
    // outlives the figure.
    boom.position = creature.obj ? creature.obj->position : engine::Vec2{};
    boom.size = BattleScreen::CreatureSize;
    boom.drawOrder = 30;
    StartOn(boom, anim::DestroyAfter(boom, 0.25));
    RemoveCreature(creature);
}

bool CardManager::DoDestroyList() {
    const bool any = battle_.DoDestroyList();
    // Testing any starts the victory once, at the removal that empties the field; later calls on
    // an empty field remove nothing.
    if (any && state_.creatureCards.empty()) {
        StartHere(EndEncounter());
    }
    return any;
}

engine::Routine CardManager::EndEncounter() {
    ClearTopPanel();
    CardTracker::Instance().EndTurn();
    Analytics::Instance().CustomEvent("EncounterWon", foeCounts_);
    auto& manager = World::Current().Instance<GameManager>();
    const int gold = manager.CalculateGold();
    view_.screen.treasureGoldText.text = std::to_string(gold) + " gold";
    view_.screen.treasureXpText.text = std::to_string(manager.CalculateExperience()) + " xp";
    view_.screen.treasureCanvas.visible = true;
    // The gold is paid before the wait; the experience is just displayed here.
    state_.player->gold += gold;
    NoiseMaker::Instance().Play("Coins");
    if (foeCounts_.contains("Undead Lord")) {
        Achievements::Instance().DoUnlock(CharacterClass::Soothsayer);
    }
    co_await Paced(1.0);
    // Set after the wait, so a tap during the first second (half of one at speed 2) cannot leave
    // the victory screen.
    state_.encounterIsDone = true;
    view_.screen.clock.visible = false;
}

bool CardManager::CheckEncounterDone() {
    if (!state_.encounterIsDone) {
        return false;
    }
    // Health decides, even with the field empty: a player who fell with the last foe has lost.
    if (state_.player->health <= 0) {
        DoPlayerDeath();
        return true;
    }
    LeaveBattle();
    return true;
}

void CardManager::LeaveBattle() {
    for (const auto& card : state_.player->deck.originalCards) {
        if (card->action) {
            card->action->OnCombatEnd();
        }
    }
    Tracker::GetInstance().IncrementEncountersDefeated();
    RemoveInput();
    for (int slot = 0; slot < 4; ++slot) {
        ClearSlot(slot);
    }
    Player::SetInstance(state_.player);
    EncounterStats::Instance().LogEncounterStats(FoeNames(), state_.TurnsThisEncounter);
    // Lowered so that a further check does not leave the same battle twice.
    state_.encounterIsDone = false;
    if (onBattleWon) {
        // With a callback set, HideBattle is not run here; hiding the screen is then up to the
        // callback.
        onBattleWon();
    } else {
        HideBattle();
    }
}

engine::Routine CardManager::DeathRoutine() {
    view_.screen.currentHealthText.text = "0";
    // The hero falls while the field goes dark; the body lands with a thud before the results.
    auto& hero = view_.screen.fallingHero;
    hero.picture = PlayerPicture();
    hero.position = view_.screen.layout.fallingHeroPlace;
    hero.rotation = 0;
    StartOn(hero, anim::Fall(hero, view_.screen.deathShade));
    // Plain waits, not Paced ones: the fall takes 0.8 + 0.2 = 1 second at any battle speed.
    co_await engine::Wait{0.8};
    NoiseMaker::Instance().Play("Thud");
    co_await engine::Wait{0.2};
    DoPlayerDeath();
}

void CardManager::DoPlayerDeath() {
    // DeathRoutine and CheckEncounterDone can both get here, so this guard records the loss once.
    if (playerDeathDone_) {
        return;
    }
    playerDeathDone_ = true;
    Analytics::Instance().CustomEvent("EncounterFailed", foeCounts_);
    Analytics::Instance().GameOver();
    // Floors count from 0, so floor 0 is reported as level 1.
    Analytics::Instance().LevelFailed(CurrentFloorIndex() + 1);
    // A blow can leave health below 0; it is levelled before the run is recorded.
    state_.player->health = 0;
    view_.screen.currentHealthText.text = "0";
    EncounterStats::Instance().LogEncounterStats(FoeNames(), state_.TurnsThisEncounter);
    PastRun::RecordLostRun(CurrentFloorIndex());
    if (onPlayerDeath) {
        onPlayerDeath();
    } else {
        scene_.GetEngine().Scenes().Load("YouDied");
    }
}

}  // namespace vf
