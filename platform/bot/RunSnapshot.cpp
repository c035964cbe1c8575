/*
 * Writes a save game out as ordered text lines plus its encoded bytes, and finds the first place
 * where two such snapshots part. RunSnapshot::Of leads one Writer through the current floor, the
 * floors, the player, the tracker and the altars, then encodes the same save. FirstDifference
 * compares by position, so both sides must be walked in the same order, and nothing that changes
 * from session to session, such as an address, may get into a line. Object sharing is therefore
 * written as group numbers or as the result of a pointer comparison.
 */
#include "platform/bot/RunSnapshot.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "content/Altars.h"
#include "content/Player.h"
#include "core/Tracker.h"
#include "dungeon/Floor.h"
#include "format/NrbfWriter.h"
#include "run/SaveGame.h"
#include "run/save/SaveGraphWriter.h"

namespace vf::bot {

namespace {

std::string CellText(GridPos cell) {
    return "(" + std::to_string(cell.x) + "," + std::to_string(cell.y) + ")";
}

// Each word brings its own leading space, so callers append the result straight to a label.
std::string StateText(const engine::Random::State& state) {
    std::string text;
    for (const auto word : state) {
        text += " " + std::to_string(word);
    }
    return text;
}

std::string CardText(const PlayerCard& card) {
    std::ostringstream out;
    // The six flags are printed without separators, so only their order tells them apart. A card
    // without a description shows "-".
    out << card.name << " cost " << card.baseEnergyCost() << " temp " << card.tempEnergyCost
        << " health " << card.healthCost << " shop " << card.shopCost << " flags "
        << card.usesAllEnergy << card.untargeted << card.isBow << card.consumable << card.exhaust
        << card.removable << " text " << card.description.value_or("-");
    return out.str();
}

// Gathers the lines of one snapshot. The group numbers live as long as the Writer, so a second
// save needs a fresh one; otherwise its groups would go on counting from the first save's.
class Writer {
  public:
    void Line(std::string line) { lines.push_back(std::move(line)); }

    // Groups are numbered in the order their first member is met over the whole record, so two
    // records number the same sharing the same way.
    int GroupNumber(const EncounterSet* group) {
        // The size is taken before the insertion, so the first group gets 0 and the next new one
        // 1, while a known group keeps the number it has. Addresses differ between two sessions,
        // but these numbers come out the same if the sharing does.
        const auto [at, added] = groups_.try_emplace(group, static_cast<int>(groups_.size()));
        return at->second;
    }

    // The index leads every line, so a reported difference names its floor. The floor's maps are
    // used without a null check and must be set; only the altar may be absent.
    void Floor(std::size_t index, const vf::Floor& floor) {
        const std::string head = "floor " + std::to_string(index) + " ";
        Line(head + "seed " + std::to_string(floor.seed) + " bound " +
             std::to_string(floor.MaxBound) + " hero " + CellText(floor.PlayerCurrentCoords));
        std::string cells;
        for (const GridEntry& entry : floor.GridEntries) {
            // All cells of a floor share one line, each as type, floor tile and furniture tile,
            // then e for explored or f for not. An explored cell of type 1 with tiles 12 and 0
            // reads "1:12:0e".
            cells += std::to_string(static_cast<int>(entry.Type)) + ":" +
                     std::to_string(entry.FloorTileCode) + ":" +
                     std::to_string(entry.FurnitureTileCode) + (entry.Explored ? "e " : "f ");
        }
        Line(head + "cells " + cells);
        Encounters(head, *floor.Encounters);
        floor.Doors->ForEach([&](GridPos cell, const Door& door) {
            Line(head + "door " + CellText(cell) + " open " + std::to_string(door.open) +
                 " locked " + std::to_string(door.locked));
        });
        floor.Treasures->ForEach([&](GridPos cell, const Treasure& chest) {
            Line(head + "chest " + CellText(cell) + " open " + std::to_string(chest.open) +
                 " gold " + std::to_string(chest.goldPieces) + " cards " + chest.cards[0] + "|" +
                 chest.cards[1]);
        });
        floor.Buyables->ForEach([&](GridPos cell, const std::string& card) {
            Line(head + "ware " + CellText(cell) + " " + card);
        });
        floor.Signs->ForEach([&](GridPos cell, const std::string& text) {
            Line(head + "sign " + CellText(cell) + " " + text);
        });
        Line(head + "altar " + (floor.altar ? floor.altar->altarName : "-"));
    }

