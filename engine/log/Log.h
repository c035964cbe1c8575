#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

const char* ToString(LogLevel level);

struct LogEntry {
    LogLevel level;
    std::string message;
    std::string stackTrace;
};

// The game log. Every entry goes to each listener in the order they were added.
class Log {
  public:
    using Listener = std::function<void(const LogEntry&)>;
    using ListenerId = int;

    void Info(std::string_view message) { Write(LogLevel::Info, message); }
    void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    void Error(std::string_view message) { Write(LogLevel::Error, message); }
    void Exception(std::string_view message, std::string_view stackTrace = {}) {
        Write(LogLevel::Exception, message, stackTrace);
    }
    void Write(LogLevel level, std::string_view message, std::string_view stackTrace = {});

    ListenerId AddListener(Listener listener);
    void RemoveListener(ListenerId id);

  private:
    std::vector<std::pair<ListenerId, Listener>> listeners_;
    ListenerId nextId_ = 1;
    bool writing_ = false;
};

// A listener that prints entries to standard error, one line each.
Log::Listener StderrLogListener(LogLevel minimum);

}  // namespace engine
