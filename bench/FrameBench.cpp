// What a frame of the title, floor and battle screens costs on SDL's software renderer in an
// offscreen window: drawing and presenting, and the check that skips a frame in which nothing
// changed. A phone or a machine without a graphics card pays these on its one core.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GeneratedFloor.h"
#include "combat/BattleArenaScene.h"
#include "content/Player.h"
#include "platform/sdl/RedrawGate.h"
#include "platform/sdl/SceneDrawer.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/session/GameSession.h"
#include "run/GameManager.h"
#include "run/SaveGame.h"

namespace {

// Chosen before SDL starts; a driver set outside is kept, to compare renderers.
bool UseOffscreenSoftware() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    return true;
}

vf::SessionOptions QuietSession() {
    vf::SessionOptions options;
    options.seed = 7;
    options.printFrom = engine::LogLevel::Error;
    return options;
}

// The game's session with the title screen up, and a hidden window of the logical size.
struct Frames {
    bool offscreen = UseOffscreenSoftware();
    vf::SdlLibraries libraries;
    vf::GameSession session{QuietSession()};
    engine::Engine& engine = session.GetEngine();
    vf::SdlWindow window{engine.GetScreen(), true};
    vf::SdlPictures pictures{window.Renderer(), engine.Assets(), engine.GetLog()};
    vf::SdlText text{window.Renderer(), pictures, engine.GetLog()};
    vf::SceneDrawer drawer{window.Renderer(), pictures, text};

    void Show(engine::Scene& scene) {
        drawer.Draw(scene, window.CurrentLetterbox());
        SDL_RenderPresent(window.Renderer());
    }
    void Settle() {
        for (int frame = 0; frame < 120; ++frame) {
            engine.Step(engine::FixedStep);
        }
    }
};

void TitleFrame(benchmark::State& state) {
    Frames frames;
    frames.Settle();
    for (auto _ : state) {
        frames.Show(*frames.engine.CurrentScene());
    }
}
BENCHMARK(TitleFrame)->Unit(benchmark::kMicrosecond);

// An idle title: a step of game time and the check that finds nothing to draw.
void TitleIdleFrame(benchmark::State& state) {
    Frames frames;
    frames.Settle();
    vf::RedrawGate gate;
    gate.NeedsDrawing(frames.engine.CurrentScene());
    for (auto _ : state) {
        frames.engine.Step(engine::FixedStep);
        if (gate.NeedsDrawing(frames.engine.CurrentScene())) {
            state.SkipWithError("an idle title screen changed");
        }
    }
}
BENCHMARK(TitleIdleFrame)->Unit(benchmark::kMicrosecond);

void BattleFrame(benchmark::State& state) {
    Frames frames;
    auto& world = frames.session.GetWorld();
    world.Instance<vf::GameManager>().CurrentGameState = std::make_shared<vf::SaveGame>();
    vf::Player::ResetInstance();
    frames.engine.Scenes().Load(vf::BattleArenaScene::SceneName);
    auto& arena = static_cast<vf::BattleArenaScene&>(*frames.engine.CurrentScene());
    arena.Fight({{"Rat", 1}, {"Rat", 1}});
    frames.Settle();
    for (auto _ : state) {
        frames.Show(arena);
    }
}
BENCHMARK(BattleFrame)->Unit(benchmark::kMicrosecond);

// A generated floor under the camera, centred on the hero, every layer drawn once already.
struct FloorFrames : Frames {
    bench_support::GeneratedFloor floor{engine};

    FloorFrames() {
        floor.level.SetCreatureArt(
            [](const std::string&) { return vf::LevelStateManager::ShopkeeperArt; });
        floor.Generate(1);
        floor.scene.MainCamera().position =
            floor.scene.Tiles().CellCentre(floor.level.heroCell.ToCell());
        Show(floor.scene);
    }
};

// A step: a step's worth of fog cells changes and the camera slides along.
void FloorFrameAfterLayerChange(benchmark::State& state) {
    constexpr std::size_t StepCells = 120;
    FloorFrames frames;
    const auto& layers = frames.floor.level.Layers();
    engine::TileLayer& fog = layers.fogOfWar->Empty() ? *layers.floors : *layers.fogOfWar;
    std::vector<std::pair<engine::Int2, std::string>> cells;
    fog.ForEach([&cells](engine::Int2 cell, const std::string& tile) {
        if (cells.size() < StepCells) {
            cells.emplace_back(cell, tile);
        }
    });
    if (cells.empty()) {
        state.SkipWithError("the floor has no tiles");
        return;
    }
    bool shown = false;
    for (auto _ : state) {
        shown = !shown;
        for (const auto& [cell, tile] : cells) {
            if (shown) {
                fog.Clear(cell);
            } else {
                fog.Set(cell, tile);
            }
        }
        frames.floor.scene.MainCamera().position.x += shown ? 0.05f : -0.05f;
        frames.Show(frames.floor.scene);
    }
}
BENCHMARK(FloorFrameAfterLayerChange)->Unit(benchmark::kMicrosecond);

// Walking: each frame the crosshair moves to another cell, as each tap and each end of a walk
// moves it, a step's worth of fog cells changes and the camera slides. The frames' own times
// give the median and the 99th percentile ("p50", "p99", in microseconds).
void FloorFrameWhileWalking(benchmark::State& state) {
    constexpr std::size_t StepCells = 120;
    FloorFrames frames;
    auto& level = frames.floor.level;
    engine::TileLayer& fog = *level.Layers().fogOfWar;
    std::vector<std::pair<engine::Int2, std::string>> cells;
    fog.ForEach(
        [&cells](engine::Int2 cell, const std::string& tile) { cells.emplace_back(cell, tile); });
    if (cells.size() < 2 * StepCells) {
        state.SkipWithError("the floor has too little fog");
        return;
    }
    std::vector<double> micros;
    std::size_t frame = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ++frame;
        const auto& [marker, unused] = cells[(frame * 37) % cells.size()];
        level.SetCrosshair({marker.x, marker.y});
        for (std::size_t i = 0; i < StepCells; ++i) {
            const auto& [cell, tile] = cells[(frame * StepCells + i) % cells.size()];
            if (frame % 2 == 0) {
                fog.Clear(cell);
            } else {
                fog.Set(cell, tile);
            }
        }
        frames.floor.scene.MainCamera().position.x += frame % 2 == 0 ? 0.05f : -0.05f;
        frames.Show(frames.floor.scene);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(micros.begin(), micros.end());
    state.counters["p50"] = micros[micros.size() / 2];
    state.counters["p99"] = micros[micros.size() * 99 / 100];
}
BENCHMARK(FloorFrameWhileWalking)->Unit(benchmark::kMicrosecond);

// Between steps: the hero's slide moves the camera over layers that stay as they were.
void FloorFrameUnchangedLayers(benchmark::State& state) {
    FloorFrames frames;
    float slide = 0;
    for (auto _ : state) {
        slide = slide > 1 ? 0 : slide + 0.05f;
        frames.floor.scene.MainCamera().position.x += slide > 0 ? 0.05f : -1.05f;
        frames.Show(frames.floor.scene);
    }
}
BENCHMARK(FloorFrameUnchangedLayers)->Unit(benchmark::kMicrosecond);

}  // namespace
