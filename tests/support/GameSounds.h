#pragma once
#include "art/table/AssetTable.h"
#include "engine/assets/AssetCatalogue.h"

namespace testing_support {

// Lists every sound and song of the asset table in a catalogue, without files behind them, so
// the game's sound players find the clips they would find in the built game.
inline void AddGameSounds(engine::AssetCatalogue& assets) {
    for (const auto& sound : art::SoundTable()) {
        assets.AddSound({sound.name, sound.name + ".wav", sound.preset.seconds});
    }
    for (const auto& song : art::SongTable()) {
        assets.AddSound({"Music/" + song.name, song.name + ".ogg", 30});
    }
}

}  // namespace testing_support
