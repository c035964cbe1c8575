#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {

class Engine;
class Log;

// Scenes by name. Loading at once replaces the current scene on the spot; loading in the
// background replaces it at the end of the frame.
class SceneManager {
  public:
    using Factory = std::function<std::unique_ptr<Scene>(Engine&)>;

    SceneManager(Engine& engine, Log& log) : engine_(engine), log_(log) {}

    void Register(const std::string& name, Factory factory);
    bool Has(const std::string& name) const { return factories_.contains(name); }

    // False (and logged) for an unknown name; the current scene then stays.
    bool Load(const std::string& name);
    void LoadInBackground(const std::string& name);
    bool LoadPending() const { return pending_.has_value(); }
    // Carries out a background load; the engine calls it at the end of each frame.
    void FinishPendingLoad();

    Scene* Current() const { return current_.get(); }
    // Ends the current scene without a new one (the program is closing).
    void Unload() {
        retired_.clear();
        current_.reset();
    }

  private:
    Engine& engine_;
    Log& log_;
    std::map<std::string, Factory> factories_;
    std::unique_ptr<Scene> current_;
    std::vector<std::unique_ptr<Scene>> retired_;
    std::optional<std::string> pending_;
};

}  // namespace engine
