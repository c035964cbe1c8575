#include "platform/web/BrowserLoop.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <exception>
#include <iostream>
#include <nlohmann/json.hpp>

#include "platform/sdl/SdlFrontend.h"
#include "platform/sdl/SdlWindow.h"

namespace vf::web {

namespace {

// What the frames have cost, for the page's own measurements.
struct FrameCosts {
    int frames = 0;
    int drawn = 0;
    // Negative until a frame has been drawn.
    double firstDrawnAt = -1;
    double drawMillis = 0;
    double worstDrawMillis = 0;
    double stepMillis = 0;
};

struct BrowserGame {
    std::unique_ptr<SdlFrontend> frontend;
    Uint64 previous = 0;
    engine::FixedSteps steps;
    FrameCosts costs;
    // Where the page's text field lies, empty while it is hidden.
    engine::Rect textFieldAt;
};

std::unique_ptr<BrowserGame> running;

// The page says it too, over the last frame, so the player is not left with a still picture.
EM_JS(void, SayStopped, (const char* reason), {
    if (typeof stopped == 'function') {
        stopped(UTF8ToString(reason));
    }
});

void Stop(const char* reason) {
    std::cerr << reason << '\n';
    SayStopped(reason);
    emscripten_cancel_main_loop();
    running.reset();
}

void NoteFrame(FrameCosts& costs, double start, double stepped, bool drawn) {
    const double end = emscripten_get_now();
    ++costs.frames;
    // Stepping is counted for undrawn frames too, drawing only for drawn ones. With start 100,
    // stepped 103 and the end at 110, this adds 3 to the step time and 7 to the draw time.
    costs.stepMillis += stepped - start;
    if (!drawn) {
        return;
    }
    ++costs.drawn;
    if (costs.firstDrawnAt < 0) {
        costs.firstDrawnAt = end;
    }
    costs.drawMillis += end - stepped;
    costs.worstDrawMillis = std::max(costs.worstDrawMillis, end - stepped);
}

EM_JS(void, PlaceTextField, (float x, float y, float w, float h, const char* text), {
    if (typeof placeTextField == 'function') {
        placeTextField(x, y, w, h, UTF8ToString(text));
    }
});

EM_JS(void, HideTextField, (), {
    if (typeof hideTextField == 'function') {
        hideTextField();
    }
});

// The page's text field lies over the scene's while it wants text, in CSS pixels of the canvas;
// it is moved only when that place changes.
void FollowTextField(SdlFrontend& frontend, engine::Rect& shownAt) {
    engine::Scene* scene = frontend.GetEngine().CurrentScene();
    const engine::Entity* field = scene && scene->WantsText() ? scene->TextField() : nullptr;
    if (!field || !field->Shown()) {
        if (shownAt.size.x > 0) {
            HideTextField();
            shownAt = {};
        }
        return;
    }
    const Letterbox box = frontend.Window().CurrentLetterbox();
    const engine::Rect bounds = field->Bounds();
    const engine::Vec2 from =
        box.LogicalToOutput(bounds.centre - bounds.size / 2) / box.outputPerWindow.x;
    const engine::Vec2 size = bounds.size * box.scale / box.outputPerWindow.x;
    const engine::Rect place{from, size};
    if (place.centre == shownAt.centre && place.size == shownAt.size) {
        return;
    }
    shownAt = place;
    PlaceTextField(from.x, from.y, size.x, size.y, field->text.c_str());
}

// One display refresh: events, the fixed steps real time made due, drawing when something changed.
void PlayFrame() {
    BrowserGame& game = *running;
    SdlFrontend& frontend = *game.frontend;
    try {
        const double start = emscripten_get_now();
        // A page has no way out but closing it, so a request to leave is not acted on.
        frontend.PollEvents();
        StepRealTime(frontend, game.steps, game.previous);
        if (frontend.GetEngine().QuitRequested()) {
            Stop("The game has ended; reload the page to play again.");
            return;
        }
        const double stepped = emscripten_get_now();
        const bool drawn = frontend.ShowFrame(false);
        if (drawn) {
            SDL_RenderPresent(frontend.Window().Renderer());
        }
        NoteFrame(game.costs, start, stepped, drawn);
        FollowTextField(frontend, game.textFieldAt);
    } catch (const std::exception& error) {
        std::cerr << "The game stopped: " << error.what() << '\n';
        Stop("Reload the page to play again.");
    }
}

}  // namespace

engine::Screen PageScreen() {
    double width = 0;
    double height = 0;
    if (emscripten_get_element_css_size("#stage", &width, &height) != EMSCRIPTEN_RESULT_SUCCESS) {
        return {};
    }
    return engine::Screen::Filling(static_cast<int>(width), static_cast<int>(height));
}

int RunInBrowser(std::unique_ptr<SdlFrontend> frontend) {
    running = std::make_unique<BrowserGame>();
    running->frontend = std::move(frontend);
    // The first step is measured from this moment, not from zero, which would make it a huge leap.
    running->previous = SDL_GetPerformanceCounter();
    // Paced by the display's refresh; main returns and the page keeps the game running.
    emscripten_set_main_loop(PlayFrame, 0, false);
    return 0;
}

SdlFrontend* RunningFrontend() {
    return running ? running->frontend.get() : nullptr;
}

std::string FrameStatistics() {
    if (!running) {
        return "{}";
    }
    const FrameCosts& costs = running->costs;
    // Each total is divided by its own count: 20 ms of drawing over 10 frames of which 4 were
    // drawn averages 5 ms. A count of zero gives 0 instead of dividing by it.
    const auto average = [](double total, int count) { return count ? total / count : 0.0; };
    return nlohmann::json{{"frames", costs.frames},
                          {"drawn", costs.drawn},
                          {"firstDrawnAtMillis", costs.firstDrawnAt},
                          {"stepMillis", average(costs.stepMillis, costs.frames)},
                          {"drawMillis", average(costs.drawMillis, costs.drawn)},
                          {"worstDrawMillis", costs.worstDrawMillis}}
        .dump();
}

}  // namespace vf::web
