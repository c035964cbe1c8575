#pragma once
#include <functional>

#include "content/CardTable.h"

namespace vf {

class PlayerCards;

// Fills every new deck's library with the game's card kinds: the card table, unless a test
// installs a small library of its own.
class CardLibraryContent {
  public:
    using Filler = std::function<void(PlayerCards&)>;

    // The content of the current world.
    static CardLibraryContent& Get();
    // Uses this filler for every library built from now on.
    void Install(Filler filler) { filler_ = std::move(filler); }
    // Adds the installed cards to a new library.
    void FillInto(PlayerCards& deck) const;

  private:
    Filler filler_ = FillCardTable;
};

}  // namespace vf
