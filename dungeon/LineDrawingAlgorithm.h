#pragma once
#include <functional>

namespace vf {

// The integer line walk used for sight lines.
class LineDrawingAlgorithm {
  public:
    // Visits the cells from (x, y) to (x2, y2), both included, while plot returns true; true
    // when the whole line was walked.
    static bool Line(int x, int y, int x2, int y2, const std::function<bool(int, int)>& plot);
};

}  // namespace vf
