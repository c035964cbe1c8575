#pragma once

namespace engine {

// What a write to the data folder must survive before the game goes on.
enum class Durability {
    // The game's own crash: the system holds the bytes and writes them out in its own time.
    Crash,
    // A power cut too: the bytes are on the disk, which costs a sync of the file.
    PowerCut,
};

}  // namespace engine
