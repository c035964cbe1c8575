#include "engine/scene/SceneManager.h"

#include "engine/log/Log.h"

namespace engine {

void SceneManager::Register(const std::string& name, Factory factory) {
    factories_[name] = std::move(factory);
}

bool SceneManager::Load(const std::string& name) {
    const auto it = factories_.find(name);
    if (it == factories_.end()) {
        log_.Error("Scene \"" + name + "\" does not exist.");
        return false;
    }
    pending_.reset();
    // The old scene's routines end now; the object itself lives to the end of the frame, since
    // the input handler or routine that asked for the load may still be running inside it.
    if (current_) {
        current_->End();
        retired_.push_back(std::move(current_));
    }
    current_ = it->second(engine_);
    current_->Start();
    return true;
}

void SceneManager::LoadInBackground(const std::string& name) {
    pending_ = name;
}

void SceneManager::FinishPendingLoad() {
    retired_.clear();
    if (pending_) {
        const std::string name = *pending_;
        pending_.reset();
        Load(name);
    }
}

}  // namespace engine
