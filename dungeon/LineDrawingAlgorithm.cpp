/*
 * Walks a straight line one step at a time along its longer axis, with an integer error term
 * deciding when the shorter axis moves too.
 */
#include "dungeon/LineDrawingAlgorithm.h"

#include <cstdlib>

namespace vf {
namespace {

int Sign(int v) {
    return (v > 0) - (v < 0);
}

}  // namespace

bool LineDrawingAlgorithm::Line(int x, int y, int x2, int y2,
                                const std::function<bool(int, int)>& plot) {
    const int w = x2 - x;
    const int h = y2 - y;
    const bool xMajor = std::abs(h) < std::abs(w);
    const int longest = xMajor ? std::abs(w) : std::abs(h);
    const int shortest = xMajor ? std::abs(h) : std::abs(w);
    // Starting at half spreads the side steps evenly: (0, 0) to (4, 2) visits (0, 0), (1, 1), (2,
    // 1), (3, 2), (4, 2). Equal ends give one visit.
    int numerator = longest / 2;
    for (int i = 0; i <= longest; ++i) {
        if (!plot(x, y)) {
            return false;
        }
        numerator += shortest;
        if (numerator >= longest) {
            numerator -= longest;
            x += Sign(w);
            y += Sign(h);
        } else if (xMajor) {
            x += Sign(w);
        } else {
            y += Sign(h);
        }
    }
    return true;
}

}  // namespace vf
