#pragma once
#include <functional>

namespace vf {

class PlayerCards;

// Fills every new deck's library with the game's card kinds. The game session installs the card
// table (FillCardTable) here when it starts; tests install it or a small library of their own.
// Until something is installed a library stays empty.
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
    Filler filler_;
};

}  // namespace vf
