// The player's side of the save file: the hero, the deck with its library, cards and their rules.
#include "content/HealEffect.h"
#include "content/LoseBlockEffect.h"
#include "content/Player.h"
#include "content/actions/GrowingWeapon.h"
#include "run/save/SaveGraphWriter.h"
#include "run/save/SaveMembers.h"

namespace vf::save {

using format::ClassRecord;
using format::PrimitiveType;
using format::Ref;
using format::Value;

namespace {

// The amount a player effect kind carries, if it carries one.
std::int32_t AmountOf(const PlayerEffect& effect) {
    if (const auto* lose = dynamic_cast<const LoseBlockEffect*>(&effect)) {
        return lose->amount;
    }
    if (const auto* heal = dynamic_cast<const HealEffect*>(&effect)) {
        return heal->amount;
    }
    // Kinds without an amount get 0, so the member is present in the record of every effect. The
    // reader asks for it only for the two kinds above.
    return 0;
}

}  // namespace

// Writes the hero as one record whose lists, deck and modifiers are objects of their own. The
// member names are the ones ReadPlayer looks up, so a name changed here has to change there as
// well. The member types must agree too, for instance Float here with Float there.
Value SaveGraphWriter::WritePlayer(const Player* player) {
    if (player == nullptr) {
        return {};
    }
    if (const Ref* done = Written(player)) {
        return *done;
    }
    const Ref ref = Reserve(player);
    const Player& p = *player;
    // Used for both effect lists, so an effect that stands in each of them is written once and
    // referred to twice.
    auto effect = [this](const std::shared_ptr<PlayerEffect>& e) {
        return WritePlayerEffect(e.get());
    };
    // The buffs member below points at a BuffManager record without members. It has to be there
    // because the reader requires the reference, though it takes nothing from it.
    ClassRecord record{ClassName("Player"), kLibrary, {}};
    record.members = {
        IntMember("health", p.health),
        IntMember("maxHealth", p.maxHealth),
        IntMember("maxEnergy", p.maxEnergy),
        IntMember("level", p.level),
        IntMember("favor", p.favor),
        IntMember("defense", p.defense),
        ObjectMember("deck", "PlayerCards", WritePlayerCards(p.deck)),
        ObjectMember("buffs", "BuffManager",
                     graph_.Add(ClassRecord{ClassName("BuffManager"), kLibrary, {}})),
        IntMember("experience", p.experience),
        IntMember("experienceUntilNextLevel", p.experienceUntilNextLevel),
        IntMember("gold", p.gold),
        IntMember("nextRemoveCardCost", p.nextRemoveCardCost),
        IntMember("characterClass", static_cast<std::int32_t>(p.characterClass)),
        IntMember("characterAvatar", p.characterAvatar),
        IntMember("score", p.score),
        BoolMember("didWin", p.didWin),
        FloatMember("BlockModifier", p.BlockModifier),
        FloatMember("HealingModifier", p.HealingModifier),
        FloatMember("PhysicalDamageModifier", p.PhysicalDamageModifier),
        FloatMember("MagicDamageModifier", p.MagicDamageModifier),
        FloatMember("HealthCostModifier", p.HealthCostModifier),
        ObjectMember("EffectModifiers", "EffectModifiers", WriteEffectModifiers(p)),
        StringArrayMember("worshippedAltarNames", WriteTexts(p.worshippedAltarNames)),
        BoolMember("shouldPutHealthPotionsInShop", p.shouldPutHealthPotionsInShop),
        BoolMember("doesEnergyCarryOver", p.doesEnergyCarryOver),
        BoolMember("healthCostIsAOEDamage", p.healthCostIsAOEDamage),
        IntMember("StartingBlockPerBattle", p.StartingBlockPerBattle),
        IntMember("energyLostFirstTurnEachEncounter", p.energyLostFirstTurnEachEncounter),
        ArrayMember("TurnEndEffects", WriteList(p.TurnEndEffects, effect)),
        ArrayMember("TurnStartEffects", WriteList(p.TurnStartEffects, effect)),
        IntMember("HealthPerLevel", p.HealthPerLevel)};
    Fill(ref, std::move(record));
    return ref;
}

// Splits the modifiers into two arrays filled in the same pass, which keeps name i and factor i
// together. Two entries give two keys and two values, and ReadPlayer refuses a record where the
// counts differ. With no modifiers, both arrays are written empty.
Ref SaveGraphWriter::WriteEffectModifiers(const Player& player) {
    std::vector<std::string> names;
    format::PrimitiveArray factors{PrimitiveType::Single, {}};
    for (const auto& [name, factor] : player.EffectModifiers) {
        names.push_back(name);
        // The array is declared as Single and the reader takes each element out as a float, so the
        // factor must be stored as exactly that type and not as a double.
        factors.values.emplace_back(factor);
    }
    const Ref keys = WriteTexts(names);
    const Ref values = graph_.Add(std::move(factors));
    return graph_.Add(ClassRecord{ClassName("EffectModifiers"),
                                  kLibrary,
                                  {StringArrayMember("keys", keys),
                                   PrimitiveArrayMember("values", PrimitiveType::Single, values)}});
}

// Writes each card list in its own order. The lists are evaluated from left to right, so a card is
// written out by the first list that holds it, and in the later ones only a reference appears.
// Being in the hand-held lists and in the library thus remains one card after loading, not several
// equal ones.
Ref SaveGraphWriter::WritePlayerCards(const PlayerCards& deck) {
    const Ref ref = Reserve(&deck);
    auto card = [this](const std::shared_ptr<PlayerCard>& c) { return WriteCard(c.get()); };
    Fill(ref, ClassRecord{
                  ClassName("PlayerCards"),
                  kLibrary,
                  {ArrayMember("cards", WriteList(deck.cards, card)),
                   ArrayMember("originalCards", WriteList(deck.originalCards, card)),
                   ArrayMember("exhaustCardsUsedThisFight",
                               WriteList(deck.exhaustCardsUsedThisFight, card)),
                   ArrayMember("treasureCards", WriteList(deck.treasureCards, card)),
                   ArrayMember("library", WriteList(deck.Library(), card)),
                   ObjectMember("rng", "Random", WriteRandom(deck.rng)),
                   IntMember("characterClass", static_cast<std::int32_t>(deck.characterClass))}});
    return ref;
}

// Returns an empty value for no card, a reference for a card seen before, and otherwise writes the
// card in full. Equality plays no part: two copies with the same name and numbers are separate
// objects, as only the address counts.
Value SaveGraphWriter::WriteCard(const PlayerCard* card) {
    if (card == nullptr) {
        return {};
    }
    if (const Ref* done = Written(card)) {
        return *done;
    }
    // Reserved before the leavesBehind cards are written, since these call this method again. A
    // card that leaves itself behind finds its own reference and the recursion ends.
    const Ref ref = Reserve(card);
    const PlayerCard& c = *card;
    ClassRecord record{ClassName("PlayerCard"), kLibrary, {}};
    // The base cost and the temporary cost are separate members, so a card whose cost is changed
    // for a while keeps its base cost through a save. The card's name is handed to WriteAction as
    // the key of its rule.
    record.members = {
        TextMember("name", c.name),
        OptionalTextMember("description", c.description),
        IntMember("shopCost", c.shopCost),
        ObjectMember("action", "PlayerAction", WriteAction(c.action.get(), c.name)),
        IntMember("_energyCost", c.baseEnergyCost()),
        IntMember("tempEnergyCost", c.tempEnergyCost),
        BoolMember("usesAllEnergy", c.usesAllEnergy),
        IntMember("healthCost", c.healthCost),
        TextMember("artName", c.artName),
        OptionalTextMember("buyableTileName", c.buyableTileName),
        BoolMember("untargeted", c.untargeted),
        BoolMember("isBow", c.isBow),
        BoolMember("consumable", c.consumable),
        BoolMember("exhaust", c.exhaust),
        BoolMember("removable", c.removable),
        ObjectMember("leavesBehindCard", "PlayerCard", WriteCard(c.leavesBehindCard.get())),
        ObjectMember("leavesBehindFourCards", "PlayerCard",
                     WriteCard(c.leavesBehindFourCards.get())),
        TextMember("audioClip", c.audioClip)};
    Fill(ref, std::move(record));
    return ref;
}

// A card's rule is shared by every copy of the card and holds no state of its own, so it is
// written as a reference to the rule of the library card of that name. The growing weapons are
// the exception: their damage grows per copy, so their numbers are written too.
Value SaveGraphWriter::WriteAction(const PlayerAction* action, const std::string& cardName) {
    if (action == nullptr) {
        return {};
    }
    // Several copies of a card that share a rule all refer to one object. Its routine is the name
    // of the card that reached it first, and a library card of that name must exist with an
    // action, or ReadAction fails.
    if (const Ref* done = Written(action)) {
        return *done;
    }
    const Ref ref = Reserve(action);
    // Starts as a plain PlayerAction and is renamed below for the two growing kinds. ReadAction
    // recognizes them by exactly these class names. Another action with numbers of its own needs a
    // branch here and a matching one there.
    ClassRecord record{ClassName("PlayerAction"), kLibrary, {}};
    record.members = {TextMember("routine", cardName),
                      IntMember("damageType", static_cast<std::int32_t>(action->damageType))};
    if (const auto* weapon = dynamic_cast<const GrowingWeapon*>(action)) {
        record.name = ClassName("GrowingWeapon");
        record.members.push_back(IntMember("damage", weapon->damage));
        record.members.push_back(IntMember("damageIncrease", weapon->damageIncrease));
    } else if (const auto* shared = dynamic_cast<const GrowingWeaponAllCopiesPerCombat*>(action)) {
        record.name = ClassName("GrowingWeaponAllCopiesPerCombat");
        record.members.push_back(IntMember("startingDamage", shared->startingDamage));
        record.members.push_back(IntMember("currentDamage", shared->currentDamage));
        record.members.push_back(IntMember("damageIncrease", shared->damageIncrease));
        record.members.push_back(TextMember("cardName", shared->cardName));
    }
    Fill(ref, std::move(record));
    return ref;
}

// A player effect is written by its name, which finds its rule again, and the amount it
// carries.
Value SaveGraphWriter::WritePlayerEffect(const PlayerEffect* effect) {
    if (effect == nullptr) {
        return {};
    }
    if (const Ref* done = Written(effect)) {
        return *done;
    }
    // No member of an effect leads to another record, so reserving guards against no loop here. It
    // enters the effect in written_, which is what lets a second list refer to it.
    const Ref ref = Reserve(effect);
    Fill(ref,
         ClassRecord{ClassName("PlayerEffect"),
                     kLibrary,
                     {TextMember("name", effect->name), IntMember("amount", AmountOf(*effect))}});
    return ref;
}

}  // namespace vf::save
