#pragma once
#include <memory>

#include "core/World.h"

namespace vf {

// The world's slot for a record the save file shares (the player, the tracker): made fresh on
// first use, replaced whole when a save is loaded.
template <class T>
class SharedRecord {
  public:
    // The current record, made fresh when there is none.
    static std::shared_ptr<T> Get() {
        auto& slot = World::Current().Instance<SharedRecord>();
        if (!slot.record_) {
            slot.record_ = std::make_shared<T>();
        }
        return slot.record_;
    }
    // Whether a record is current.
    static bool Exists() {
        const auto* slot = World::Current().Find<SharedRecord>();
        return slot && slot->record_;
    }
    // Makes this record the current one; null leaves none.
    static void Set(std::shared_ptr<T> record) {
        World::Current().Instance<SharedRecord>().record_ = std::move(record);
    }

  private:
    std::shared_ptr<T> record_;
};

}  // namespace vf
