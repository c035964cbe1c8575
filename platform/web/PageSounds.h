#pragma once

namespace vf::web {

// The page downloads no sounds: before the game starts, it renders every sound and song of the
// asset table into its asset folder, with the code that composed the native build's files (a
// few hundred milliseconds against megabytes of download). A failure is logged and the game
// plays on without the sounds it could not write.
void ComposePageSounds();

}  // namespace vf::web
