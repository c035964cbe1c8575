#pragma once
#include <cstdio>
#include <exception>

namespace vf {

// Runs a program's body; an error nothing else caught is printed with the program's name and
// ends the program with status 1 instead of an abort.
template <class Body>
int ExitOnError(const char* program, Body body) noexcept {
    try {
        return body();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", program, error.what());
    } catch (...) {
        std::fprintf(stderr, "%s: stopped by an unknown error\n", program);
    }
    return 1;
}

}  // namespace vf
