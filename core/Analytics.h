#pragma once
#include <cstddef>
#include <deque>
#include <map>
#include <string>

namespace vf {

// The usage-analytics service: standard and custom events with a map of values. This build keeps
// the newest events of the session and writes each to the log; nothing leaves the device. Only
// a window is kept, so a long headless session does not grow without end (a battle sends a few
// events, each a map of foe counts).
class Analytics {
  public:
    static constexpr std::size_t KeptEvents = 256;

    struct Event {
        std::string name;
        std::map<std::string, int> values;
    };

    // The analytics service of the current world.
    static Analytics& Instance();

    // A custom event with its values.
    void CustomEvent(const std::string& name, std::map<std::string, int> values);
    // The standard game-over event.
    void GameOver() { CustomEvent("GameOver", {}); }
    // The standard level-start and level-complete events for a floor index.
    void LevelStart(int floorIndex) { CustomEvent("LevelStart", {{"level", floorIndex}}); }
    void LevelComplete(int floorIndex) { CustomEvent("LevelComplete", {{"level", floorIndex}}); }
    // The standard level-failed event for a floor number.
    void LevelFailed(int floorNumber) { CustomEvent("LevelFailed", {{"level", floorNumber}}); }

    // The last KeptEvents events sent this session, oldest first.
    const std::deque<Event>& Events() const { return events_; }

  private:
    std::deque<Event> events_;
};

}  // namespace vf
