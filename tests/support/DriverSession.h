#pragma once
#include <nlohmann/json.hpp>

#include "platform/headless/Driver.h"
#include "support/TestEngine.h"

namespace testing_support {

// A whole game session on a temporary data folder with a fixed seed, driven by JSON lines.
class DriverSession {
  public:
    using Json = nlohmann::json;

    explicit DriverSession(std::int64_t seed)
        : session([this, seed] {
              vf::SessionOptions options;
              options.seed = seed;
              options.dataDirectory = data.Path();
              options.printFrom = engine::LogLevel::Exception;
              return options;
          }()) {}

    // Sends one command line and reads the answer.
    Json Ask(const Json& command) { return Json::parse(driver.Handle(command.dump())); }

    TempDir data;
    vf::GameSession session;
    vf::Driver driver{session};
};

}  // namespace testing_support
