/*
 * Turns the numbers printed on cards into what the current player really deals, blocks, heals or
 * inflicts, and writes those results into card text. The static GetModified methods scale by the
 * player's multipliers, and formatDescription calls the same methods when it fills placeholders,
 * so text and play agree. Everything is read from the current player at the time of the call, so
 * the same template can read differently as health or modifiers change.
 */
#include "content/PlayerAction.h"

#include <regex>

#include "content/BattleOperations.h"
#include "content/Player.h"
#include "core/Rounding.h"
#include "core/RunRules.h"

namespace vf {

namespace {

// The search resumes behind the inserted value, so a value that contained the placeholder would
// not be replaced again and the loop still ends.
void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

// Every match of the pattern becomes the one value computed from the number in the first match.
template <class Compute>
void ReplaceNumbered(std::string& text, const std::regex& pattern, int numberGroup,
                     Compute compute) {
    std::smatch first;
    if (!std::regex_search(text, first, pattern)) {
        return;
    }
    const int number = std::stoi(first[numberGroup].str());
    text = std::regex_replace(text, pattern, compute(number));
}

std::string EffectAmount(const char* effect, int magnitude) {
    return std::to_string(Player::GetInstance().modifyEffectMagnitude(effect, magnitude));
}

}  // namespace

float PlayerAction::GetDamageModifier(DamageType type) {
    const auto& player = Player::GetInstance();
    switch (type) {
        case DamageType::physical:
            return player.PhysicalDamageModifier;
        case DamageType::magic:
            return player.MagicDamageModifier;
        case DamageType::none:
            break;
    }
    return 1.0f;
}

float PlayerAction::GetBaseModifiedDamage(int originalDamage, DamageType type) {
    // Rounding happens here, before a Viking's bonus is applied, so that bonus scales a whole
    // number.
    return static_cast<float>(RoundScaled(GetDamageModifier(type), originalDamage));
}

int PlayerAction::GetModifiedDamage(int originalDamage, DamageType type) {
    const int base = static_cast<int>(GetBaseModifiedDamage(originalDamage, type));
    const auto& player = Player::GetInstance();
    if (type != DamageType::physical || player.characterClass != CharacterClass::Viking) {
        return base;
    }
    const float maxHealth = static_cast<float>(player.maxHealth);
    const float missing = maxHealth - static_cast<float>(player.health);
    // The bonus grows linearly with missing health: the factor is 1 at full health, and at 15 of
    // 30 it adds half of MaxVikingPhysicalDamageBonus.
    const float bonus = 1 + RunRules::MaxVikingPhysicalDamageBonus * missing / maxHealth;
    return RoundScaled(bonus, base);
}

int PlayerAction::GetModifiedBlock(int block) {
    return RoundScaled(Player::GetInstance().BlockModifier, block);
}

int PlayerAction::GetModifiedHeal(int heal) {
    return RoundScaled(Player::GetInstance().HealingModifier, heal);
}

int PlayerAction::modifyDamageType(int damage) const {
    return GetModifiedDamage(damage, damageType);
}

// For a Viking's physical action the range runs from the damage at full health to the damage at
// zero health, followed by the present value. With a physical modifier of 1.5, a printed 6 gives a
// low end of 9.
std::string PlayerAction::getModifiedDmgRangeDescription(int damage) const {
    const auto& player = Player::GetInstance();
    if (damageType != DamageType::physical || player.characterClass != CharacterClass::Viking) {
        return std::to_string(GetModifiedDamage(damage, damageType));
    }
    const int low = RoundScaled(player.PhysicalDamageModifier, damage);
    // Scales the rounded low value, not the printed one, to follow the same two rounding steps as
    // GetModifiedDamage; otherwise the current value could fall outside the range.
    const int high = RoundScaled(1 + RunRules::MaxVikingPhysicalDamageBonus, low);
    const int now = GetModifiedDamage(damage, DamageType::physical);
    return std::to_string(low) + "-" + std::to_string(high) + " (current: " + std::to_string(now) +
           ")";
}

std::string PlayerAction::formatDescription(const std::string& text) const {
    // Matches bare digits in braces only, so "{5}" is damage while "{block:5}" is left for its own
    // pattern. The patterns are static so that they are compiled once, not for each card text.
    static const std::regex damage(R"(\{(\d+)\})");
    static const std::regex poison(R"(\{(P|p)oison:(\d+)\})");
    static const std::regex burning(R"(\{(B|b)urning:(\d+)\})");
    static const std::regex weak(R"(\{(W|w)eak:(\d+)\})");
    static const std::regex block(R"(\{block:(\d+)\})");
    static const std::regex heal(R"(\{heal:(\d+)\})");

    const auto& player = Player::GetInstance();
    std::string result = text;
    ReplaceAll(result, "{cards}", std::to_string(player.deck.originalCards.size()));
    ReplaceAll(result, "{missinghp}", std::to_string(player.maxHealth - player.health));
    ReplaceAll(result, "{cardsthisturn}",
               std::to_string(BattleOperations::Current().CardsPlayedThisTurn()));
    ReplaceNumbered(result, damage, 1, [this](int n) { return getModifiedDmgRangeDescription(n); });
    // The number is in group 2 because group 1 captures the upper or lower case first letter;
    // block and heal have no such group and use 1.
    ReplaceNumbered(result, poison, 2, [](int n) { return EffectAmount("Poison", n); });
    ReplaceNumbered(result, burning, 2, [](int n) { return EffectAmount("Burning", n); });
    ReplaceNumbered(result, weak, 2, [](int n) { return EffectAmount("Weak", n); });
    ReplaceNumbered(result, block, 1, [](int n) { return std::to_string(GetModifiedBlock(n)); });
    ReplaceNumbered(result, heal, 1, [](int n) { return std::to_string(GetModifiedHeal(n)); });
    return result;
}

}  // namespace vf