    // Writes a line per monster and, for one in a group, a second line with the group's members.
    // Group numbers run on from floor to floor, so a group shared between floors would show up
    // too.
    void Encounters(const std::string& head, const EncounterMap& map) {
        map.ForEach([&](GridPos cell, const std::shared_ptr<Encounter>& monster) {
            const EncounterSet* group = monster->encounterSet.get();
            Line(head + "monster " + CellText(cell) + " " + monster->EnemyName + " level " +
                 std::to_string(monster->level) + " state " +
                 std::to_string(static_cast<int>(monster->State)) + " home " +
                 CellText(monster->OrigLocation) + " still " +
                 std::to_string(monster->TurnsStandingStill) + " group " +
                 (group ? std::to_string(GroupNumber(group)) : "-"));
            // A monster without a group already shows "-" above and has no members to list.
            if (group == nullptr) {
                return;
            }
            std::string members;
            group->ForEach([&](GridPos at, const std::weak_ptr<Encounter>& member) {
                const auto alive = member.lock();
                const auto* onFloor = map.Find(at);
                // Says "=floor" only if the member still exists and the map holds that very object
                // at the cell. A member that has expired, has gone from its cell or is merely an
                // equal copy reads "=other", so a load that doubled a monster shows here even when
                // all its fields match.
                members += " " + CellText(at) +
                           (alive && onFloor && *onFloor == alive ? "=floor" : "=other");
            });
            Line(head + "monster " + CellText(cell) + " members" + members);
        });
    }

    // Puts the plain fields on one line and each modifier, altar and hook on a line of its own, in
    // container order. The deck follows last.
    void Player(const vf::Player& player) {
        std::ostringstream out;
        out << "player health " << player.health << "/" << player.maxHealth << " energy "
            << player.maxEnergy << " level " << player.level << " favor " << player.favor
            << " defense " << player.defense << " xp " << player.experience << "/"
            << player.experienceUntilNextLevel << " gold " << player.gold << " removal "
            << player.nextRemoveCardCost << " class " << static_cast<int>(player.characterClass)
            << " avatar " << player.characterAvatar << " score " << player.score << " won "
            << player.didWin << " modifiers " << player.BlockModifier << " "
            << player.HealingModifier << " " << player.PhysicalDamageModifier << " "
            << player.MagicDamageModifier << " " << player.HealthCostModifier << " potions "
            << player.shouldPutHealthPotionsInShop << " carry " << player.doesEnergyCarryOver
            << " aoe " << player.healthCostIsAOEDamage << " block " << player.StartingBlockPerBattle
            << " lost " << player.energyLostFirstTurnEachEncounter << " per level "
            << player.HealthPerLevel;
        Line(out.str());
        for (const auto& [effect, modifier] : player.EffectModifiers) {
            Line("player effect modifier " + effect + " " + std::to_string(modifier));
        }
        for (const auto& altar : player.worshippedAltarNames) {
            Line("player worshipped " + altar);
        }
        // Hooks are recorded by name and position alone, so a missing, added or reordered one
        // shows up as a difference.
        for (const auto& hook : player.TurnStartEffects) {
            Line("player turn start " + hook->name);
        }
        for (const auto& hook : player.TurnEndEffects) {
            Line("player turn end " + hook->name);
        }
        Deck(player.deck);
    }

    // Cards are listed in pile order, since the same cards in another order would be drawn
    // differently. The generator's state is included so that later random draws can be told to
    // agree as well.
    void Deck(const PlayerCards& deck) {
        Line("deck class " + std::to_string(static_cast<int>(deck.characterClass)) + " rng" +
             StateText(deck.rng.GetState()));
        // An empty pile writes no line at all; if only one side's pile is empty, the lines after
        // it shift and the comparison stops there.
        const auto list = [this](const char* what, const PlayerCards::CardList& cards) {
            for (const auto& card : cards) {
                Line(std::string(what) + " " + CardText(*card));
            }
        };
        list("deck card", deck.originalCards);
        list("draw pile", deck.cards);
        list("exhausted", deck.exhaustCardsUsedThisFight);
        list("pool", deck.treasureCards);
        list("library", deck.Library());
    }

