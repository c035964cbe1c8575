// Lines to the headless driver: each line of an input is one command, answered in turn by one
// game that lives as long as the fuzzer. The driver promises an answer for every line and
// never to throw; a crash, a throw or a broken answer is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "fuzz/HeadlessGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static vf::fuzz::HeadlessGame game;
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string line; std::getline(lines, line);) {
        const auto answer = nlohmann::json::parse(game.GetDriver().Handle(line), nullptr, false);
        if (!answer.is_object()) {
            std::cerr << "the driver's answer to " << line << " is not a JSON object\n";
            std::abort();
        }
    }
    return 0;
}
