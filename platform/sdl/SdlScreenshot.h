#pragma once
#include <SDL.h>

#include <filesystem>
#include <string>

namespace vf {

// Writes what the renderer has drawn so far (read before presenting) to a PNG file. False with
// the reason when the pixels cannot be read or the file cannot be written.
bool SaveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file, std::string* error);

}  // namespace vf
