// vellumfall in the browser: the page starts the module once its data folder has been read back
// from the browser's storage.
#include "app/ExitOnError.h"
#include "platform/sdl/SdlFrontend.h"
#include "platform/sdl/SdlGame.h"
#include "platform/web/BrowserLoop.h"

int main() {
    return vf::ExitOnError("vellumfall", [] {
        vf::SdlGameOptions options;
        options.session.dataDirectory = vf::web::DataFolder;
        options.session.assetDirectory = vf::web::AssetFolder;
        options.session.canQuit = false;
        options.session.screen = vf::web::PageScreen();
        options.frameLoop = vf::web::RunInBrowser;
        return vf::SdlGame(std::move(options)).Run();
    });
}
