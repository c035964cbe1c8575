#pragma once
#include <cassert>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Engine.h"

namespace vf {

// Owns all process-wide state of the game: the records and controllers the rules reach through
// GetInstance() / Instance / ResetInstance(). A test makes a fresh World. A world made while
// another is current stands in for it until it goes (a replay watched in a game of its own).
class World {
  public:
    // Makes this world the current one, on top of the engine, until it goes.
    explicit World(engine::Engine& engine);
    // Drops every record and controller; the world it stood in for is current again.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world in use; there must be one.
    static World& Current() {
        assert(current_ && "no World exists");
        return *current_;
    }
    // Whether a world is in use.
    static bool Exists() { return current_ != nullptr; }

    // The engine the game runs on.
    engine::Engine& GetEngine() { return engine_; }

    // The one T of this world, made with T() on first use.
    template <class T>
    T& Instance() {
        auto& slot = slots_[std::type_index(typeid(T))];
        if (!slot.object) {
            slot = Slot::Own(std::make_unique<T>());
        }
        return *static_cast<T*>(slot.object);
    }
    // The T of this world, or nullptr when none was made or bound.
    template <class T>
    T* Find() {
        const auto it = slots_.find(std::type_index(typeid(T)));
        return it == slots_.end() ? nullptr : static_cast<T*>(it->second.object);
    }
    // Replaces the T of this world with a new one.
    template <class T>
    T& Emplace(std::unique_ptr<T> object) {
        auto& slot = slots_[std::type_index(typeid(T))];
        slot = Slot::Own(std::move(object));
        return *static_cast<T*>(slot.object);
    }
    // Drops the T of this world; the next Instance<T>() makes a new one.
    template <class T>
    void Reset() {
        slots_.erase(std::type_index(typeid(T)));
    }
    // A scene controller owned by its scene: the world only points at it while it lives.
    template <class T>
    void Bind(T* controller) {
        slots_[std::type_index(typeid(T))] = Slot::Borrow(controller);
    }
    // Forgets a bound controller, unless another one has replaced it meanwhile.
    template <class T>
    void Unbind(T* controller) {
        if (Find<T>() == controller) {
            Reset<T>();
        }
    }

  private:
    struct Slot {
        void* object = nullptr;
        std::shared_ptr<void> owner;
        template <class T>
        static Slot Own(std::unique_ptr<T> p) {
            Slot s;
            s.object = p.get();
            s.owner = std::shared_ptr<T>(std::move(p));
            return s;
        }
        template <class T>
        static Slot Borrow(T* p) {
            Slot s;
            s.object = p;
            return s;
        }
    };

    // The worlds that exist, the current one last.
    static std::vector<World*> worlds_;
    static World* current_;
    engine::Engine& engine_;
    std::unordered_map<std::type_index, Slot> slots_;
};

}  // namespace vf
