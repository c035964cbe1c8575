#include "platform/bot/CardWorth.h"

#include <map>

#include "content/AltarNames.h"
#include "content/Player.h"
#include "content/PlayerCardNames.h"

namespace vf::bot {

namespace {

// Measured by the search playing battles: each discoverable card, twice, joined a level-5 hero's
// starting deck (5 energy, 54 health) against the Devil with its Angel, the Necromancer with
// three Skeletons, four Black Widows and the Gnoll Shaman with two Warriors, six seeds each; the
// worth is the gain in the battles' mean value (0 lost, 0.5 to 1 won with the health left) over
// the deck without it. AoE, stuns and big single blows win the boss fights; block only dilutes.
// The starting cards, never offered, are judged beside their like.
const std::map<std::string, double>& Worths() {
    using namespace PlayerCardNames;
    static const std::map<std::string, double> worths{
        {RedMushroom, 0.58},
        {FrostScroll, 0.43},
        {IceMace, 0.36},
        {Headbutt, 0.33},
        {AtlasBlade, 0.30},
        {LightningRod, 0.25},
        {Fireball, 0.25},
        {Grapple, 0.24},
        {Sacrifice, 0.22},
        {SpookySword, 0.21},
        {GoldenBow, 0.18},
        {Crossbow, 0.18},
        {AngryMob, 0.17},
        {PsychicBlast, 0.16},
        {Berserk, 0.15},
        {CompoundBow, 0.14},
        {PoisonCup, 0.11},
        {LongBow, 0.11},
        {IceBow, 0.11},
        {BlueMushroom, 0.10},
        {Cleave, 0.08},
        {Investment, 0.07},
        {DispelMagic, 0.07},
        {Torch, 0.06},
        {PoisonDagger, 0.05},
        {PokerFace, 0.05},
        {Bloodlust, 0.05},
        {FocusStrength, 0.05},
        {BurningHeart, 0.05},
        {Dagger, 0.04},
        {Contagion, 0.04},
        {Mitosis, 0.04},
        {RedGem, 0.04},
        {BarrelRoll, 0.03},
        {Morningstar, 0.03},
        {MetalBuckler, 0.03},
        {FireShield, 0.03},
        {GamblingRing, 0.02},
        {Confusion, 0.02},
        {DarkSword, 0.02},
        {Dictionary, 0.02},
        {Nightfall, 0.02},
        {DragonsRage, 0.01},
        {BlueGem, 0.01},
        {Canteen, 0.01},
        {Pebble, 0.01},
        {BookofLife, 0.01},
        {LuckyNecklace, -0.00},
        {Agility, -0.00},
        {Justification, -0.00},
        {TwigBarrage, -0.01},
        {RingofFear, -0.01},
        {Horcrux, -0.03},
        {Pitcher, -0.05},
        {RoyalGuard, -0.07},
        {Buckler, -0.07},
        {TowerShield, -0.07},
        {IronTome, -0.09},
        {PlagueAmulet, -0.11},
        {Enflame, -0.11},
        {Metallicize, -0.11},
        {BlockPotion, -0.11},
        {HelmofWit, -0.11},
        // Its 20 health carry from battle to battle, which one battle begun at full health
        // cannot show: it is worth a good card.
        {HealthPotion, 0.2},
        // Starting cards, judged beside the measured ones they resemble.
        {Shield, -0.06},
        {Flask, -0.02},
        {PolishArmor, 0.0},
        {ImposeTax, 0.0},
        {UncannySkill, 0.02},
        {Sword, 0.04},
        {MagicMissile, 0.04},
        {RadiantLight, 0.05},
        {Wander, 0.05},
        {FuryStrike, 0.1},
        {Prophesy, 0.1},
    };
    return worths;
}

}  // namespace

double CardWorth(const std::string& card) {
    const auto& worths = Worths();
    const auto it = worths.find(card);
    return it == worths.end() ? 0 : it->second;
}

std::string LeastWorthCard(const Player& player) {
    std::string least;
    double lowest = 0;
    for (const auto& card : player.deck.originalCards) {
        if (!card->removable) {
            continue;
        }
        const double worth = CardWorth(card->name);
        if (least.empty() || worth < lowest) {
            least = card->name;
            lowest = worth;
        }
    }
    return least;
}

bool WorthWorshipping(const std::string& altar, const Player& player) {
    using namespace AltarNames;
    // More energy, harder blows and health outweigh what they take; the rest add dead cards, lower
    // health or only help decks built for them.
    if (altar == VastLibrary || altar == PiercingDagger || altar == DryFountain ||
        altar == UnchartedOasis || altar == Cemetery) {
        return true;
    }
    if (altar == DoubleDaggers) {
        return player.characterClass == CharacterClass::Sorcerer;
    }
    return false;
}

}  // namespace vf::bot
