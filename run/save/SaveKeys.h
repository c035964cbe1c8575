#pragma once
#include <string>

#include "format/DesCbcCipher.h"

namespace engine {
class Log;
}

namespace vf::save {

// The key and vector the save file is enciphered with: fixed for an installation, overridable
// by the deployment through VELLUMFALL_SAVE_KEY and VELLUMFALL_SAVE_IV (16 hexadecimal digits
// each). Their values are never logged.
struct SaveKeys {
    format::DesCbcCipher::Block key;
    format::DesCbcCipher::Block iv;

    static SaveKeys Defaults();
    // The defaults with any valid override from the environment; an invalid one is logged by
    // name and left out.
    static SaveKeys FromEnvironment(engine::Log& log);
};

}  // namespace vf::save
