/*
 * Writes the sound files into the page's asset folder and logs how many there were and how long it
 * took.
 */
#include "platform/web/PageSounds.h"

#include <chrono>
#include <iostream>
#include <string>

#include "art/sound/SoundFiles.h"
#include "platform/web/BrowserLoop.h"

namespace vf::web {

void ComposePageSounds() {
    const auto began = std::chrono::steady_clock::now();
    std::string error;
    const auto written = art::WriteSoundFiles(AssetFolder, &error);
    // An empty result is treated as failure: the reason is logged and the function returns
    // normally, so the caller carries on.
    if (written.empty()) {
        std::cerr << "The sounds could not be composed (" << error << "); the game plays without "
                  << "them\n";
        return;
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - began;
    std::cout << "Composed " << written.size() << " sounds in " << static_cast<int>(took.count())
              << " ms\n";
}

}  // namespace vf::web
