/*
 * Holds the table that ties each subcommand's name and help text to the function that sets it up.
 */
#include "app/tools/ToolCommands.h"

namespace vf::tools {

const std::vector<ToolCommand>& AllToolCommands() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<ToolCommand> commands = {
        {"gallery", "write a contact sheet of every picture and list every sound", SetUpGallery},
        {"monsters", "print the balancing report of every monster group of every floor",
         SetUpMonsters},
        {"floor", "print a generated floor as text with a legend", SetUpFloor},
        {"bot", "play whole runs headless, check the rules' invariants and report", SetUpBot},
        {"replay", "play a recorded run headless; print its record and final hash", SetUpReplay},
    };
    return commands;
}

}  // namespace vf::tools
