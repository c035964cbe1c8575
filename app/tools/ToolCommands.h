#pragma once
#include <CLI/CLI.hpp>
#include <functional>
#include <string>
#include <vector>

namespace vf::tools {

// One subcommand of vellumfall-tools: it adds its options to its CLI11 subcommand and returns
// the work to run once the command line is parsed (its exit code).
struct ToolCommand {
    std::string name;
    std::string summary;
    std::function<std::function<int()>(CLI::App& command)> setUp;
};

// Every subcommand, in the order `--help` lists them. Add a row to add a command.
const std::vector<ToolCommand>& AllToolCommands();

// Makes a contact sheet of every picture and lists every sound.
std::function<int()> SetUpGallery(CLI::App& command);

// Prints the balancing report of the spawn tables.
std::function<int()> SetUpMonsters(CLI::App& command);
// Prints a generated floor as text with a legend.
std::function<int()> SetUpFloor(CLI::App& command);
// Plays whole runs headless and reports on them.
std::function<int()> SetUpBot(CLI::App& command);
// Plays a replay headless and prints the run's record and final hash.
std::function<int()> SetUpReplay(CLI::App& command);

}  // namespace vf::tools
