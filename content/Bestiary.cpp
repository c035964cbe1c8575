// Every monster kind of the game, one entry per kind in bestiary order: hit die, action manager,
// actions with their numbers, animations and sounds, innate effects, the undead mark, sayings and
// the info sentence.
#include "content/Bestiary.h"

#include "content/CardTableRows.h"
#include "content/CreatureNames.h"
#include "content/Creatures.h"
#include "content/DefaultActionManager.h"
#include "content/EffectNames.h"
#include "content/EffectsLib.h"
#include "content/NonRandomActionManager.h"
#include "content/PlayerCard.h"
#include "content/SummonLevelMods.h"
#include "content/SummonOnceThenRepeatOtherActions.h"
#include "content/creature_actions/CreatureAttack.h"
#include "content/creature_actions/CreatureDoNothing.h"
#include "content/creature_actions/CreatureHarmSelf.h"
#include "content/creature_actions/CreatureMultiBuff.h"
#include "content/creature_actions/EffectGivingAction.h"
#include "content/creature_actions/HandChangingActions.h"
#include "content/creature_actions/HealAllCreatures.h"
#include "content/creature_actions/PlayerResourceActions.h"
#include "content/creature_actions/SummonMinion.h"
#include "content/creature_actions/TransmuteCardAttack.h"

