#pragma once
#include <string>

#include "engine/scene/Buttons.h"
#include "engine/scene/Entity.h"
#include "progress/PastRun.h"

namespace vf {

// The details of one past run: level and class, outcome and numbers, deck and altars. The
// history and the high-score screen both open this one.
class PastRunPopup {
  public:
    PastRunPopup(engine::Entity& parent, engine::Buttons& buttons);
    // The portrait of a run's class and avatar, as its entry shows it.
    static std::string Portrait(const PastRun& run);
    // Fills and shows the popup; portrait is the entry's avatar picture.
    void Open(const PastRun& run, const std::string& portrait);
    void Close() { popup_.visible = false; }
    bool Shown() const { return popup_.visible; }

  private:
    engine::Entity& popup_;
};

}  // namespace vf
