/*
 * Builds the card library: FillCardTable works through one long table, and each Row call makes a
 * card kind for the given deck from its costs, flags, action, art, shop tile and sound. The
 * helpers above it build the actions, so that a row stays on one line. Variable cards receive a
 * text and a function from CardAmounts; the function is only handed over here and not called while
 * the table is filled. Order matters in two places: the left-behind cards are created before the
 * rows that point to them, and Mitosis before the action that refers to it.
 */
#include "content/CardTable.h"

#include "content/CardAmounts.h"
#include "content/CardTableRows.h"
#include "content/DiscardEffect.h"
#include "content/Fatigue.h"
#include "content/HealEffect.h"
#include "content/PlayerCardNames.h"
#include "content/actions/ApplyEffect.h"
#include "content/actions/AreaAttack.h"
#include "content/actions/Attack.h"
#include "content/actions/Gains.h"
#include "content/actions/GrowingWeapon.h"
#include "content/actions/PlayerMultiAction.h"
#include "content/actions/TurnActions.h"

namespace vf {

namespace {

namespace Name = PlayerCardNames;
using namespace CardAmounts;
// Short names for the damage types, so that the action column stays narrow. The rows name the type
// for every attack, and the helpers supply no default.
constexpr DamageType physical = DamageType::physical;
constexpr DamageType magic = DamageType::magic;
// In the table every Hidden row has price 0, while every Found row has a price above 0 and a tile
// name. Moving a card from one pool to the other therefore means changing those columns as well.
constexpr Pool Hidden = Pool::Hidden;
constexpr Pool Found = Pool::Discoverable;
// The shop tile of a card that is never for sale (some class cards carry an empty name instead).
constexpr std::nullopt_t NoTile = std::nullopt;

// The texts of the variable cards and the other written texts, by the table's references.
constexpr const char* A1 = "Spend all your block to deal that much damage to all enemies";
// HalfHealth rounds down, so 25 health gives an amount of 12.
constexpr const char* A2 = "Deal damage equal to half of your current health";
// The doubling comes from gaining the current block once more: with 9 block CurrentBlock returns
// 9, which makes 18.
constexpr const char* A3 = "Double your current block";
constexpr const char* A4 = "Deals physical damage equal to your current block";
constexpr const char* A5 = "Deals 1 point of damage for each card in your deck ({cards})";
// The 7 is typed here and again in GrappleDamage, so a change has to be made in both. Unmodified,
// 3 energy left gives 21.
constexpr const char* A6 = "Spend all energy. Deals {7} damage per energy spent";
// The 3 repeats the base number in PsychicBlastDamage. Unmodified, 4 energy left gives 12.
constexpr const char* A7 = "Spend all energy. Deals {3} damage to all enemies per energy spent";
// The 4 has no braces, and HelmOfWitBlock likewise uses a plain 4 that does not pass through
// GetModifiedBlock.
constexpr const char* A8 = "Gain 4 block for each card you've played this turn ({cardsthisturn})";
// Uses CardsInDeck just as A5 does, so a change to that function alters the damage of one card and
// the block of the other.
constexpr const char* A9 = "Gain 1 block for each card in your deck ({cards})";
// The amount is 0 at full health and 38 at 12 of 50.
constexpr const char* A10 = "Deal damage equal to your missing health ({missinghp})";
// The 3 repeats the base number in JustificationHeal. With no monster burning the product is 0.
constexpr const char* A11 = "Heal {heal:3} for each burning monster";
constexpr const char* A12 = "Heal {heal:1} for each card in your deck ({cards})";
// AngryMobDamage holds the same 6. Unmodified, 4 enemies give 24, and the amount shrinks as
// enemies leave the battle.
constexpr const char* A13 = "Deal {6} physical damage for each enemy on screen";
constexpr const char* A14 = "Gain {block:4} block for each enemy on screen";
// EnemiesInBottomRow counts row 1, which is the bottom row. An empty bottom row gives 0 energy.
constexpr const char* A15 = "Gain 1 energy for each enemy in the bottom row";
// The amount comes from MissingHealth: at 12 of 50 health it is 38, the exact gap to the maximum.
constexpr const char* A16 = "Heal completely";
constexpr const char* A17 = "Heal {heal:2} for each enemy on screen";
// The T texts are written by hand and repeat numbers from their rows, here 3 Poison and 1 Weak
// from Contagion. Nothing in this table ties the two together, so both have to be edited.
constexpr const char* T1 = "Applies {poison:3} Poison and {weak:1} Weak to all enemies";
constexpr const char* T2 = "Stuns a single target. Deals {10} magic damage to all enemies";
constexpr const char* T3 = "Applies 1 Stun and {poison:6} Poison to all enemies";
// The 6 and the 2 are the damage and the refund that the DragonsRage row passes to
// RefundingAttack.
constexpr const char* T4 = "Deals {6} physical damage. Refunds 2 energy when killing an enemy";
constexpr const char* T5 = "Applies a random negative effect to an enemy";
// Ends in "and" with a trailing space because T6b carries the sentence on. The bottom row comes
// first here, as it does in the numbers given to RowAttack.
constexpr const char* T6a = "Deals {8} physical damage to the bottom row and ";
constexpr const char* T6b = "{4} to the top row";
constexpr const char* T7a = "Deals {12} physical damage to the top row";
constexpr const char* T7b = "";
constexpr const char* T8 = "Applies 1 Stun and 2 Weak to an enemy";
constexpr const char* T9 =
    "One card out of your hand randomly discards itself at the start of each turn";
// The 1 is the magnitude given to HealEffect in the Investment row.
constexpr const char* T10 = "Heal 1 hp at the end of each turn";
// The D texts are for rows that pass no action. They are written straight into the card's
// description once Row has returned.
constexpr const char* D1 = "A useless burn card";
constexpr const char* D2 = "An acid burn from too-frequent use of poison.";
constexpr const char* D3 = "A cursed imp that must be played to be destroyed";
// What the left-behind cards say when inspected in the hand.
constexpr const char* WoundText = "A painful wound. Play it to be rid of it";
constexpr const char* AshesText = "Cold ashes clogging your hand. Play it to clear it away";

// Returns the base pointer so that unlike action kinds fit the same Row parameter. Kind must
// derive from PlayerAction, or the return does not compile. The arguments go on to the constructor
// of Kind unchanged, so each row follows that constructor's own order of numbers and types.
template <class Kind, class... Args>
std::shared_ptr<PlayerAction> New(Args&&... args) {
    return std::make_shared<Kind>(std::forward<Args>(args)...);
}

// The effect is chosen by its name as text, which the compiler cannot check: a misspelt "Poison"
// would still build. The magnitude is the strength, so Single("Poison", 10) applies 10 Poison to
// one target.
std::shared_ptr<PlayerAction> Single(const char* effect, int magnitude) {
    return New<ApplySingleTargetEffect>(BaseEffect(effect, magnitude));
}

// The counterpart of Single for all enemies. The names must be spelled the same way in both, since
// MultiplyEffect is also given its effect by name.
std::shared_ptr<PlayerAction> All(const char* effect, int magnitude) {
    return New<ApplyAOEEffect>(BaseEffect(effect, magnitude));
}

// Joins two actions into one, in the order given, so that a card can have two results while Row
// still receives a single action. The pointers are taken by value and moved, since the rows pass
// freshly made actions.
std::shared_ptr<PlayerAction> Multi(std::shared_ptr<PlayerAction> first,
                                    std::shared_ptr<PlayerAction> second,
                                    std::optional<std::string> text = std::nullopt) {
    auto multi = std::make_shared<PlayerMultiAction>(
        std::vector<std::shared_ptr<PlayerAction>>{std::move(first), std::move(second)});
    // Without a text this stores nullopt, which means no override at all and is not the same as an
    // empty text. Rows pass one where a single hand-written sentence covers both actions.
    multi->overrideDescription = std::move(text);
    return multi;
}

// Makes the attack with make_shared instead of New because New would return it as a plain
// PlayerAction, and the refund is set on the PlayerAttack afterwards.
std::shared_ptr<PlayerAction> RefundingAttack(int damage, DamageType type, int refund,
                                              const char* text) {
    auto attack = std::make_shared<PlayerAttack>(damage, type, text);
    attack->energyGainOnKill = refund;
    return attack;
}

}  // namespace

// Each call makes new cards and new actions, so two decks filled one after the other share no
// action object made here. An action that changes during play therefore changes for one library
// only.
void FillCardTable(PlayerCards& deck) {
    CardTableRows t(deck);
    // LeftBehind is given no deck, so this card and the ashes are not rows of the table. They are
    // reached through the pointers that SpookySword and LightningRod receive below.
    const auto wound =
        CardTableRows::LeftBehind(Name::Wound, 0, "UC", 5, "BlackHole", "Prick", WoundText);
    const auto ashes =
        CardTableRows::LeftBehind(Name::Ashes, 1, "UC", 0, "Ashes", "Prick", AshesText);

    // clang-format off
    //    Name                  °        E   $     Flags   HP   Action and numbers                                            Art                   Shop tile                        Sound
    t.Row(Name::Flask,          Hidden,  2,  0,    "UE",   0,   New<PlayerHeal>(4),                                           "Flask",              NoTile,                          "Potion");
    t.Row(Name::Shield,         Hidden,  2,  0,    "U",    0,   New<PlayerDefend>(6),                                         "Shield",             NoTile,                          "Shield");
    t.Row(Name::Sword,          Hidden,  2,  0,    "-",    0,   New<PlayerAttack>(8, physical),                               "LongSword",          NoTile,                          "Sword");
    // Name::Fatigue is the card's name, while the Fatigue in the action column is the action type.
    // The Name prefix keeps them apart, and FocusStrength below needs it for the same reason.
    t.Row(Name::Fatigue,        Hidden,  1,  0,    "UEN",  0,   New<Fatigue>(1),                                              "Fatigue",            NoTile,                          "Magic Fire");
    t.Row(Name::PolishArmor,    Hidden,  0,  0,    "UE",   0,   New<PlayerDefend>(8),                                         "PolishArmor",        "",                              "Shield");
    t.Row(Name::FuryStrike,     Hidden,  0,  0,    "U",    3,   New<AOEAttack>(5, physical),                                  "BerserkerStrike",    "",                              "Axe");
    t.Row(Name::MagicMissile,   Hidden,  2,  0,    "-",    0,   New<PlayerAttack>(8, magic),                                  "MagicMissile",       "",                              "Fireball");
    // A single action covers both halves of this card, so Multi is not needed. The first 4 is the
    // damage and the last 4 the healing.
    t.Row(Name::RadiantLight,   Hidden,  2,  0,    "U",    0,   New<AOEAttackAndPlayerHeal>(4, magic, 4),                     "RadiantLight",       "",                              "Fireball");
    t.Row(Name::Prophesy,       Hidden,  1,  0,    "E",    0,   Single("Stun", 1),                                            "Prophesy",           "",                              "Grunt");
    t.Row(Name::UncannySkill,   Hidden,  0,  0,    "UE",   0,   New<NextCardCostsAction>(0),                                  "SleightOfHand",      "",                              "");
    // Relies on the default of GainEnergyAction for its amount. Sacrifice passes its own 3, so
    // changing that default would affect only this row of the table.
    t.Row(Name::Wander,         Hidden,  0,  0,    "UE",   0,   New<GainEnergyAction>(),                                      "Wander",             "",                              "Perk Up");
    t.Row(Name::ImposeTax,      Hidden,  1,  0,    "UE",   0,   New<TaxMonstersAction>(10),                                   "ImposeTax",          "",                              "Small Coins");
    t.Row(Name::TwigBarrage,    Found,   2,  60,   "-",    0,   New<NumCardAttack>(3, physical),                              "TwigBarrage",        "_TwigBarrage",                  "Wood");
    t.Row(Name::Fireball,       Found,   3,  35,   "U",    0,   New<AOEAttack>(10, magic),                                    "Fireball",           "_Fireball",                     "Fireball");
    t.Row(Name::RedGem,         Found,   1,  25,   "U",    0,   New<AOEAttack>(3, magic),                                     "RedGem",             "_RedGem",                       "Fireball");
    t.Row(Name::HealthPotion,   Found,   2,  15,   "UC",   0,   New<PlayerHeal>(20),                                          "HealthPotion",       "_HealthPotion",                 "Potion");
    t.Row(Name::Canteen,        Found,   3,  25,   "UE",   0,   New<PlayerHeal>(8),                                           "Flask2",             "_Canteen",                      "Potion");
    t.Row(Name::Buckler,        Found,   1,  25,   "U",    0,   New<PlayerDefend>(3),                                         "Buckler",            "_Buckler",                      "Shield");
    t.Row(Name::TowerShield,    Found,   3,  20,   "U",    0,   New<PlayerDefend>(12),                                        "SquareShield",       "_TowerShield",                  "Shield");
    t.Row(Name::BlockPotion,    Found,   2,  25,   "UC",   5,   New<PlayerDefend>(25),                                        "BlockPotion",        "_BlockPotion",                  "Potion");
    t.Row(Name::Dagger,         Found,   1,  20,   "-",    0,   New<PlayerAttack>(4, physical),                               "Dagger",             "_Dagger",                       "Sword");
    // The letter B appears on the rows of the bows, from this one to GoldenBow, and on no others.
    t.Row(Name::LongBow,        Found,   3,  15,   "B",    0,   New<PlayerAttack>(15, physical),                              "LongBow",            "_Longbow",                      "Bow");
    // Row gives back the card it has just made, so a field without a column can be set at the end
    // of the line. Here that is the wound left behind.
    t.Row(Name::SpookySword,    Found,   3,  30,   "-",    0,   New<PlayerAttack>(18, physical),                              "GhostlyGreatsword",  "_SpookySword",                  "Sword")->leavesBehindCard = wound;
    // The action must ask SpendAllBlock for its amount once per play, because the call itself
    // empties the block and asking again would give 0.
    t.Row(Name::Cleave,         Found,   2,  30,   "UE",   0,   New<VariableAOEAttack>(A1, physical, SpendAllBlock),          "Cleave",             "_Cleave",                       "Axe");
    // The amount is worked out before the 5 in the HP column is paid: at 40 health it is 20, where
    // 35 would give 17.
    t.Row(Name::Headbutt,       Found,   2,  40,   "E",    5,   New<VariablePlayerAttack>(A2, physical, HalfHealth),          "Headbutt",           "_Headbutt",                     "Grunt");
    t.Row(Name::Metallicize,    Found,   2,  30,   "U",    0,   New<VariablePlayerDefend>(A3, CurrentBlock),                  "Metallicize",        "oryx_16bit_fantasy_items_100",  "Shield");
    t.Row(Name::PoisonCup,      Found,   3,  35,   "-",    0,   Single("Poison", 10),                                         "PoisonFlask",        "oryx_16bit_fantasy_items_10",   "Throw Potion");
    t.Row(Name::PoisonDagger,   Found,   1,  25,   "-",    0,   Multi(New<PlayerAttack>(3, physical), Single("Poison", 3)),   "PoisonDagger",       "dagger_dipped_in_poison",       "Sword");
    t.Row(Name::Morningstar,    Found,   3,  35,   "-",    0,   Multi(New<PlayerAttack>(10, physical), Single("Weak", 2)),    "Morningstar",        "oryx_16bit_fantasy_items_159",  "Club");
    t.Row(Name::RingofFear,     Found,   1,  70,   "-",    0,   Multi(New<PlayerAttack>(2, magic), Single("Weak", 1)),        "WeakRing",           "_WeakRing",                     "Summon");
    t.Row(Name::IceBow,         Found,   3,  20,   "B",    0,   New<PlayerAttack>(15, magic),                                 "IceBow",             "_IceBow",                       "Ice Magic");
    t.Row(Name::GamblingRing,   Found,   1,  50,   "UE",   0,   New<ReshuffleDeckAction>(),                                   "Gamble",             "_GambleDice",                   "Shuffle");
    // Shares CurrentBlock with Metallicize. The function only reads the block, so unlike Cleave
    // this card leaves it in place.
    t.Row(Name::Crossbow,       Found,   2,  45,   "B",    0,   New<VariablePlayerAttack>(A4, physical, CurrentBlock),        "Crossbow",           "_Crossbow",                     "Crossbow");
    t.Row(Name::Bloodlust,      Found,   3,  55,   "-",    0,   Multi(New<PlayerAttack>(10, physical), New<PlayerHeal>(4)),   "VampiricBlade",      "_Vampiric",                     "Vampiric");
    t.Row(Name::Dictionary,     Found,   3,  35,   "-",    0,   New<VariablePlayerAttack>(A5, physical, CardsInDeck),         "DictionaryBash",     "_Dictionary",                   "Thud");
    t.Row(Name::Torch,          Found,   1,  55,   "-",    0,   Single("Burning", 1),                                         "Torch",              "_Torch",                        "Magic Fire");
    t.Row(Name::BurningHeart,   Found,   0,  80,   "UE",   5,   All("Burning", 1),                                            "BrokenHeart",        "_BrokenHeart",                  "");
    // The letter X is found on this row and the next, the two whose texts spend all energy, and
    // both have 0 in the energy column. GrappleDamage has to run before the energy is taken, or it
    // would multiply by 0.
    t.Row(Name::Grapple,        Found,   0,  40,   "XE",   0,   New<VariablePlayerAttack>(A6, physical, GrappleDamage),       "Grapple",            "_Grapple",                      "Bar Fight");
    t.Row(Name::PsychicBlast,   Found,   0,  50,   "XUE",  0,   New<VariableAOEAttack>(A7, magic, PsychicBlastDamage),        "ManaSurge",          "_ManaSurge",                    "Electric Magic");
    // Both halves reach all enemies. Their 3 and 1 appear again in T1, which replaces the separate
    // descriptions.
    t.Row(Name::Contagion,      Found,   3,  50,   "UE",   0,   Multi(All("Poison", 3), All("Weak", 1), T1),                  "Contagion",          "_Contagion",                    "Vampiric");
    // Mixes the two reaches: the Stun goes to one target through Single, while the 10 magic damage
    // goes to all enemies. T2 spells out that difference.
    t.Row(Name::FrostScroll,    Found,   2,  45,   "C",    0,   Multi(Single("Stun", 1), New<AOEAttack>(10, magic), T2),      "TatteredPaper",      "_TatteredPaper2",               "Avalanche");
    t.Row(Name::AtlasBlade,     Found,   5,  65,   "E",    0,   New<PlayerAttack>(40, physical),                              "AtlasCleaver",       "_AtlasCleaver",                 "AtlasCleaver");
    t.Row(Name::RedMushroom,    Found,   3,  12,   "UC",   0,   Multi(All("Stun", 1), All("Poison", 6), T3),                  "Red Mushroom",       "_RedMushroom",                  "Mushroom");
    t.Row(Name::IceMace,        Found,   2,  35,   "C",    0,   New<PlayerAttack>(25, magic),                                 "IceMace",            "_IceMace",                      "IceMace");
    t.Row(Name::HelmofWit,      Found,   2,  30,   "U",    0,   New<VariablePlayerDefend>(A8, HelmOfWitBlock),                "HelmOfWit",          "_HelmOfWit",                    "MagicHelm");
    t.Row(Name::IronTome,       Found,   3,  25,   "U",    0,   New<VariablePlayerDefend>(A9, CardsInDeck),                   "TomeOfIron",         "_TomeOfIron",                   "MagicTome");
    t.Row(Name::FireShield,     Found,   3,  40,   "-",    0,   Multi(New<PlayerAttack>(8, magic), New<PlayerDefend>(8)),     "RedShield",          "_RedShield",                    "FiryShield");
    t.Row(Name::Sacrifice,      Found,   0,  60,   "UE",   5,   New<GainEnergyAction>(3),                                     "RedEyedSkull",       "_RedEyedSkull",                 "Skull");
    t.Row(Name::DispelMagic,    Found,   2,  50,   "UE",   0,   New<ConsumeEffects>(),                                        "AntiMagicCharm",     "_AntiMagicCharm",               "AntiMagic");
    // The 2 is a factor and not an amount added: 6 Poison becomes 12. Enflame does the same for
    // Burning.
    t.Row(Name::PlagueAmulet,   Found,   2,  30,   "U",    0,   New<MultiplyEffect>("Poison", 2),                             "PlagueAmulet",       "_PlagueAmulet",                 "AntiMagic");
    t.Row(Name::Nightfall,      Found,   2,  35,   "-",    0,   Multi(New<PlayerDefend>(6), Single("Poison", 3)),             "NightfallCloak",     "_NightfallCloak",               "NightfallCloak");
    t.Row(Name::Horcrux,        Found,   2,  75,   "E",    2,   New<GrowingWeapon>(2, 4, magic),                              "Horcrux",            "_Horcrux",                      "Horcrux");
    // The refund of 2 equals the card's cost of 2, so a kill makes it free. Changing either number
    // alone breaks that balance.
    t.Row(Name::DragonsRage,    Found,   2,  45,   "-",    0,   RefundingAttack(6, physical, 2, T4),                          "DragonsRage",        "_DragonsRage",                  "DragonsRage");
    // Works on health before the card's own 3 in the HP column is paid, so at full health the
    // amount is 0 and not 3.
    t.Row(Name::Berserk,        Found,   1,  50,   "-",    3,   New<VariablePlayerAttack>(A10, physical, MissingHealth),      "Berserk",            "_Berserk",                      "Axe");
    t.Row(Name::FocusStrength,  Found,   2,  80,   "UE",   0,   New<FocusStrength>(2),                                        "FocusStrength",      "_FocusStrength",                "Medium Magic");
    t.Row(Name::LuckyNecklace,  Found,   0,  30,   "UE",   0,   New<PlayerHeal>(2),                                           "LuckyNecklace",      "_LuckyNecklace",                "Potion");
    t.Row(Name::Justification,  Found,   1,  45,   "UE",   0,   New<VariablePlayerHeal>(A11, JustificationHeal),              "Justification",      "_Justification",                "Potion");
    t.Row(Name::Confusion,      Found,   1,  25,   "-",    0,   New<ApplyRandomSingleTargetEffect>(T5, 1),                    "Confusion",          "_Confusion",                    "Perk Up");
    t.Row(Name::BookofLife,     Found,   2,  35,   "UC",   0,   New<VariablePlayerHeal>(A12, BookOfLifeHeal),                 "BookOfLife",         "_BookOfLife",                   "Potion");
    // The numbers go bottom row first and top row second, in the order of T6a and T6b: 8 below and
    // 4 above.
    t.Row(Name::BarrelRoll,     Found,   2,  75,   "U",    0,   New<RowAttack>(T6a, T6b, physical, 8, 4),                     "BarrelRoll",         "_BarrelRoll",                   "Thud");
    // The same action with 0 for the bottom row and 12 for the top, which is why T7a speaks of the
    // top row alone.
    t.Row(Name::CompoundBow,    Found,   3,  15,   "UB",   0,   New<RowAttack>(T7a, T7b, physical, 0, 12),                    "CompoundBow",        "_CompoundBow",                  "Bow");
    t.Row(Name::AngryMob,       Found,   3,  50,   "-",    0,   New<VariablePlayerAttack>(A13, physical, AngryMobDamage),     "AngryMob",           "_AngryMob",                     "Medium Bash");
    t.Row(Name::RoyalGuard,     Found,   3,  50,   "U",    0,   New<VariablePlayerDefend>(A14, RoyalGuardBlock),              "RoyalGuard",         "oryx_16bit_fantasy_items_278",  "Shield");
    // Costs 1 energy and returns one per enemy in the bottom row: three enemies there leave a net
    // gain of 2, and none leaves a loss of 1.
    t.Row(Name::Agility,        Found,   1,  100,  "UE",   0,   New<VariableGainEnergy>(A15, EnemiesInBottomRow),             "Agility",            "_Agility",                      "Perk Up");
    t.Row(Name::Pebble,         Found,   0,  5,    "E",    0,   New<PlayerAttack>(2, physical),                               "Pebble",             "_Pebble",                       "Thud");
    t.Row(Name::MetalBuckler,   Found,   1,  50,   "-",    0,   Multi(New<PlayerAttack>(3, physical), New<PlayerDefend>(3)),  "MetalBuckler",       "_MetalBuckler",                 "Shield");
    t.Row(Name::GoldenBow,      Found,   3,  75,   "B",    0,   Multi(New<PlayerAttack>(12, physical), Single("Burning", 2)), "GoldenBow",          "_GoldenBow",                    "Magic Fire");
    t.Row(Name::BlueMushroom,   Found,   1,  12,   "C",    0,   Multi(Single("Stun", 1), Single("Weak", 2), T8),              "BlueMushroom",       "_BlueMushroom",                 "Mushroom");
    // Uses the same MissingHealth as Berserk, here as healing instead of damage, so a change to
    // that function moves both cards.
    t.Row(Name::Pitcher,        Found,   5,  50,   "UC",   0,   New<VariablePlayerHeal>(A16, MissingHealth),                  "Pitcher",            "_Pitcher",                      "Potion");
    t.Row(Name::Enflame,        Found,   2,  30,   "U",    0,   New<MultiplyEffect>("Burning", 2),                            "Enflame",            "_Enflame",                      "AntiMagic");
    t.Row(Name::BlueGem,        Found,   2,  60,   "UE",   0,   New<VariablePlayerHeal>(A17, BlueGemHeal),                    "BlueGem",            "_BlueGem",                      "Potion");
    // The card's name is passed a second time, to the action. It has to stay equal to the name in
    // the first column if the card is renamed or the row is copied for a new weapon.
    t.Row(Name::DarkSword,      Found,   2,  75,   "-",    0,   New<GrowingWeaponAllCopiesPerCombat>(4, 4, physical, Name::DarkSword), "DarkSword",          "_DarkSword",                    "Horcrux");
    // Mitosis's action adds a copy of the card itself, so the card exists first.
    const auto mitosis =
    t.Row(Name::Mitosis,        Found,   1,  25,   "E",    0,   nullptr,                                                      "Mitosis",            "_Mitosis",                      "Sword");
    // Fills in the action that the row left null. The pointer passed to AddPermanentCardToDeck is
    // the card being completed here, and it could not be named inside the Row call that creates
    // it.
    mitosis->action = Multi(New<PlayerAttack>(5, physical), New<AddPermanentCardToDeck>(mitosis));
    // One ashes card serves for all four left behind, so a change to that card applies to each of
    // them.
    t.Row(Name::LightningRod,   Found,   3,  30,   "-",    0,   New<PlayerAttack>(20, magic),                                 "LightningRod",       "_LightningRod",                 "Sword")->leavesBehindFourCards = ashes;
    // The DiscardEffect is made now, along with the table, and not when the card is played. It is
    // an effect and not an action, so it is built with make_shared instead of New.
    t.Row(Name::PokerFace,      Found,   2,  35,   "UE",   0,   New<ApplyTurnStartPlayerEffect>(T9, std::make_shared<DiscardEffect>()), "PokerFace",          "_Pokerface2",                   "Shuffle");
    // The 1 given to HealEffect is also the "1 hp" in T10, and the two have to be kept equal.
    t.Row(Name::Investment,     Found,   0,  60,   "UE",   3,   New<ApplyTurnEndPlayerEffect>(T10, std::make_shared<HealEffect>(1)), "Investment",         "_Investment",                   "Skull");
    // With a null action there is no action to describe, so the text is set on the card itself.
    // UselessAcid and CursedImp follow the same pattern.
    t.Row(Name::UselessBurn,    Hidden,  0,  0,    "UE",   1,   nullptr,                                                      "UselessBurn",        NoTile,                          "Magic Fire")->description = D1;
    t.Row(Name::UselessAcid,    Hidden,  0,  0,    "UE",   1,   nullptr,                                                      "UselessAcid",        NoTile,                          "Magic Fire")->description = D2;
    t.Row(Name::Demon,          Hidden,  0,  0,    "E",    0,   New<PlayerAttack>(25, magic),                                 "Demon",              NoTile,                          "AtlasCleaver");
    // Has no action either, so playing it brings only its costs, 2 energy and the table's highest
    // HP number, 10. D3 tells the player why that can still be worth doing.
    t.Row(Name::CursedImp,      Hidden,  2,  0,    "UC",   10,  nullptr,                                                      "CursedImp",          NoTile,                          "Prick")->description = D3;
    // clang-format on
}

}  // namespace vf