namespace vf {

namespace {

namespace N = CreatureNames;
using W = SummonLevelMods;
using Action = std::shared_ptr<CreatureAction>;
using Actions = CreatureActionManager::ActionList;
using Manager = std::unique_ptr<CreatureActionManager>;
using Card = std::shared_ptr<const PlayerCard>;
// Short names for the two animations used in the table. The choice is independent of the kind of
// action: most attacks bump, but bow shots and some magic attacks swirl.
constexpr auto Bump = CreatureAnimationType::Bump;
constexpr auto Swirl = CreatureAnimationType::Swirl;

// Texts of the dodges, pauses and buffs.
constexpr const char* BlinkDogBlink =
    "Blinks rapidly back and forth between this plane and the ethereal plane, gaining Dodge.";
// Passed to a DoNothing action, so it describes a turn without effect rather than an attack.
constexpr const char* Reloads = "Reloads its bow";
constexpr const char* AngelBless = "Bestows a plethora of blessings on all creatures in play.";
constexpr const char* GhostEvade = "Prepares to evade the player, gaining dodge";
constexpr const char* MagicShield = "Summons a magical shield, gaining dodge";
// Describes an ordinary CreatureDodge, built like the other dodges; only the wording differs.
constexpr const char* Freeze = "Becomes a slick droplet for one turn, incapable of taking damage";
// Quotes the name of the Dark Ghost's attack, so renaming "Split Soul" in its entry means changing
// this text too.
constexpr const char* Recover = "Recovers from performing 'Split Soul'";
constexpr const char* Bury = "Bury in the ground, gaining dodge";
constexpr const char* EyeBlink = "Gains dodge by blinking its eyeballs rapidly";
// Speaks of both knights, but the parts of this blessing are EffectAllCreatures actions, the same
// kind the Angel uses, and do not pick out knights.
constexpr const char* KnightsBless = "Gives both of the knights block and strength.";

// Takes the damage range before the animation, while CreatureAttack wants the animation first. The
// bounds are two plain ints, so the compiler will not notice if they are swapped; the lower one
// comes first.
Action Attack(const char* name, int from, int to, CreatureAnimationType anim, const char* sound) {
    return std::make_shared<CreatureAttack>(name, anim, from, to, sound);
}
// Block for the acting creature alone. Block for the whole group is built with EffectAll and
// EffectNames::Block instead.
Action Block(const char* name, int amount) {
    return std::make_shared<CreatureBlock>(name, amount);
}
Action ChargeUp(const char* name, int amount) {
    return std::make_shared<CreatureChargeUp>(name, amount);
}
// Takes no amount, only the text, so one dodge entry differs from another just in its name and
// wording.
Action Dodge(const char* name, const char* text) {
    return std::make_shared<CreatureDodge>(name, text);
}
Action HealAll(const char* name, int amount) {
    return std::make_shared<HealAllCreatures>(name, amount);
}
// Aims at the player, unlike HealAll above, which aims at the creatures. Both take a name and an
// amount, so using the wrong one compiles without complaint.
Action HealPlayer(const char* name, int amount) {
    return std::make_shared<CreatureHealPlayer>(name, amount);
}
// The amount is written as a positive number, as in the Zombie's "Fall Over" with 2.
Action HarmSelf(const char* name, int amount) {
    return std::make_shared<CreatureHarmSelf>(name, amount);
}
Action StealGold(const char* name, int amount) {
    return std::make_shared<StealGoldAction>(name, amount);
}
Action Disarm(const char* name) {
    return std::make_shared<CreatureDisarmPlayer>(name);
}
Action Unshield(const char* name) {
    return std::make_shared<CreatureUnshieldPlayer>(name);
}
Action Reshuffle(const char* name) {
    return std::make_shared<CreatureReshufflePlayerDeck>(name);
}
Action DoNothing(const char* name, const char* text) {
    return std::make_shared<CreatureDoNothing>(name, text);
}
// The summoned kind is given by name, not as a blueprint. An entry can therefore name a kind that
// is added further down, as the Kobold Hermit does with the Blink Dog, or even its own kind, as
// the Devil does.
Action Summon(const char* name, const char* kind, int levelModifier) {
    return std::make_shared<SummonMinion>(name, kind, levelModifier);
}
// The card arrives as a shared pointer and is moved into the action, which keeps it alive after
// LoadBestiary returns. It points to a const card, so the action cannot alter it through that
// pointer.
Action Transmute(const char* name, Card card) {
    return std::make_shared<TransmuteCardAttack>(name, std::move(card));
}
// Creates the effect while the table loads and hands the finished object to the action, so the
// amount is fixed from then on. The sound is the same for all group effects.
Action EffectAll(const char* name, const char* effect, int amount, const char* description,
                 const char* verb) {
    return std::make_shared<EffectAllCreatures>(
        name, description, verb, EffectsLib::EffectByName(effect, amount), "Medium Magic");
}
// Packs several actions into one that a creature chooses as a whole. Name, animation and sound are
// fixed, so the blessings of the Angel and the Blue Knight are both called "Bless" and differ in
// their parts and description.
Action MultiBuff(const char* description, Actions parts) {
    return std::make_shared<CreatureMultiBuff>("Bless", Swirl, std::move(parts), description,
                                               "Medium Magic");
}

// Gives the kind a manager of its own: the unique_ptr rules out two kinds sharing one. The list
// carries no weights, so an action has nothing but its presence to set.
Manager Bag(Actions actions) {
    return std::make_unique<DefaultActionManager>(std::move(actions));
}
// For kinds whose list order carries meaning, such as the Dark Ghost's "Dream", "Split Soul",
// "Recover". Reordering such a list changes the creature's behaviour, not just the layout of the
// entry.
Manager Cycle(Actions actions) {
    return std::make_unique<NonRandomActionManager>(std::move(actions));
}
// The summon is passed apart from the other actions so that the manager can treat it differently.
// The four kinds that use this all summon their own kind; in a plain Bag the summon would be one
// more action among the rest.
Manager SummonOnce(Action summon, Actions others) {
    return std::make_unique<SummonOnceThenRepeatOtherActions>(std::move(summon), std::move(others));
}

// Copies the literals into strings behind a shared pointer to const. Whoever copies the pointer
// reads the same list, and nobody can change it through that pointer.
CreatureCard::Sayings Says(std::initializer_list<const char*> lines) {
    return std::make_shared<const std::vector<std::string>>(lines.begin(), lines.end());
}

// A card a creature forces into the player's hand: free, never sold, played anywhere, gone once
// played.
Card ForcedCard(const char* name, int energy, int health, const char* art, const char* text) {
    // Health comes after the "UC" argument in LeftBehind, not beside energy as in this helper's
    // own parameters. Both are ints, so mixing them up would compile and give the card the wrong
    // costs.
    return CardTableRows::LeftBehind(name, energy, "UC", health, art, "", text);
}

// What a kind is beyond its actions: innate effects and the undead mark.
struct Traits {
    // Effect names, not effect objects. Table::Kind turns each into an effect with amount 1, so an
    // innate effect of another strength cannot be expressed here.
    std::vector<const char*> innate;
    // A flag of its own rather than one of the effects, so a kind can have both: the Ghost is
    // Ethereal and undead.
    bool undead = false;
};
// Covers kinds that are undead and nothing more. A kind that also has innate effects must spell
// out its traits in full, as the Ghost and the Dark Ghost do, since this constant fills the whole
// argument.
const Traits Undead{{}, true};

// Lets each bestiary entry be written as a single call. It holds a reference to the registry and
// owns nothing, so it must not outlive that registry; LoadBestiary uses it as a local.
class Table {
  public:
    explicit Table(Creatures& creatures) : creatures_(creatures) {}

