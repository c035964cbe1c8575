#pragma once
#include <string>
#include <vector>

#include "engine/scene/Buttons.h"
#include "engine/scene/Entity.h"
#include "ui/Pager.h"

namespace vf {

// The almanac panel's pages: every card and monster the player has met, with its picture, name
// and full text (a card's description, a monster's health, description and actions), one to a
// page, so the text can be read on a phone.
class AlmanacPages {
  public:
    // One entry of the almanac.
    struct Entry {
        std::string name;
        std::string picture;
        std::string text;
    };

    AlmanacPages(engine::Entity& panel, engine::Buttons& buttons);
    // Reads what was met and shows the first page.
    void Refresh();
    // Every entry, cards first, in the order they were met.
    static std::vector<Entry> MetEntries();

  private:
    void ShowPage(int page);

    engine::Entity& slot_;
    Pager pager_;
    std::vector<Entry> entries_;
};

}  // namespace vf
