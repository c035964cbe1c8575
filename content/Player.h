#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/PlayerCards.h"
#include "content/PlayerEffect.h"
#include "core/BuffManager.h"
#include "core/CharacterClass.h"
#include "engine/scene/EntityHandle.h"

namespace vf {

// The hero of the run: health, energy, level, gold, deck, class and the lasting boons. Fields are
// in the order the save file keeps them.
class Player {
  public:
    Player();
    Player& operator=(const Player&) = delete;
    // A copy of every field for a battle played off screen; the deck's card records are shared.
    std::shared_ptr<Player> Clone() const;

    // Current hit points; never above maxHealth after a level-up.
    std::int32_t health = 20;
    // Maximum hit points.
    std::int32_t maxHealth = 20;
    // Energy per battle turn.
    std::int32_t maxEnergy = 4;
    // Hero level.
    std::int32_t level = 1;
    // Carried in saves; no rule reads it.
    std::int32_t favor = 0;
    // Current block in battle.
    std::int32_t defense = 0;
    // The player's cards and the card library of the run.
    PlayerCards deck;
    // Carried in saves; holds nothing.
    BuffManager buffs;
    // Experience collected towards the next level.
    std::int32_t experience = 0;
    // Experience the next level needs.
    std::int32_t experienceUntilNextLevel = 0;
    // Gold carried.
    std::int32_t gold = 0;
    // Price of the next card removal at the shopkeeper.
    std::int32_t nextRemoveCardCost = 50;
    // The hero's class.
    CharacterClass characterClass = CharacterClass::Crusader;
    // Which portrait of the class was chosen.
    std::int32_t characterAvatar = 0;
    // Final score, written by the end-of-run record.
    std::int32_t score = 0;
    // Set when the final encounter is reached.
    bool didWin = false;
    // Multiplies block gained.
    float BlockModifier = 1.0f;
    // Multiplies healing.
    float HealingModifier = 1.0f;
    // Multiplies physical damage dealt.
    float PhysicalDamageModifier = 1.0f;
    // Multiplies magic damage dealt.
    float MagicDamageModifier = 1.0f;
    // Multiplies the health cost of cards.
    float HealthCostModifier = 1.0f;
    // Per status-effect-name multiplier of the magnitudes the player applies.
    std::map<std::string, float> EffectModifiers;
    // Altars worshipped this run, in order.
    std::vector<std::string> worshippedAltarNames;
    // Whether floor generation may stock health potions in shops.
    bool shouldPutHealthPotionsInShop = true;
    // Energy left at a turn's end is added to the next turn.
    bool doesEnergyCarryOver = false;
    // Health paid for a card is also dealt to every creature.
    bool healthCostIsAOEDamage = false;
    // Block at the start of every battle.
    std::int32_t StartingBlockPerBattle = 0;
    // Energy taken off the first turn of each battle.
    std::int32_t energyLostFirstTurnEachEncounter = 0;
    // Hooks run at the end of every player turn of every battle.
    std::vector<std::shared_ptr<PlayerEffect>> TurnEndEffects;
    // Hooks run at the start of every player turn of every battle.
    std::vector<std::shared_ptr<PlayerEffect>> TurnStartEffects;
    // Maximum health gained per level.
    std::int32_t HealthPerLevel = 3;
    // The hero's sprite on the floor (empty once it is gone); never saved.
    engine::EntityHandle obj;

    // The current player, made with the fresh defaults when there is none.
    static Player& GetInstance();
    // Whether a current player exists.
    static bool isInitialized();
    // Starts the player of a new run with the class and portrait the menus chose.
    static void ResetInstance();
    // Makes a restored player current.
    static void SetInstance(std::shared_ptr<Player> player);
    // The current player as shared with the save record, made when there is none.
    static std::shared_ptr<Player> Shared();

    // Applies the starting statistics of the player's class.
    void setClassSpecificStartingStats();
    // Multiplies the named effect's multiplier by this one (adding it when absent).
    void AddEffectModifier(const std::string& effectName, float modifier);
    // An effect magnitude the player applies, scaled by the player's multiplier for that effect.
    std::int32_t modifyEffectMagnitude(const std::string& effectName, std::int32_t magnitude) const;
    // A card's health cost as the player pays it.
    std::int32_t ModifyHealthCost(std::int32_t cost) const;
    // Share of maximum health that is missing.
    float getPercentMissingHealth() const;
    // Energy left in the battle in progress, or maxEnergy outside battle.
    std::int32_t getEnergyLeft() const;
    // The portrait asset name, e.g. "Viking-2".
    std::string getAvatarFilename() const;
    // Levels up when the experience reaches the threshold.
    void CheckLevelUp();
    // Grants every level the collected experience pays for.
    void LevelUp();

  private:
    Player(const Player&) = default;
    void calcXpTilNextLevel();
    // One level gained; returns whether maximum energy rose.
    bool gainOneLevel();
};

}  // namespace vf