    // Records the altar generator, the altars not dealt yet and the whole registry. The floors are
    // passed in only to check that they still share their altars with the registry.
    void Altars(const vf::Altars& altars, const std::vector<std::shared_ptr<vf::Floor>>& floors) {
        Line("altars rnd" + StateText(altars.rnd().GetState()));
        for (const auto& altar : altars.remainingAltars()) {
            Line("altar undealt " + altar->altarName);
        }
        for (const auto& altar : altars.ByName()) {
            Line("altar " + altar->altarName + " art " + altar->filename + " worshipped " +
                 std::to_string(altar->hasBeenWorshipped) + " at " +
                 CellText({altar->x, altar->y}) + " sign " +
                 CellText({altar->signX, altar->signY}));
        }
        for (std::size_t i = 0; i < floors.size(); ++i) {
            if (const auto& altar = floors[i]->altar) {
                // Compares pointers, not contents: 1 if the floor's altar is the registry's own
                // object, 0 if it is an equal copy under the same name. With a copy, worship
                // marked on one would not reach the other.
                Line("floor " + std::to_string(i) + " altar shared with the registry " +
                     std::to_string(altars.Find(altar->altarName) == altar));
            }
        }
    }

    std::vector<std::string> lines;

  private:
    // The pointers serve as keys only and are never followed; they identify a group only as long
    // as the save being written is alive.
    std::map<const EncounterSet*, int> groups_;
};

}  // namespace

RunSnapshot RunSnapshot::Of(const SaveGame& save) {
    Writer writer;
    writer.Line("current floor " + std::to_string(save.CurrentFloor) + " of " +
                std::to_string(save.Floors.size()) + " glory " +
                std::to_string(static_cast<int>(save.gloryLevel)));
    for (std::size_t i = 0; i < save.Floors.size(); ++i) {
        writer.Floor(i, *save.Floors[i]);
    }
    // A part the save lacks writes no lines, so a part present on one side only comes out as a
    // difference.
    if (save.PlayerState) {
        writer.Player(*save.PlayerState);
    }
    if (save.TrackerState) {
        writer.Line("tracker encounters " + std::to_string(save.TrackerState->Encounters) +
                    " walked " + std::to_string(save.TrackerState->TilesWalked));
    }
    if (save.AltarsState) {
        writer.Altars(*save.AltarsState, save.Floors);
    }
    RunSnapshot snapshot;
    snapshot.lines = std::move(writer.lines);
    // Encoded from the same save object as the lines, so both halves describe one state; the save
    // must not change in between.
    snapshot.encoded = format::NrbfWriter::Write(save::SaveGraphWriter::Write(save));
    return snapshot;
}

// Looks from the most telling evidence to the least: differing lines first, then surplus lines,
// then the bytes, which can only say that something differs.
std::optional<std::string> FirstDifference(const RunSnapshot& saved, const RunSnapshot& loaded) {
    const std::size_t common = std::min(saved.lines.size(), loaded.lines.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (saved.lines[i] != loaded.lines[i]) {
            return "line " + std::to_string(i) + ": saved \"" + saved.lines[i] + "\", loaded \"" +
                   loaded.lines[i] + "\"";
        }
    }
    if (saved.lines.size() != loaded.lines.size()) {
        const bool savedLonger = saved.lines.size() > loaded.lines.size();
        return std::string(savedLonger ? "the loaded record lacks " : "the loaded record adds ") +
               "\"" + (savedLonger ? saved.lines : loaded.lines)[common] + "\"";
    }
    // Reached only when all lines agree, so a difference here lies in something the lines do not
    // show.
    if (saved.encoded != loaded.encoded) {
        return "the encoded records differ (" + std::to_string(saved.encoded.size()) + " and " +
               std::to_string(loaded.encoded.size()) + " bytes)";
    }
    return std::nullopt;
}

}  // namespace vf::bot
