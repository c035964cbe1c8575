/*
 * Pages through the cards and monsters met so far with a fixed set of slots that are refilled, not
 * rebuilt. The constructor makes the widgets, Refresh takes a snapshot of the entries, and
 * ShowPage copies one page of it into the slots. Anything met later appears only after another
 * Refresh.
 */
#include "ui/AlmanacPages.h"

#include "content/Creatures.h"
#include "content/PlayerCards.h"
#include "progress/Almanac.h"
#include "ui/Widgets.h"

namespace vf {

namespace {

constexpr float EntryHeight = 130;

engine::Entity& MakeSlot(engine::Entity& panel, int index) {
    auto& slot = panel.AddChild("AlmanacEntry" + std::to_string(index));
    // Four slots land at -250, -120, 10 and 140; a fifth would be at 270, over the page controls
    // at 240.
    slot.position = {0, -250 + EntryHeight * static_cast<float>(index)};
    slot.size = {470, EntryHeight - 8};
    slot.fill = {60, 44, 40, 255};
    slot.drawOrder = 6;
    slot.hitTestable = false;
    auto& picture = slot.AddChild("Picture");
    picture.position = {-190, 0};
    picture.size = {80, 80};
    picture.drawOrder = 7;
    picture.hitTestable = false;
    auto& name = MakeLabel(slot, "Name", "", {40, -45}, 22);
    name.drawOrder = 7;
    auto& text = MakeLabel(slot, "Text", "", {40, 10}, 14);
    text.textStyle.wrapWidth = 360;
    text.drawOrder = 7;
    return slot;
}

std::string MonsterText(const CreatureBlueprint& monster) {
    std::string text = "Health: " + std::to_string(monster.hitDie) + "\n" + monster.info;
    // A monster may have no actions; its text then ends with the info.
    if (monster.actions) {
        text += "\n" + monster.actions->getActionInfo();
    }
    return text;
}

}  // namespace

AlmanacPages::AlmanacPages(engine::Entity& panel, engine::Buttons& buttons) : panel_(panel) {
    for (int i = 0; i < EntriesPerPage; ++i) {
        slots_.push_back(&MakeSlot(panel_, i));
    }
    pageText_ = &MakeLabel(panel_, "AlmanacPageText", "", {0, 240}, 20);
    pageText_->drawOrder = 6;
    previous_ = &MakeButton(panel_, "AlmanacPreviousButton", "<", {-180, 240}, {80, 50});
    next_ = &MakeButton(panel_, "AlmanacNextButton", ">", {180, 240}, {80, 50});
    for (auto* button : {previous_, next_}) {
        button->drawOrder = 7;
    }
    // The handlers capture this object, so it must stay at its address while they can run. They
    // may ask for a page out of range, since ShowPage clamps it.
    buttons.Add(*previous_, [this] { ShowPage(page_ - 1); });
    buttons.Add(*next_, [this] { ShowPage(page_ + 1); });
}

std::vector<AlmanacPages::Entry> AlmanacPages::MetEntries() {
    std::vector<Entry> entries;
    auto& cards = PlayerCards::Instance();
    for (const auto& name : Almanac::MetCards()) {
        // A met name that the content no longer knows is skipped, here and for monsters below.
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
    entries_ = MetEntries();
    ShowPage(0);
}

void AlmanacPages::ShowPage(int page) {
    const int pages =
        std::max(1, (static_cast<int>(entries_.size()) + EntriesPerPage - 1) / EntriesPerPage);
    page_ = std::clamp(page, 0, pages - 1);
    for (int i = 0; i < EntriesPerPage; ++i) {
        const auto index = static_cast<std::size_t>(page_ * EntriesPerPage + i);
        auto& slot = *slots_[static_cast<std::size_t>(i)];
        // With 9 entries, the last page starts at index 8: its first slot shows and the other
        // three are hidden, keeping their old text unseen.
        slot.visible = index < entries_.size();
        if (slot.visible) {
            slot.Find("Picture")->picture = entries_[index].picture;
            slot.Find("Name")->text = entries_[index].name;
            slot.Find("Text")->text = entries_[index].text;
        }
    }
    pageText_->text = entries_.empty() ? "Nothing met yet: go and explore!"
                                       : std::to_string(page_ + 1) + " / " + std::to_string(pages);
    previous_->visible = page_ > 0;
    next_->visible = page_ + 1 < pages;
}

}  // namespace vf
