// vellumfall-tools: developer commands, one subcommand each (see ToolCommands.cpp).
#include <CLI/CLI.hpp>

#include "app/ExitOnError.h"
#include "app/tools/ToolCommands.h"

namespace {

int Run(int argc, char** argv) {
    CLI::App app{"Vellumfall developer tools"};
    app.require_subcommand(1);
    std::function<int()> work;
    for (const auto& command : vf::tools::AllToolCommands()) {
        CLI::App* sub = app.add_subcommand(command.name, command.summary);
        auto run = command.setUp(*sub);
        // CLI11 calls this during parsing for the chosen subcommand, so it only stores the work,
        // which runs once parsing is over. run is copied because it ends with each turn of the
        // loop, while work outlives the parse.
        sub->callback([&work, run] { work = run; });
    }
    CLI11_PARSE(app, argc, argv);
    return work ? work() : 1;
}

}  // namespace

int main(int argc, char** argv) {
    return vf::ExitOnError("vellumfall-tools", [&] { return Run(argc, argv); });
}
