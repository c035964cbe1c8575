#pragma once
// The floor as the driver's state answer shows it, read the way a player's eye would.
#include <deque>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct Cell {
    int x = 0;
    int y = 0;
    friend bool operator==(Cell, Cell) = default;
    friend auto operator<=>(Cell, Cell) = default;
};

// The floor as the state answer draws it: rows top first, x from -21.
class FloorView {
  public:
    explicit FloorView(const nlohmann::json& floor) : floor_(floor) {}

    char At(Cell c) const {
        const auto& rows = floor_["map"];
        const int r = kBound - 1 - c.y;
        const int col = c.x + kBound;
        if (r < 0 || r >= static_cast<int>(rows.size()) || col < 0 || col >= 2 * kBound) {
            return '#';
        }
        return rows[r].get<std::string>()[col];
    }
    bool Explored(Cell c) const {
        const auto& rows = floor_["explored"];
        const int r = kBound - 1 - c.y;
        const int col = c.x + kBound;
        if (r < 0 || r >= static_cast<int>(rows.size()) || col < 0 || col >= 2 * kBound) {
            return false;
        }
        return rows[r].get<std::string>()[col] == '1';
    }
    bool Walkable(Cell c) const {
        const char t = At(c);
        return t == '.' || t == '+' || t == '*' || t == '?';
    }
    Cell Hero() const { return {floor_["hero"]["x"], floor_["hero"]["y"]}; }
    std::vector<std::pair<Cell, std::string>> Monsters() const {
        std::vector<std::pair<Cell, std::string>> out;
        for (const auto& e : floor_["encounters"]) {
            out.push_back({{e["cell"]["x"], e["cell"]["y"]}, e["name"]});
        }
        return out;
    }
    std::optional<Cell> Find(char symbol) const {
        for (int y = kBound - 1; y >= -kBound; --y) {
            for (int x = -kBound; x < kBound; ++x) {
                if (At({x, y}) == symbol && Explored({x, y})) {
                    return Cell{x, y};
                }
            }
        }
        return std::nullopt;
    }
    // The nearest unexplored open cell the hero can reach through explored ones, or a pot or
    // chest on the way. The map tells what lies under the fog; the hero only walks through what
    // it has seen.
    std::optional<Cell> Frontier() const {
        std::deque<Cell> open{Hero()};
        std::set<Cell> seen{Hero()};
        while (!open.empty()) {
            const Cell c = open.front();
            open.pop_front();
            for (const Cell n :
                 {Cell{c.x, c.y + 1}, Cell{c.x, c.y - 1}, Cell{c.x + 1, c.y}, Cell{c.x - 1, c.y}}) {
                const char t = At(n);
                // Pots and chests in the way are broken or opened by walking into them.
                const bool obstacle = t == 'o' || t == '$';
                if ((!Walkable(n) && !obstacle) || !seen.insert(n).second) {
                    continue;
                }
                if (!Explored(n) || obstacle) {
                    return n;
                }
                open.push_back(n);
            }
        }
        return std::nullopt;
    }

  private:
    static constexpr int kBound = 21;
    nlohmann::json floor_;
};

}  // namespace testing_support
