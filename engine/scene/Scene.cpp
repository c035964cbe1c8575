/*
 * Joins a scene's two entity trees with its camera, routines and gestures. A point query tests the
 * screen tree with the screen point as it is and the world tree with the point converted through
 * the camera, then lists screen hits ahead of world hits. End kills the routines and marks both
 * trees destroyed; the entities are freed later.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

Scene::~Scene() {
    // SceneManager::Load has already called End on a scene it replaced, so each step of End must
    // tolerate a second run.
    End();
}

RoutineId Scene::StartRoutine(Routine routine) {
    return engine_.Routines().Start(routines_, std::move(routine));
}

Entity* Scene::Find(std::string_view name) {
    if (Entity* found = screenRoot_.Find(name)) {
        return found;
    }
    return worldRoot_.Find(name);
}

Vec2 Scene::ScreenToWorld(Vec2 screenPoint) const {
    return camera_.ScreenToWorld(screenPoint, engine_.GetScreen());
}

Vec2 Scene::WorldToScreen(Vec2 worldPoint) const {
    return camera_.WorldToScreen(worldPoint, engine_.GetScreen());
}

namespace {

void Collect(Entity& entity, Vec2 point, std::vector<Entity*>& hits) {
    for (const auto& child : entity.Children()) {
        // Skips the hidden child's whole branch. Shown also checks the roots, so nothing is hit
        // after End.
        if (!child->Shown()) {
            continue;
        }
        if (child->hitTestable && child->Contains(point)) {
            hits.push_back(child.get());
        }
        // Runs even when the child itself was missed, since its children may lie outside its box.
        Collect(*child, point, hits);
    }
}

// Hits A, B, C with draw orders 0, 1, 0 are reversed to C, B, A and then sorted to B, C, A.
void SortFrontFirst(std::vector<Entity*>& hits) {
    // Later siblings are drawn over earlier ones, so the stable order is reversed first.
    std::reverse(hits.begin(), hits.end());
    std::stable_sort(hits.begin(), hits.end(),
                     [](const Entity* a, const Entity* b) { return a->drawOrder > b->drawOrder; });
}

}  // namespace

std::vector<Entity*> Scene::EntitiesAt(Vec2 screenPoint) {
    std::vector<Entity*> onScreen;
    Collect(screenRoot_, screenPoint, onScreen);
    SortFrontFirst(onScreen);
    std::vector<Entity*> inWorld;
    Collect(worldRoot_, ScreenToWorld(screenPoint), inWorld);
    SortFrontFirst(inWorld);
    // Draw orders are compared within each tree only, so a screen entity precedes a world one
    // whatever their values.
    onScreen.insert(onScreen.end(), inWorld.begin(), inWorld.end());
    return onScreen;
}

void Scene::End() {
    routines_.Kill();
    worldRoot_.Destroy();
    screenRoot_.Destroy();
    gestures_.Reset();
}

void Scene::SweepDestroyed() {
    worldRoot_.SweepDestroyed();
    screenRoot_.SweepDestroyed();
}

}  // namespace engine
