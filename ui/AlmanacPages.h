#pragma once
#include <string>
#include <vector>

#include "engine/scene/Buttons.h"
#include "engine/scene/Entity.h"

namespace vf {

// The almanac panel's pages: every card and monster the player has met, with its picture, name
// and full text (a card's description, a monster's health, description and actions), a few to a
// page.
class AlmanacPages {
  public:
    static constexpr int EntriesPerPage = 4;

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

    engine::Entity& panel_;
    std::vector<engine::Entity*> slots_;
    engine::Entity* pageText_ = nullptr;
    engine::Entity* previous_ = nullptr;
    engine::Entity* next_ = nullptr;
    std::vector<Entry> entries_;
    int page_ = 0;
};

}  // namespace vf
