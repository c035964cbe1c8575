#pragma once

namespace vf {

// Carried in every player record and save file; it holds nothing and does nothing.
struct BuffManager {};

}  // namespace vf
