/*
 * Turns a floor's state into a text map with a legend. Render first gives each monster group a
 * letter, and the grid and the legend both look groups up in that one map, so their letters agree.
 * The state must not change in between.
 */
#include "dungeon/FloorText.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <sstream>

#include "dungeon/FloorReach.h"
#include "dungeon/FloorState.h"

namespace vf {
namespace {

// None, Door, Entrance, Exit, Treasure, Wall, Torch, Breakable, Shopkeeper, BuyableItem,
// Signpost, Altar.
constexpr std::array<char, 12> kSymbols = {'.', '+', '<', '>', '$', '#',
                                           't', 'o', 'S', '*', '?', '_'};

// Keeps each sign on one legend line by writing a line break as a backslash and an n.
std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

std::string Cell(GridPos p) {
    return fmt::format("({},{})", p.x, p.y);
}

// A letter per group, in the order the groups' first members are walked.
std::map<const EncounterSet*, char> GroupLetters(const FloorState& level) {
    std::map<const EncounterSet*, char> letters;
    level.Encounters().ForEach([&](GridPos, const std::shared_ptr<Encounter>& e) {
        // The letter comes from the number of groups seen so far, and emplace ignores it when the
        // group already has one. The 27th group gets 'A' again, since 26 % 26 is 0, and the legend
        // then lists both groups under that letter.
        const auto next = static_cast<char>('A' + letters.size() % 26);
        letters.emplace(e->encounterSet.get(), next);
    });
    return letters;
}

void WriteGrid(std::ostringstream& out, const FloorState& level, int maxBound,
               const std::map<const EncounterSet*, char>& letters) {
    const FloorGrid& functional = level.Grid();
    // Open cells the hero can never reach (the hollow inside the rock) are left blank.
    const auto reach = FloorReach::From(functional, level.heroCell, maxBound);
    // Rows run from the highest y down, so larger y values appear higher in the text.
    for (int y = maxBound; y >= -maxBound; --y) {
        for (int x = -maxBound; x <= maxBound; ++x) {
            const GridPos p{x, y};
            // The order of these tests sets what wins on a shared cell: the hero, then a monster,
            // then the cell's type. Only untyped cells can be left blank, so walls out of reach
            // are still drawn.
            if (p == level.heroCell) {
                out << '@';
            } else if (const auto* e = level.Encounters().Find(p)) {
                // at() throws for an unknown group, but GroupLetters walked the same encounters,
                // so each group here has its entry.
                out << letters.at((*e)->encounterSet.get());
            } else if (!functional.Has(p) && !reach.contains(p)) {
                out << ' ';
            } else {
                out << FloorText::Symbol(static_cast<int>(functional.Type(p)));
            }
        }
        out << '\n';
    }
}

void WriteLegend(std::ostringstream& out, const FloorState& level,
                 const std::map<const EncounterSet*, char>& letters) {
    out << "seed " << level.seed << ", hero " << Cell(level.heroCell) << '\n';
    // Gathering by letter first puts a group's members on one line, wherever they stand on the
    // floor, and sorts the lines by letter.
    std::map<char, std::string> groups;
    level.Encounters().ForEach([&](GridPos p, const std::shared_ptr<Encounter>& e) {
        groups[letters.at(e->encounterSet.get())] +=
            " " + e->EnemyName + " L" + std::to_string(e->level) + " " + Cell(p);
    });
    for (const auto& [letter, members] : groups) {
        out << "group " << letter << ':' << members << '\n';
    }
    level.Treasures().ForEach([&](GridPos p, const Treasure& t) {
        // Reads two cards without a check, so a chest must hold both, as placeTreasureChestOnPoint
        // arranges.
        out << "chest " << Cell(p) << ": " << t.goldPieces << " gold, " << t.cards[0] << " / "
            << t.cards[1] << '\n';
    });
    level.Buyables().ForEach([&](GridPos p, const std::string& card) {
        out << "ware " << Cell(p) << ": " << card << '\n';
    });
    level.Signs().ForEach([&](GridPos p, const std::string& text) {
        out << "sign " << Cell(p) << ": " << OneLine(text) << '\n';
    });
    if (const auto& altar = level.altar()) {
        out << "altar " << Cell({altar->x, altar->y}) << ": " << altar->altarName << ", sign "
            << Cell({altar->signX, altar->signY}) << '\n';
    }
}

}  // namespace

char FloorText::Symbol(int functionalType) {
    // A type added to the enum without a symbol shows as '!' instead of reading past the table.
    const bool known = functionalType >= 0 && functionalType < static_cast<int>(kSymbols.size());
    return known ? kSymbols[functionalType] : '!';
}

std::string FloorText::Render(const FloorState& level, int maxBound) {
    const auto letters = GroupLetters(level);
    std::ostringstream out;
    WriteGrid(out, level, maxBound, letters);
    WriteLegend(out, level, letters);
    return out.str();
}

}  // namespace vf
