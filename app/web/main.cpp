// vellumfall in the browser: the page starts the module once its data folder has been read back
// from the browser's storage. The page passes "--seed N" when its address asks for one
// (index.html?seed=N), for a replayable run as the desktop's --seed gives.
#include <charconv>
#include <iostream>
#include <optional>
#include <string_view>

#include <SDL.h>

#include "app/ExitOnError.h"
#include "platform/sdl/SdlFrontend.h"
#include "platform/sdl/SdlGame.h"
#include "platform/web/BrowserLoop.h"
#include "platform/web/PageSounds.h"

namespace {

// The seed given as "--seed N"; anything else is reported and the run is seeded by the clock.
std::optional<std::int64_t> SeedArgument(int argc, char** argv) {
    if (argc < 2) {
        return std::nullopt;
    }
    if (argc == 3 && std::string_view(argv[1]) == "--seed") {
        const std::string_view text(argv[2]);
        std::int64_t seed = -1;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
        if (error == std::errc{} && end == text.data() + text.size() && seed >= 0) {
            return seed;
        }
    }
    std::cerr << "The page's arguments are not \"--seed N\" with N a whole number from 0; the run "
                 "is seeded by the clock\n";
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    return vf::ExitOnError("vellumfall", [argc, argv] {
        vf::web::ComposePageSounds();
        vf::SdlGameOptions options;
        options.session.dataDirectory = vf::web::DataFolder;
        options.session.assetDirectory = vf::web::AssetFolder;
        // Keys go to the canvas only, so the page's own text field gets what is typed into it.
        SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
        options.session.canQuit = false;
        options.session.screen = vf::web::PageScreen();
        options.session.seed = SeedArgument(argc, argv);
        options.scaling = vf::Letterbox::Scaling::Fill;
        options.frameLoop = vf::web::RunInBrowser;
        return vf::SdlGame(std::move(options)).Run();
    });
}
