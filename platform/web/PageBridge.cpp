// Functions the page's script calls: driver command lines against the running game (the
// browser test plays through them and through real touches), and the frames' costs.
#include <emscripten.h>

#include <memory>
#include <sstream>
#include <string>

#include "platform/headless/AudioCommands.h"
#include "platform/headless/BattleCommands.h"
#include "platform/headless/CardCommands.h"
#include "platform/headless/Driver.h"
#include "platform/headless/FloorCommands.h"
#include "platform/headless/OnlineCommands.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlFrontend.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/web/BrowserLoop.h"

namespace {

// Where a driver point lies on the canvas, in the page's pixels, so a test can touch it there.
void AddLocateCommand(vf::Driver& driver, vf::SdlFrontend& frontend) {
    driver.AddCommand({"locate", "{x,y} | {screenX,screenY} | {cell: {x,y}} | {entity}",
                       "where the point lies on the canvas, in page pixels",
                       [&driver, &frontend](const vf::Driver::Json& args) {
                           const vf::Letterbox letterbox = frontend.Window().CurrentLetterbox();
                           const engine::Vec2 output =
                               letterbox.LogicalToOutput(driver.PointOf(args));
                           return vf::Driver::Json{{"x", output.x / letterbox.outputPerWindow.x},
                                                   {"y", output.y / letterbox.outputPerWindow.y}};
                       }});
}

// Kept until the next call, so the page can read the answer out of the module's memory.
std::string answer;

// The song the browser's speakers play: SDL_mixer loaded it from the sound files the page
// composed at its start (the driver's "audio" says only what the game asked for).
void AddSpeakersState(vf::Driver& driver, vf::SdlFrontend& frontend) {
    driver.AddStateSection("speakers", [&frontend] {
        const auto* speakers = dynamic_cast<const vf::SdlAudio*>(&frontend.GetEngine().GetAudio());
        return vf::Driver::Json{{"song", speakers ? speakers->CurrentSong() : ""}};
    });
}

vf::Driver* PageDriver() {
    static std::unique_ptr<vf::Driver> driver;
    vf::SdlFrontend* frontend = vf::web::RunningFrontend();
    if (!frontend) {
        return nullptr;
    }
    if (!driver) {
        driver = std::make_unique<vf::Driver>(frontend->Session());
        vf::AddBattleCommands(*driver);
        vf::AddCardCommands(*driver);
        vf::AddFloorCommands(*driver);
        vf::AddOnlineCommands(*driver);
        vf::AddAudioCommands(*driver);
        AddLocateCommand(*driver, *frontend);
        AddSpeakersState(*driver, *frontend);
    }
    return driver.get();
}

}  // namespace

extern "C" {

// Answers each line of driver commands, one JSON answer per line.
EMSCRIPTEN_KEEPALIVE const char* vf_driver(const char* lines) {
    vf::Driver* driver = PageDriver();
    if (!driver) {
        answer = R"({"error":"the game is not running"})";
        return answer.c_str();
    }
    std::istringstream in(lines ? lines : "");
    std::ostringstream out;
    driver->AnswerAll(in, out);
    answer = out.str();
    return answer.c_str();
}

// The page's text field was edited: its whole text replaces what the scene had typed.
EMSCRIPTEN_KEEPALIVE void vf_text_field(const char* text) {
    vf::SdlFrontend* frontend = vf::web::RunningFrontend();
    if (frontend && text) {
        if (engine::Scene* scene = frontend->GetEngine().CurrentScene()) {
            scene->TextReplaced(text);
        }
    }
}

EMSCRIPTEN_KEEPALIVE const char* vf_frame_statistics() {
    answer = vf::web::FrameStatistics();
    return answer.c_str();
}
}