    // Builds the blueprint, adds its traits and then hands it to the registry. Traits left out
    // mean no innate effects and not undead. The manager and the sayings may be null, as they are
    // for Vellumfaller.
    void Kind(const char* name, const char* art, int hitDie, Manager manager,
              CreatureCard::Sayings sayings, const char* info, const Traits& traits = {}) {
        auto kind = std::make_unique<CreatureBlueprint>(name, art, hitDie, std::move(manager),
                                                        std::move(sayings), info);
        // The amount is fixed at 1, so the Magma Troll starts with Enrage 1. With no innate
        // effects the loop adds nothing.
        for (const char* effect : traits.innate) {
            kind->startingEffects.push_back(EffectsLib::EffectByName(effect, 1));
        }
        kind->isUndead = traits.undead;
        // Comes last because the move leaves kind null; the effects and the undead mark have to be
        // set before it.
        creatures_.Add(std::move(kind));
    }

  private:
    Creatures& creatures_;
};

}  // namespace

// Makes the forced cards first, since the entries below refer to them, then adds the kinds in the
// order written. Moving an entry changes the bestiary order, and nothing is cleared beforehand, so
// this expects a registry that has not been loaded yet.
void LoadBestiary(Creatures& creatures) {
    // The cards transmuting creatures turn a hand card into.
    const Card jadeShard =
        ForcedCard("Jade Shard", 1, 0, "JadeShard", "A useless bit of broken jade");
    // Getting rid of this card takes 2 energy and 2 health. While another Fatigue card with damage
    // 1 is held, the health part becomes 3 before the player's modifier.
    const Card infectedBite = ForcedCard("Infected Bite", 2, 2, "DiseasedBite",
                                         "You can feel the disease sap your strength");
    // Free in energy, so what holds the player back from playing it is the 5 health.
    const Card poisonedBite =
        ForcedCard("Poisoned Bite", 0, 5, "BlackHole", "A nasty bite from a poisonous cobra");
    // The most expensive forced card in energy, at 5, but it costs no health. The Green Goo below
    // has the same text and costs 3.
    const Card blueGoo =
        ForcedCard("Blue Goo", 5, 0, "BlueGooCard",
                   "The goo envelops your hand, taking considerable effort to get free");
    // Charges both ways, 2 energy and 5 health, while the goo cards charge energy alone.
    const Card rockPile = ForcedCard("Rock Pile", 2, 5, "RockPileCard",
                                     "The rocks fall around you, pinning you down.");
    const Card greenGoo =
        ForcedCard("Green Goo", 3, 0, "GreenGooCard",
                   "The goo envelops your hand, taking considerable effort to get free");
    const Card burn =
        ForcedCard("Burn", 1, 5, "BurnCard", "Ah! Something in your hand has been burned!");

    // Needed just while the entries are added. The cards above outlive this function through the
    // actions that hold them.
    Table t(creatures);
    // Reads as name, art, hit die 4, manager, sayings, info. The only action is an attack for 1 to
    // 3, so the manager has no alternative to pick.
    t.Kind(N::HorseFly, "BlackBug", 4, Bag({Attack("Sting", 1, 3, Bump, "Tiny Attack")}),
           Says({"buzzzzzzzzzzzzzzz"}),
           "In sufficient numbers, these flies can skeletonize a horse in minutes.");
    t.Kind(N::Rat, "BrownRat", 6, Bag({Attack("Rabid Bite", 2, 4, Bump, "Tiny Attack")}),
           Says({"squeak!", "eek!"}), "An unusually large and aggressive rat.");
    t.Kind(N::WildDog, "BrownDog", 8,
           Bag({Attack("Bite", 3, 5, Bump, "Medium Bite"), ChargeUp("Growl", 1)}), Says({"woof!"}),
           "His bark only makes his bite worse!");
    // Combines an attack with a defence: "Cower" gives 6 block, just under the top of the slash's
    // 2 to 7 range.
    t.Kind(N::Kobold, "KoboldWarrior", 8,
           Bag({Attack("Longsword Slash", 2, 7, Bump, "Medium Sword"), Block("Cower", 6)}),
           Says({"You've stumbled into the wrong dungeon!", "Taste the cold steel of my blade!"}),
           "A short goblinoid with cowardly and sadistic tendencies.");
    t.Kind(N::Thief, "Thief1", 9,
           Bag({Attack("Shiv", 4, 9, Bump, "Medium Sword"),
                Attack("Punch", 1, 5, Bump, "Medium Attack")}),
           Says({"Arrrr, give me yar gold!", "Nothing personal, gotta put food on thar table!"}),
           "No hard feelings -- just trying to feed the kids!");
    t.Kind(N::Bandit, "Thief2", 15,
           Bag({Attack("Stab", 5, 10, Bump, "Medium Sword"),
                Attack("Face Slap", 3, 8, Bump, "Medium Attack")}),
           Says({"Yahhhhh, those pockets be stuffed!", "Have ya got some gold fer me?"}),
           "An aspiring dungeon entrepreneur.");
    // Uses Cycle, so the order counts: "Caw" is listed before "Focus", and the charge of 3 comes
    // between one "Caw" and the next.
    t.Kind(N::Crow, "Crow", 7,
           Cycle({Attack("Caw", 2, 5, Bump, "Atonal Attack"), ChargeUp("Focus", 3)}),
           Says({"Caw cawww!!"}), "Some say crows symbolize death.");
    t.Kind(N::GnollSavage, "Gnoll2", 7,
           Bag({Attack("Claw", 3, 5, Bump, "Medium Attack"),
                Attack("Shiv", 4, 8, Bump, "Medium Sword")}),
           Says({"What's this one taste like ...", "You look chewy!"}),
           "A hyena-headed, evil humanoid. His tribe is probably near.");
    t.Kind(N::GnollWarrior, "Gnoll3", 9,
           Bag({Attack("Spear Strike", 3, 8, Bump, "Medium Sword"),
                Attack("Shield Bash", 4, 6, Bump, "Medium Bash")}),
           Says({"Watch yaself, the moon's full tonight!", "My spear wants a taste of ya blood!"}),
           "A hardened, hyena-headed humanoid. He's looking for trouble.");
    // "Wind Strike" is an ordinary attack for 4 to 8 with the swirl animation. The other action
    // turns a hand card into a Jade Shard, which takes 1 energy to clear.
    t.Kind(N::GnollShaman, "Gnoll4", 10,
           Bag({Transmute("Transmutation", jadeShard),
                Attack("Wind Strike", 4, 8, Swirl, "Medium Magic")}),
           Says({"Human no match for elemental power!"}),
           "A hyena-headed spellcaster with something to prove.");
    t.Kind(N::Wolf, "GrayDog", 8, Bag({Attack("Bite", 2, 6, Bump, "Medium Bite")}),
           Says({"arh-WOOO!"}), "Feral doge, given to frolicking and lolligagging.");
    t.Kind(N::Pidgeon, "Pidgeon", 9,
           Bag({Block("Flight Pattern", 10), Attack("Swoop", 8, 12, Bump, "Atonal Attack")}),
           Says({"cooo..."}), "This pidgeon doesn't do much damage, but it sure is fast!");
    t.Kind(N::StoneRat, "GrayRat", 7, Bag({Attack("Bite", 2, 4, Bump, "Medium Bite")}),
           Says({"squeak!", "eek!"}),
           "A rat that has absorbed the elemental magics of the surrounding mines.");
    // Has no attack: its single action summons Blink Dogs, so the damage comes from them. The
    // level modifier is read from SummonLevelMods, where it can be tuned without touching this
    // entry.
    t.Kind(N::KoboldHermit, "KoboldDruid", 8,
           Bag({Summon("Summon", N::BlinkDog, W::BlinkDogLevelMod)}),
           Says({"My sanctuary will not be defiled!"}), "A magical and over-protective dog lover.");
    t.Kind(N::BlinkDog, "BlackDog", 6,
           Bag({Attack("Bite", 2, 6, Bump, "Medium Attack"), Dodge("Blink", BlinkDogBlink)}),
           Says({"woof!"}),
           "An intelligent canine, looking suspiciously like it's not from this realm.");
    // The shot comes first and the reload second, so the archer spends every other step of its
    // cycle doing nothing. In a Bag the reload would no longer be tied to a shot.
    t.Kind(N::KoboldArcher, "KoboldArcher", 6,
           Cycle({Attack("Bow and Arrow", 3, 5, Swirl, "Bow"), DoNothing("Reload", Reloads)}),
           Says({"Eat steel!"}), "A short goblinoid with a love of archery");
    t.Kind(N::KoboldMinion, "KoboldMinion", 7,
           Bag({Attack("Slash", 4, 6, Bump, "Medium Sword"), Block("Cower", 7)}),
           Says({"C'mon, lemme at 'em!"}), "A short goblinoid with a pointy dagger");
    // The summon sits in a Bag beside the club, so it is not held to a single use as it is under
    // SummonOnce. In the last argument the outer braces make the Traits and the inner ones its
    // list of effects; undead stays false.
    t.Kind(N::MagmaTroll, "Troll1", 20,
           Bag({Summon("Summon", N::LavaSpider, W::LavaSpiderLevelMod),
                Attack("Club", 10, 16, Bump, "Big Attack")}),
           Says({"Raaaaaarrrrrgh!"}),
           "Its rude manners and dominating tendencies prevent it from living anywhere but the "
           "most inhospitable environments.",
           {{EffectNames::Enrage}});
    // A hit die of 2 makes this the frailest kind that has actions. The Magma Troll above summons
    // it by name.
    t.Kind(N::LavaSpider, "Spider1", 2, Bag({Attack("Web Spin", 5, 8, Bump, "Medium Magic")}),
           Says({"hisssss"}), "Watch out for its webs!");
    // Healing 3, block 5 and strength 2 are parts of one action, so a single turn grants all
    // three. Listed straight in the Bag, they would be three separate choices. There is no attack,
    // so the Angel matters through the creatures beside it.
    t.Kind(N::Angel, "Angel", 16,
           Bag({MultiBuff(AngelBless,
                          {HealAll("Heal", 3),
                           EffectAll("Stronghold", EffectNames::Block, 5,
                                     "Gives each creature 5 block", "It's blocking for everyone!"),
                           EffectAll("Rally", EffectNames::Strength, 2, "Strengthens everyone by 2",
                                     "It's strengthening everyone!")})}),
           Says({"Free me, please!", "Help, I need you!"}),
           "An angel from heaven, trapped in hell.");
    // The newcomer is of this same kind and so has the same summon and attack in its entry. Growth
    // is bounded by the six creature slots: SummonCreature returns false when all are taken.
    t.Kind(N::Devil, "Devil", 8,
           SummonOnce(Summon("Misery loves company", N::Devil, W::DevilLevelMod),
                      {Attack("Demon Slap", 4, 6, Bump, "Medium Attack")}),
           Says({"Die, you stupid adventurer!", "I'm going to enjoy this!"}),
           "A devil, straight from the pits of hell.");
    t.Kind(N::RedHood, "RedHood", 11, Bag({Attack("Flurry of Blades", 4, 13, Bump, "Big Attack")}),
           Says({"Tally ho, mates!", "Onward, men!"}), "The leader of the brigand tribe.");
    t.Kind(N::Brigand, "HoodBandit", 7, Bag({Attack("Stab", 4, 6, Bump, "Medium Sword")}),
           Says({"Where do we go next, boss?"}), "A simple minded follower.");
    // Pairs a low hit die of 5 with a wide attack of 8 to 20, so it is fragile but can hit harder
    // than many sturdier kinds.
    t.Kind(N::GenasiRogue, "GenasiFighter1", 5,
           Bag({Attack("Psi Burst", 8, 20, Swirl, "Big Magic"),
                Attack("Scimitar", 5, 7, Bump, "Big Sword")}),
           Says({"I vill read ze mind of my enemies"}),
           "A versatile captain, this rogue uses magic as well as swords.");
    t.Kind(N::GenasiGoon, "GenasiFighter2", 10,
           Bag({Attack("Cutlass", 4, 6, Bump, "Medium Sword")}),
           Says({"Ve vill destroy you!", "Vhat do you vant?"}),
           "This goon can swing a sword, but not much else.");
    // The bite is a plain CreatureAttack; what sets the bat apart is the innate Vampiric effect.
    // Renaming the attack changes nothing in the rules, while dropping the trait does.
    t.Kind(N::VampireBat, "RedBat", 8, Bag({Attack("Vampiric Bite", 2, 6, Bump, "Tiny Attack")}),
           Says({"** % * % -- . *"}),
           "These bats prey on the life force of of anything they can get their teeth on.",
           {{EffectNames::Vampiric}});
    // The only action forces an Infected Bite on the player. There is no CreatureAttack in the
    // list, so the numbers to balance are the card's 2 energy and 2 health.
    t.Kind(N::BlackWidow, "Spider2", 8, Bag({Transmute("Infected Bite", infectedBite)}),
           Says({"hisssss"}), "A deadly spider with a poisonous bite.");
    t.Kind(N::Pharaoh, "Pharaoh", 10,
           Bag({Attack("Slam", 5, 7, Bump, "Medium Attack"), ChargeUp("Fester", 4)}),
           Says({"Kneel before your god!", "Why aren't you kneeling?"}),
           "The withered body of an ancient ruler, still waiting to be worshipped.", Undead);
    t.Kind(N::Mummy, "Mummy", 7, Bag({Attack("Slam", 6, 8, Bump, "Medium Bash")}),
           Says({"Rrahuahrur!"}), "A brain dead and completely stupid mummy.", Undead);
    // Three similar names are in play: the action is "Poisonous Fangs", the card it forces is
    // "Poisoned Bite", and "Bite" is the separate attack for 5 to 8.
    t.Kind(N::Cobra, "Cobra", 9,
           Bag({Transmute("Poisonous Fangs", poisonedBite),
                Attack("Bite", 5, 8, Bump, "Medium Bite")}),
           Says({"What'sssss for dinner?", "Ssslither up next to me, child"}),
           "A powerful snake, known for it's venomous fangs.");
    t.Kind(N::BlueOoze, "BlueGoo", 10,
           Bag({Transmute("Goo!", blueGoo), Attack("Slime", 8, 12, Bump, "Big Attack")}),
           Says({"blorgh blorgh blorgh"}),
           "A giant pile of blue goo, drooping under it's own weight.");
    // "Grant Wish" heals the player for 10, not the Genie. It makes up for less than half of one
    // "Wreak Havoc", which does at least 25.
    t.Kind(N::Genie, "Genie", 9,
           Bag({HealPlayer("Grant Wish", 10), Attack("Wreak Havoc", 25, 30, Bump, "Medium Bash")}),
           Says({"I will do with you as I see fit", "Come closer, that I may bless you"}),
           "A fickle being who randomly heals and destroys at his will", {{EffectNames::Ethereal}});
    t.Kind(N::BrownMinotaur, "BrownMinotaur", 10,
           Bag({Attack("Charge", 6, 8, Bump, "Medium Attack"), ChargeUp("Snort", 5)}),
           Says({"How dare you enter my dungeon!"}),
           "Brown Minotaurs are powerful loners, unlike their gray cousins");
    // Follows the Devil's pattern with its own level modifier: one summon of its own kind, then a
    // modest attack for 4 to 6.
    t.Kind(N::GrayMinotaur, "GrayMinotaur", 9,
           SummonOnce(Summon("Call for friend", N::GrayMinotaur, W::GrayMinotaurLevelMod),
                      {Attack("Charge", 4, 6, Bump, "Medium Attack")}),
           Says({"Just you wait until my friends get here!"}),
           "Gray Minotaurs aren't very strong, but their social nature more than compensates");
    // Sets both traits by hand, because the Undead constant has no innate effects and would leave
    // out Ethereal.
    t.Kind(N::Ghost, "Ghost", 9,
           Bag({Attack("Haunt", 8, 10, Bump, "Summon"), Dodge("Evade", GhostEvade)}),
           Says({"ooooOOOOOoooohhh..."}), "This ghost thinks it's much scarier than it actually is",
           {{EffectNames::Ethereal}, true});
    t.Kind(N::FireGolem, "FireGolem", 13,
           Bag({Block("Harden", 12), Attack("Titan Slam", 10, 15, Bump, "Big Attack"),
                ChargeUp("Inflame Self", 5)}),
           Says({"BURN BURN BURN", "HOW I LOVE THE SMELL OF BURNING FLESH"}),
           "A flaming titan from a darker realm");
    // Defends, attacks or forces a Rock Pile. That card costs 5 health and 2 energy to clear, so
    // the third action can hurt even though it is not an attack.
    t.Kind(N::StoneGolem, "StoneGolem", 9,
           Bag({Block("Harden", 8), Attack("Avalanche", 10, 16, Bump, "Big Attack"),
                Transmute("Crushing Weight", rockPile)}),
           Says({"ROCKS ARE MY FAVORITE SHAPE", "YOU LOOK LIKE YOU NEED A BOULDER TO THE FACE"}),
           "The dumbest of the titans, only interested in self preservation");
    // Fights through its summons alone. The Skeleton entry follows this one, which works because
    // the summon refers to it by name.
    t.Kind(
        N::Necromancer, "DarkMage", 12, Bag({Summon("Summon", N::Skeleton, W::SkeletonLevelMod)}),
        Says({"You'll never defeat me!", "Feel the wrath of Grubosh!", "The undead will prevail!"}),
        "A dark thanophiliac, consumed by lust for power over death.", Undead);
    t.Kind(N::Skeleton, "Skeleton", 6,
           Bag({Attack("Gnaw", 6, 10, Bump, "Medium Attack"),
                Attack("Bash", 8, 12, Bump, "Medium Bash")}),
           Says({"*click* *click*", "... unnggggghhhh ..."}),
           "A rattling mix of bones and dark magic.", Undead);
    t.Kind(N::GreenOoze, "GreenGoo", 10,
           Bag({Transmute("Goo!", greenGoo), Attack("Slime", 7, 10, Bump, "Medium Attack")}),
           Says({"shnorf shnorf shnorf"}), "A gross looking pile of green goo from the sewer.");
    t.Kind(N::TumblefenShaman, "TumblefenShaman", 8,
           Bag({Dodge("Magic Shield", MagicShield), Reshuffle("Confuse"),
                Attack("Poke", 4, 6, Bump, "Medium Attack")}),
           Says({"I am one with the eternal"}), "A mystical being with strange powers");
    // Heals all creatures for 5 and has no other action, so by itself it poses no threat and
    // merely prolongs the fight of others.
    t.Kind(N::TumblefenMama, "TumblefenMama", 11, Bag({HealAll("Heal", 5)}),
           Says({"Don't take my babies!"}),
           "An over-protective mother, capable of healing her offspring");
    t.Kind(N::TumblefenFighter, "TumblefenFighter", 12,
           Bag({Attack("Strike", 8, 10, Bump, "Medium Sword"), ChargeUp("Sharpen Spear", 2)}),
           Says({"hah, you're going down! nyuk nyuk nhuk!"}),
           "A classically trained but sarcastic little fighter");
    // Alternates a slam for 5 to 8 with a large charge of 10. The cycle guarantees that a "Grow"
    // lies between slams, which a Bag would not.
    t.Kind(N::AnimatedTree, "AnimatedTree", 20,
           Cycle({Attack("Slam", 5, 8, Bump, "Medium Bash"), ChargeUp("Grow", 10)}),
           Says({"bark! bark!", "the only thing I hate more than dogs is YOU"}),
           "A gnarled old tree, animated and driven to vengeance by the touch of an evil "
           "sorcerer.");
    // The second list holds what is left besides the summon: a dodge and a weak attack for 1 to 3.
    // The summon must not be repeated in that list, or it would no longer be limited to one use.
    t.Kind(
        N::WaterDroplet, "WaterDroplet", 4,
        SummonOnce(Summon("Flood", N::WaterDroplet, W::WaterDropletLevelMod),
                   {Dodge("Freeze", Freeze), Attack("Water Torture", 1, 3, Bump, "Tiny Attack")}),
        Says({"drip ...... drip ......"}), "Just a drop of water.");
    // "Fall Over" turns against the Zombie itself for 2, a small price beside its attack for 9 to
    // 11.
    t.Kind(N::Zombie, "Zombie", 12,
           Bag({Attack("Bash", 9, 11, Bump, "Medium Attack"), HarmSelf("Fall Over", 2)}),
           Says({"unnngghhhhhhh..."}), "A brain dead but dangerous foe", Undead);
    // Beyond its summon it can do no more than force Burn cards, each costing 1 energy and 5
    // health. With several droplets in play the hand can fill with them.
    t.Kind(N::FireDroplet, "FireDroplet", 4,
           SummonOnce(Summon("Spread Flame", N::FireDroplet, W::FireDropletLevelMod),
                      {Transmute("Burn", burn)}),
           Says({"Ouch!", "ooh, that's hot!"}), "A drop of pure fire from the depths of hell");
    // The order tells the story: charge by 5, strike for 30 to 35, then pause. The charge has to
    // stand before the strike to build up to it, and the pause after it, as its text says.
    t.Kind(N::DarkGhost, "DarkGhost", 16,
           Cycle({ChargeUp("Dream", 5), Attack("Split Soul", 30, 35, Bump, "Big Magic"),
                  DoNothing("Recover", Recover)}),
           Says({"ooooOOOOOoooohhh..."}), "This ghost thinks it's about as scary as it actually is",
           {{EffectNames::Ethereal}, true});
    // The level modifier is the literal 3 rather than a SummonLevelMods constant, so retuning that
    // table does not reach this summon. The Blue Witch is written the same way.
    t.Kind(N::Witch, "Witch", 16, Bag({Summon("Vermin Spawn", N::SandWorm, 3)}),
           Says({"I'll get you, my pretty!"}), "An old hag with a knack for sorcery");
    // Summoned by the Witch. The Scorpion has the same hit die, attack range and dodge text, so a
    // balance change to one usually concerns both.
    t.Kind(N::SandWorm, "SandWorm", 4,
           Bag({Attack("Bite", 12, 14, Bump, "Atonal Attack"), Dodge("Bury", Bury)}),
           Says({"Life is meaningless anyway", "What's the point of it all"}),
           "A depressed vermin from another plane");
    t.Kind(N::BlueWitch, "BlueWitch", 10, Bag({Summon("Vermin Spawn", N::Scorpion, 3)}),
           Says({"I'll bake you into a pie!"}),
           "An old blue hag with a knack for sorcery. Maybe she's cold?");
    t.Kind(N::Scorpion, "Scorpion", 4,
           Bag({Attack("Pincers", 12, 14, Bump, "Atonal Attack"), Dodge("Bury", Bury)}),
           Says({"Oh, you again?", "Can you STOP trying to kill me?"}),
           "An annoyed vermin from another plane");
    // Goes for the purse instead of health: it takes 20 gold at a time or gains 20 block. The
    // player's gold stops at 0, so a player with 15 loses just those 15.
    t.Kind(N::Mimic, "AnimatedChest", 16,
           Bag({Block("Close Lid", 20), StealGold("Destroy Gold", 20)}),
           Says({"om nom nom", "gimme your gold!", "gimme gimme gimme!"}),
           "A predatory shapechanger, disguised as a treasure chest. All it wants to do is to ruin "
           "a poor adventurer's fortune");
    // "Disarm" turns attack cards into Paper and "Force Hand" does so to the rest. One after the
    // other, before new cards are drawn, they leave a hand of nothing but Paper.
    t.Kind(N::Beholder, "Beholder", 16,
           Bag({Disarm("Disarm"), Attack("Inflict Wounds", 10, 15, Swirl, "Big Magic"),
                Unshield("Force Hand"), HealAll("Invigorate Creatures", 5)}),
           Says({"-.. .. . / -. --- .--", "... ..- ..-. ..-. . .-."}),
           "A powerful aberration with many magical abilities");
    t.Kind(N::EyeballSwarm, "EyeballSwarm", 9,
           Bag({Attack("Pupil Slam", 6, 10, Bump, "Atonal Attack"), Dodge("Blink", EyeBlink)}),
           Says({"... ..- ..-. ..-. . .-.?", ".-- .... .- .- .-?"}),
           "Not-so-distant cousins of the beholder race");
    t.Kind(N::SkeletonWarrior, "SkeletonWarrior", 8,
           Bag({Attack("Longsword Slash", 4, 10, Bump, "Medium Sword"),
                Attack("Shield Bash", 4, 6, Bump, "Medium Bash")}),
           Says({"*click* *click*", "... unnggggghhhh ..."}),
           "A rattling mix of bones and dark magic.", Undead);
    t.Kind(N::SkeletonArcher, "SkeletonArcher", 5,
           Bag({Attack("Piercing Arrow", 4, 10, Swirl, "Bow")}),
           Says({"*click* *click*", "... unnggggghhhh ..."}),
           "A rattling mix of bones and dark magic.", Undead);
    // Both summons are named "Summon" and differ by kind and level modifier, so the name cannot
    // tell them apart. "Dark Procession" has the same effect and amount as the Angel's "Rally".
    // There is no attack; the damage comes from the skeletons.
    t.Kind(N::UndeadLord, "UndeadMage", 9,
           Bag({Summon("Summon", N::SkeletonArcher, W::SkeletonArcherLevelMod),
                Summon("Summon", N::SkeletonWarrior, W::SkeletonWarriorLevelMod),
                EffectAll("Dark Procession", EffectNames::Strength, 2, "Strengthens everyone by 2",
                          "It's strengthening everyone!")}),
           Says({"You will make it no further", "An adventurer, how quaint"}),
           "The great and terrible lord of the dungeon", Undead);
    t.Kind(N::GrimReaper, "UndeadScytheLord", 12,
           Bag({Attack("Vorpal Slice", 6, 12, Bump, "Big Sword"),
                Attack("Execute", 12, 24, Bump, "Big Attack")}),
           Says({"How would you like to die?"}), "The Undead Lord's servant and harbinger of death",
           Undead);
    // Has neither an action manager nor sayings: both are null. Code that goes through all kinds
    // has to check for that before using either one.
    t.Kind(N::Vellumfaller, "Vellumfaller", 1, nullptr, nullptr, "");
    // Carries both hand-changing actions, like the Beholder, but with two heavy attacks and innate
    // Haste. "Intimidate" is the Unshield action under another name.
    t.Kind(N::YellowKnight, "YellowKnight", 10,
           Bag({Attack("Shield Bash", 8, 12, Bump, "Big Attack"),
                Attack("Sword Slice", 6, 18, Bump, "Big Attack"), Disarm("Disarm"),
                Unshield("Intimidate")}),
           Says({"Speak of the devil, and he shall appear.", "Blood will be shed."}),
           "The embodiment of everything that is wrong with the video games industry.",
           {{EffectNames::Haste}});
    // One blessing grants 20 block and 5 strength together, against the Angel's 5 and 2. It goes
    // to every creature in play, this knight included, so adding companions to the fight
    // multiplies its worth.
    t.Kind(N::BlueKnight, "BlueKnight", 8,
           Bag({Attack("Stomp", 8, 16, Bump, "Big Attack"),
                MultiBuff(KnightsBless, {EffectAll("Dark Shield", EffectNames::Block, 20,
                                                   "Gives each creature 20 block",
                                                   "It's blocking for both of them!"),
                                         EffectAll("Undead Strength", EffectNames::Strength, 5,
                                                   "Strengthens each creature by 5",
                                                   "It's strengthening both of them!")})}),
           Says({"Fair isn't something one considers when balancing the universe.",
                 "The hardest choices require the strongest wills.", "WE ARE INEVITABLE."}),
           "The embodiment of everything that is wrong with the movies industry.");
}

}  // namespace vf
