#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Buttons.h"
#include "engine/scene/Entity.h"
#include "progress/PastRun.h"

namespace vf {

// The details of one past run: level and class, outcome and numbers, deck and altars. The
// history and the high-score screen both open this one. A run whose replay is kept can be
// watched from here.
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
    // The Watch button beside Close when the run's replay can be played, else Close alone and
    // what is wrong with the replay, if there is one.
    void ShowReplay(const PastRun& run);

    engine::Entity& popup_;
    std::vector<std::uint8_t> replay_;
};

}  // namespace vf
