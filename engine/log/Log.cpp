/*
 * Hands each log entry to the registered listeners synchronously, inside the Write call. Entries
 * that a listener writes meanwhile are dropped.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Exception:
            return "exception";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "?";
}

void Log::Write(LogLevel level, std::string_view message, std::string_view stackTrace) {
    // A listener that logs would otherwise recurse without end.
    if (writing_) {
        return;
    }
    writing_ = true;
    const LogEntry entry{level, std::string(message), std::string(stackTrace)};
    // Iterating a copy lets a listener add or remove listeners; such changes take effect from the
    // next entry.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) {
        listener(entry);
    }
    writing_ = false;
}

Log::ListenerId Log::AddListener(Listener listener) {
    const ListenerId id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

Log::Listener StderrLogListener(LogLevel minimum) {
    return [minimum](const LogEntry& entry) {
        // Relies on LogLevel being declared in rising severity: a minimum of Warning drops Info
        // and prints the other three.
        if (entry.level >= minimum) {
            std::fprintf(stderr, "[%s] %s\n", ToString(entry.level), entry.message.c_str());
        }
    };
}

}  // namespace engine
