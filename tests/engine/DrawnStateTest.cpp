/*
 * Checks the fingerprint that stands for what a frame of a scene would show: it must move with
 * visible changes and hold still for invisible ones. Both fingerprint tests build the same small
 * scene, but one applies each change to a fresh copy while the other piles harmless changes onto a
 * single scene. The last test covers the version number of a tile layer, which follows real cell
 * changes and tells layers apart even when their contents match.
 */
#include "engine/scene/DrawnState.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/TestEngine.h"

namespace {

// A scene with a tile layer and an entity in each space, as a frame would show it.
struct DrawnScene {
    // Members are initialised in this order: the scene needs the engine, and the references below
    // point at objects that the scene hands out. Moving a reference above the scene would use the
    // scene before it exists.
    testing_support::TestEngine t;
    engine::Scene scene{*t.engine, "Drawn"};
    engine::TileLayer& layer = scene.Tiles().AddLayer("Floor", 0);
    engine::Entity& hero = scene.WorldRoot().AddChild("Hero");
    engine::Entity& label = scene.ScreenRoot().AddChild("Label");
    engine::Entity& hidden = scene.ScreenRoot().AddChild("Hidden");

    DrawnScene() {
        layer.Set({1, 1}, "Stone");
        hero.picture = "Hero";
        label.text = "Floor 1";
        // Hidden from the start, so that one test can reveal it and the other can alter it unseen.
        hidden.visible = false;
    }
};

TEST(DrawnState, EveryChangeAFrameWouldShowChangesTheFingerprint) {
    struct Case {
        std::string what;
        std::function<void(DrawnScene&)> change;
    };
    // Each case changes one property, so a property left out of the fingerprint fails under its
    // own label. The step of 0.01 shows that even tiny movements count.
    const std::vector<Case> cases = {
        {"a step", [](auto& s) { s.hero.position.x += 0.01f; }},
        {"a flip", [](auto& s) { s.hero.scale.x = -1; }},
        {"a spin", [](auto& s) { s.hero.spin = 30; }},
        {"a fade", [](auto& s) { s.hero.opacity = 0.9f; }},
        {"a tint", [](auto& s) { s.hero.tint.g = 0; }},
        {"a picture", [](auto& s) { s.hero.picture = "Hero2"; }},
        {"a draw order", [](auto& s) { s.hero.drawOrder = 3; }},
        {"a hidden entity", [](auto& s) { s.hero.visible = false; }},
        {"a new entity", [](auto& s) { s.hero.AddChild("Marker"); }},
        {"a destroyed entity", [](auto& s) { s.hero.Destroy(); }},
        {"a text", [](auto& s) { s.label.text = "Floor 2"; }},
        {"a text colour", [](auto& s) { s.label.textStyle.color.r = 1; }},
        {"a shown entity", [](auto& s) { s.hidden.visible = true; }},
        {"a tile",
         [](auto& s) {
             s.layer.Set({1, 1}, "Moss");
         }},
        {"a new tile",
         [](auto& s) {
             // The picture is one already in use, so only the new position can tell the two states
             // apart.
             s.layer.Set({2, 1}, "Stone");
         }},
        {"a cleared tile",
         [](auto& s) {
             s.layer.Clear({1, 1});
         }},
        {"an emptied layer", [](auto& s) { s.layer.ClearAll(); }},
        {"a layer's opacity", [](auto& s) { s.layer.opacity = 0.5f; }},
        {"a hidden layer", [](auto& s) { s.layer.visible = false; }},
        {"a new layer", [](auto& s) { s.scene.Tiles().AddLayer("Fog", 1); }},
        {"the camera", [](auto& s) { s.scene.MainCamera().position.y = 0.5f; }},
        {"the zoom", [](auto& s) { s.scene.MainCamera().halfHeight = 6; }},
        {"the background", [](auto& s) { s.scene.background.b = 0; }},
    };
    for (const auto& c : cases) {
        // A fresh scene for each case keeps an earlier change, such as the destroyed hero, from
        // affecting later ones.
        DrawnScene fresh;
        const auto before = engine::DrawnState(fresh.scene);
        c.change(fresh);
        EXPECT_NE(engine::DrawnState(fresh.scene), before) << c.what;
    }
}

TEST(DrawnState, WhatNoFrameWouldShowLeavesTheFingerprintAlone) {
    DrawnScene s;
    const auto before = engine::DrawnState(s.scene);
    EXPECT_EQ(engine::DrawnState(s.scene), before) << "nothing changed";
    s.hidden.position = {40, 40};
    s.hidden.text = "Secret";
    // The child is not hidden itself; it must be left out because its parent is.
    s.hidden.AddChild("Inside").picture = "Gem";
    // Writing the picture a cell already holds and clearing a cell that is empty both leave the
    // layer as it was.
    s.layer.Set({1, 1}, "Stone");
    s.layer.Clear({9, 9});
    EXPECT_EQ(engine::DrawnState(s.scene), before);
}

TEST(TileLayerVersion, MovesOnOnlyWithARealChangeAndNeverRepeatsAnotherLayers) {
    engine::TileLayer first("A", 0);
    engine::TileLayer second("B", 0);
    // Both layers are empty, yet their versions differ. If every layer counted from the same
    // start, swapping one layer for another could pass for no change.
    EXPECT_NE(first.Version(), second.Version());
    const auto start = first.Version();
    first.Set({0, 0}, "Stone");
    const auto set = first.Version();
    EXPECT_NE(set, start);
    first.Set({0, 0}, "Stone");
    first.Clear({5, 5});
    EXPECT_EQ(first.Version(), set) << "no cell changed";
    // The two calls above are accepted but alter nothing, so the version must stay put.
    first.ClearAll();
    EXPECT_NE(first.Version(), set);
    // Created after the first layer has moved on, this one must match neither that layer's current
    // version nor its starting one.
    engine::TileLayer third("C", 0);
    EXPECT_NE(third.Version(), first.Version()) << "a new layer never shares a version";
    EXPECT_NE(third.Version(), start);
}

}  // namespace
