/*
 * Turns the JSON arguments of a run command into checked values. Class and glory share one lookup
 * that accepts a name or an index, while the deck is checked entry by entry against the card
 * library. An absent class, glory or avatar falls back to a default; a value that doesn't fit ends
 * in an exception naming the argument.
 */
#include "platform/headless/RunArguments.h"

#include <array>

#include "content/PlayerCards.h"
#include "platform/headless/ArgumentChecks.h"

namespace vf {

namespace {

// The position is both the number accepted as an argument and the value cast to GloryLevel, so the
// order must follow the enum.
constexpr std::array<const char*, 4> GloryNames = {"Normal", "One", "Two", "Final"};
// Every class has two portraits.
constexpr int AvatarCount = 2;
// A deck holds at least a card and no more than a long run gathers.
constexpr int LargestDeck = 100;

// The index whose name or number the value gives, or -1.
template <class NameOf>
int Pick(const Driver::Json& value, int count, NameOf nameOf) {
    // The type is tested before each get, which would throw on a mismatch. Names must match
    // exactly, and numbers must be JSON integers: with the glory names, 2 and "Two" both give 2,
    // but "two", "2" and 2.0 give -1.
    for (int i = 0; i < count; ++i) {
        if ((value.is_string() && value.get<std::string>() == nameOf(i)) ||
            (value.is_number_integer() && value.get<std::int64_t>() == i)) {
            return i;
        }
    }
    return -1;
}

}  // namespace

CharacterClass ClassArgument(const Driver::Json& args) {
    if (!args.contains("class")) {
        return CharacterClass::Crusader;
    }
    const int picked = Pick(args["class"], CharacterClassCount,
                            [](int i) { return ClassName(static_cast<CharacterClass>(i)); });
    if (picked < 0) {
        throw BadArgument("class", args["class"],
                          "a class name such as \"Viking\" or a number from 0 to " +
                              std::to_string(CharacterClassCount - 1));
    }
    return static_cast<CharacterClass>(picked);
}

GloryLevel GloryArgument(const Driver::Json& args) {
    if (!args.contains("glory")) {
        return GloryLevel::Normal;
    }
    const int picked = Pick(args["glory"], static_cast<int>(GloryNames.size()),
                            [](int i) { return std::string(GloryNames[i]); });
    if (picked < 0) {
        throw BadArgument("glory", args["glory"],
                          "Normal, One, Two, Final or a number from 0 to " +
                              std::to_string(GloryNames.size() - 1));
    }
    return static_cast<GloryLevel>(picked);
}

const char* GloryName(GloryLevel level) {
    const auto index = static_cast<std::size_t>(level);
    // The unsigned cast turns a negative level into a huge index, so this one comparison covers
    // both ends.
    return index < GloryNames.size() ? GloryNames[index] : "";
}

// Has no default, unlike the other arguments: "deck" must be present when this is called.
std::vector<std::string> DeckArgument(const Driver::Json& args) {
    const auto& deck = args["deck"];
    const std::string mustBe = "a list of 1 to " + std::to_string(LargestDeck) + " card names";
    if (!deck.is_array() || deck.empty() || static_cast<int>(deck.size()) > LargestDeck) {
        throw BadArgument("deck", deck, mustBe);
    }
    std::vector<std::string> names;
    for (std::size_t i = 0; i < deck.size(); ++i) {
        // Errors name the entry by its zero-based position, so a bad third card is reported as
        // "deck[2]".
        const std::string field = "deck[" + std::to_string(i) + "]";
        if (!deck[i].is_string()) {
            throw BadArgument(field, deck[i], "a card name");
        }
        if (!PlayerCards::Instance().InLibrary(deck[i].get<std::string>())) {
            throw BadArgument(field, deck[i], "the name of a card");
        }
        names.push_back(deck[i].get<std::string>());
    }
    return names;
}

std::int32_t AvatarArgument(const Driver::Json& args) {
    return static_cast<std::int32_t>(WholeArgument(args, "avatar", 0, AvatarCount - 1, 0));
}

}  // namespace vf
