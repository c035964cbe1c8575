// The player's side of a save file read back: the hero, the deck, cards and their rules.
#include <algorithm>

#include "content/DiscardEffect.h"
#include "content/HealEffect.h"
#include "content/LoseBlockEffect.h"
#include "content/Player.h"
#include "content/actions/GrowingWeapon.h"
#include "format/FormatError.h"
#include "run/save/SaveGraphReader.h"
#include "run/save/SaveMembers.h"

namespace vf::save {

using format::PrimitiveType;
using format::Ref;

namespace {

// Both the hero and the deck store a class number, and both pass through this check before the
// cast to CharacterClass. The accepted range is 0 up to but not including CharacterClassCount, so
// -1 fails and so does CharacterClassCount itself. The bad number goes into the error text.
std::int32_t CheckedClass(const RecordView& view) {
    const std::int32_t value = view.Int("characterClass");
    if (value < 0 || value >= CharacterClassCount) {
        view.Fail("characterClass", "no such class " + std::to_string(value));
    }
    return value;
}

}  // namespace

// Fills a default-constructed Player in place, member by member. The record is remembered before
// its members are read, so a later reference to the same object yields this player, even if it is
// still half filled.
std::shared_ptr<Player> SaveGraphReader::ReadPlayer(Ref ref) {
    const RecordView view(graph_, ref, "Player");
    // Made casts from shared_ptr<void> without checking the type. The view, which is given the
    // expected kind, is therefore built before the lookup here and in the other methods that use
    // Made.
    if (auto done = Made<Player>(ref)) {
        return done;
    }
    auto player = std::make_shared<Player>();
    Remember(ref, player);
    // A fresh deck's library holds every card rule the saved cards refer to.
    routines_ = player->deck.Library();
    Player& p = *player;
    p.health = view.Int("health");
    p.maxHealth = view.Int("maxHealth");
    p.maxEnergy = view.Int("maxEnergy");
    p.level = view.Int("level");
    p.favor = view.Int("favor");
    p.defense = view.Int("defense");
    ReadPlayerCards(view.Required("deck"), p.deck);
    // No member of the buffs record is read, and the writer gives it none. The reference itself is
    // still required.
    RecordView(graph_, view.Required("buffs"), "BuffManager");
    p.experience = view.Int("experience");
    p.experienceUntilNextLevel = view.Int("experienceUntilNextLevel");
    p.gold = view.Int("gold");
    p.nextRemoveCardCost = view.Int("nextRemoveCardCost");
    p.characterClass = static_cast<CharacterClass>(CheckedClass(view));
    p.characterAvatar = view.Int("characterAvatar");
    p.score = view.Int("score");
    p.didWin = view.Bool("didWin");
    p.BlockModifier = view.Float("BlockModifier");
    p.HealingModifier = view.Float("HealingModifier");
    p.PhysicalDamageModifier = view.Float("PhysicalDamageModifier");
    p.MagicDamageModifier = view.Float("MagicDamageModifier");
    p.HealthCostModifier = view.Float("HealthCostModifier");
    // The modifiers are saved as two parallel arrays, where keys[i] belongs to values[i]. The
    // lengths are compared first because the loop indexes both with one counter: three names with
    // two factors would read past the end of the factors. If a name occurs twice, the later factor
    // wins.
    const RecordView modifiers(graph_, view.Required("EffectModifiers"), "EffectModifiers");
    const auto names = modifiers.Texts("keys");
    const auto& factors = modifiers.Primitives("values", PrimitiveType::Single);
    if (names.size() != factors.values.size()) {
        modifiers.Fail("values", "not as many factors as effect names");
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        p.EffectModifiers[names[i]] = std::get<float>(factors.values[i]);
    }
    p.worshippedAltarNames = view.Texts("worshippedAltarNames");
    p.shouldPutHealthPotionsInShop = view.Bool("shouldPutHealthPotionsInShop");
    p.doesEnergyCarryOver = view.Bool("doesEnergyCarryOver");
    p.healthCostIsAOEDamage = view.Bool("healthCostIsAOEDamage");
    p.StartingBlockPerBattle = view.Int("StartingBlockPerBattle");
    p.energyLostFirstTurnEachEncounter = view.Int("energyLostFirstTurnEachEncounter");
    p.TurnEndEffects = ReadPlayerEffects(view, "TurnEndEffects");
    p.TurnStartEffects = ReadPlayerEffects(view, "TurnStartEffects");
    p.HealthPerLevel = view.Int("HealthPerLevel");
    return player;
}

// Fills the deck that already sits inside the player. A card that occurs in several lists is made
// by the first list that reaches it, and the others get the same pointer, so a change to the card
// shows in all of them.
void SaveGraphReader::ReadPlayerCards(Ref ref, PlayerCards& deck) {
    const RecordView view(graph_, ref, "PlayerCards");
    deck.cards = ReadCards(view, "cards");
    deck.originalCards = ReadCards(view, "originalCards");
    deck.exhaustCardsUsedThisFight = ReadCards(view, "exhaustCardsUsedThisFight");
    deck.treasureCards = ReadCards(view, "treasureCards");
    // The saved library cards are read in full before the deck's library is restored. Their rules
    // come from routines_, not from the library being replaced.
    deck.RestoreLibrary(ReadCards(view, "library"));
    deck.rng.SetState(ReadRandom(view.Required("rng")));
    deck.characterClass = static_cast<CharacterClass>(CheckedClass(view));
}

// Keeps the order of the saved array. An object referred to twice gives the same pointer twice,
// and an empty array gives an empty list.
std::vector<std::shared_ptr<PlayerCard>> SaveGraphReader::ReadCards(const RecordView& view,
                                                                    const char* member) {
    std::vector<std::shared_ptr<PlayerCard>> cards;
    for (const format::Value& card : view.Elements(member)) {
        cards.push_back(ReadCard(ElementRef(card, member)));
    }
    return cards;
}

// Reads a card once and returns the same record for later references. Cards can refer to other
// cards through the two leavesBehind members, so this method calls itself.
std::shared_ptr<PlayerCard> SaveGraphReader::ReadCard(Ref ref) {
    const RecordView view(graph_, ref, "PlayerCard");
    if (auto done = Made<PlayerCard>(ref)) {
        return done;
    }
    // Cards already made return above and do not count. If A leaves B and B leaves C, the depth is
    // 3 while C is read and drops by one as each call ends, also when an exception passes through.
    const Nesting nesting(depth_);
    // The action has to be read first because the card's constructor takes it. A card saved
    // without one keeps a null action.
    std::shared_ptr<PlayerAction> action;
    if (auto saved = view.Object("action")) {
        action = ReadAction(*saved);
    }
    auto card = std::make_shared<PlayerCard>(
        view.Text("name"), view.Int("shopCost"), view.Text("artName"),
        view.OptionalText("buyableTileName"), view.Int("_energyCost"), std::move(action));
    // Must come before the leavesBehind members are read. A card that leaves itself behind then
    // finds this record in Made instead of being read again without end.
    Remember(ref, card);
    card->description = view.OptionalText("description");
    card->tempEnergyCost = view.Int("tempEnergyCost");
    card->usesAllEnergy = view.Bool("usesAllEnergy");
    card->healthCost = view.Int("healthCost");
    card->untargeted = view.Bool("untargeted");
    card->isBow = view.Bool("isBow");
    card->consumable = view.Bool("consumable");
    card->exhaust = view.Bool("exhaust");
    card->removable = view.Bool("removable");
    if (auto left = view.Object("leavesBehindCard")) {
        card->leavesBehindCard = ReadCard(*left);
    }
    if (auto left = view.Object("leavesBehindFourCards")) {
        card->leavesBehindFourCards = ReadCard(*left);
    }
    card->audioClip = view.Text("audioClip");
    return card;
}

// Picks the expected kind from the record's own class name, then rebuilds the rule from the
// library card that the routine member names. If the object is not a class record or has another
// name, kind stays PlayerAction and the view is built with that.
std::shared_ptr<PlayerAction> SaveGraphReader::ReadAction(Ref ref) {
    const auto* record = std::get_if<format::ClassRecord>(&graph_.At(ref));
    const char* kind = "PlayerAction";
    for (const char* grown : {"GrowingWeapon", "GrowingWeaponAllCopiesPerCombat"}) {
        if (record != nullptr && record->name == ClassName(grown)) {
            kind = grown;
        }
    }
    const RecordView view(graph_, ref, kind);
    if (auto done = Made<PlayerAction>(ref)) {
        return done;
    }
    const std::string routine = view.Text("routine");
    const auto master = std::find_if(routines_.begin(), routines_.end(),
                                     [&](const auto& card) { return card->name == routine; });
    // A library card that has no action is as useless here as a missing card, so both end in the
    // same error.
    if (master == routines_.end() || !(*master)->action) {
        view.Fail("routine", "no card rule named " + routine);
    }
    auto action = (*master)->action->ActionForCopy((*master)->action);
    // The type of the rule found decides which numbers are read, not the kind of the record. For a
    // rule of another type, a record saved as one of the growing kinds is refused in the last
    // branch, so its numbers are not silently dropped. That branch compares through std::string
    // because two plain char pointers would compare addresses.
    if (auto* weapon = dynamic_cast<GrowingWeapon*>(action.get())) {
        weapon->damage = view.Int("damage");
        weapon->damageIncrease = view.Int("damageIncrease");
    } else if (auto* shared = dynamic_cast<GrowingWeaponAllCopiesPerCombat*>(action.get())) {
        shared->startingDamage = view.Int("startingDamage");
        shared->currentDamage = view.Int("currentDamage");
        shared->damageIncrease = view.Int("damageIncrease");
        shared->cardName = view.Text("cardName");
    } else if (kind != std::string("PlayerAction")) {
        view.Fail("routine", "the rule of " + routine + " is not a growing weapon");
    }
    Remember(ref, action);
    return action;
}

std::vector<std::shared_ptr<PlayerEffect>> SaveGraphReader::ReadPlayerEffects(
    const RecordView& view, const char* member) {
    std::vector<std::shared_ptr<PlayerEffect>> effects;
    for (const format::Value& effect : view.Elements(member)) {
        effects.push_back(ReadPlayerEffect(ElementRef(effect, member)));
    }
    return effects;
}

// Player effects are found again by name; the amount goes back into the kinds that carry one.
std::shared_ptr<PlayerEffect> SaveGraphReader::ReadPlayerEffect(Ref ref) {
    // An effect listed under both TurnEndEffects and TurnStartEffects comes back as one object.
    const RecordView view(graph_, ref, "PlayerEffect");
    if (auto done = Made<PlayerEffect>(ref)) {
        return done;
    }
    const std::string name = view.Text("name");
    std::shared_ptr<PlayerEffect> effect;
    // The names are taken from throwaway effects, so the text is defined only in the effect
    // classes. The 0 merely satisfies the constructor, and the saved amount goes into the effect
    // made below. A new kind of effect needs a branch here, and one in AmountOf if it carries an
    // amount.
    if (name == LoseBlockEffect(0).name) {
        effect = std::make_shared<LoseBlockEffect>(view.Int("amount"));
    } else if (name == HealEffect(0).name) {
        effect = std::make_shared<HealEffect>(view.Int("amount"));
    } else if (name == DiscardEffect().name) {
        effect = std::make_shared<DiscardEffect>();
    } else {
        view.Fail("name", "no player effect named " + name);
    }
    Remember(ref, effect);
    return effect;
}

}  // namespace vf::save
