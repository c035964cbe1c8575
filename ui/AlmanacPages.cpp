/*
 * Turns the names of met cards and monsters into entries and shows them one at a time in a single
 * slot that is built once and refilled. Refresh rebuilds the entry list and resets the pager; the
 * pager's callback leads to ShowPage, which copies one entry into the slot's children.
 */
#include "ui/AlmanacPages.h"

#include "content/Creatures.h"
#include "content/PlayerCards.h"
#include "progress/Almanac.h"
#include "ui/Widgets.h"

namespace vf {

namespace {

engine::Entity& MakeSlot(engine::Entity& panel) {
    auto& slot = panel.AddChild("AlmanacEntry0");
    slot.position = {0, -100};
    slot.size = {470, 460};
    slot.fill = {60, 44, 40, 255};
    slot.drawOrder = 6;
    slot.hitTestable = false;
    auto& picture = slot.AddChild("Picture");
    picture.position = {0, -160};
    picture.size = {110, 110};
    picture.drawOrder = 7;
    picture.hitTestable = false;
    auto& name = MakeLabel(slot, "Name", "", {0, -78}, 30);
    name.textStyle.wrapWidth = 440;
    name.drawOrder = 7;
    auto& text = MakeLabel(slot, "Text", "", {0, 75}, 23);
    text.textStyle.wrapWidth = 440;
    text.drawOrder = 7;
    return slot;
}

std::string MonsterText(const CreatureBlueprint& monster) {
    std::string text = "Health: " + std::to_string(monster.hitDie) + "\n" + monster.info;
    if (monster.actions) {
        text += "\n" + monster.actions->getActionInfo();
    }
    return text;
}

}  // namespace

AlmanacPages::AlmanacPages(engine::Entity& panel, engine::Buttons& buttons)
    : slot_(MakeSlot(panel)),
      pager_(panel, buttons, "Almanac", {0, 225}, [this](int page) { ShowPage(page); }) {}

// A name that the card or creature tables no longer know is skipped, so there can be fewer entries
// than met names.
std::vector<AlmanacPages::Entry> AlmanacPages::MetEntries() {
    std::vector<Entry> entries;
    auto& cards = PlayerCards::Instance();
    for (const auto& name : Almanac::MetCards()) {
        if (const auto card = cards.ByName(name)) {
            entries.push_back({card->name, "Cards/" + card->artName, card->GetDescription()});
        }
    }
    for (const auto& name : Almanac::MetMonsters()) {
        if (const auto* monster = Creatures::Instance().GetByName(name)) {
            entries.push_back(
                {monster->name, "Creatures/" + monster->artName, MonsterText(*monster)});
        }
    }
    return entries;
}

void AlmanacPages::Refresh() {
    // The list is replaced before the pager is reset, because ShowPage indexes into entries_.
    entries_ = MetEntries();
    pager_.Reset(static_cast<int>(entries_.size()), "Nothing met yet: go and explore!");
}

void AlmanacPages::ShowPage(int page) {
    // A negative page turns into a huge unsigned index, so the one comparison below rejects both
    // ends. With no entries, page 0 fails as well (0 < 0) and the slot is hidden.
    const auto index = static_cast<std::size_t>(page);
    slot_.visible = index < entries_.size();
    if (slot_.visible) {
        slot_.Find("Picture")->picture = entries_[index].picture;
        slot_.Find("Name")->text = entries_[index].name;
        slot_.Find("Text")->text = entries_[index].text;
    }
}

}  // namespace vf
