/*
 * Runs the battle's short motions as coroutines: each changes its entities a little, suspends on
 * engine::Wait and then carries on with its local state intact. The entities and the random source
 * are held by reference across those waits, so they must outlive the routine. Shake, MoveTo, Spin,
 * Swirl and RedFlash end by writing an exact rest value, so rounding from their small steps does
 * not remain.
 */
#include "combat/BattleAnimations.h"

#include <cmath>
#include <numbers>

namespace vf::anim {

namespace {

// A uniform point in the unit sphere, seen from the front.
engine::Vec2 PointInUnitSphere(engine::Random& random) {
    // Draws from the cube around the sphere and tries again until the point falls inside. Dropping
    // z afterwards makes offsets near the centre likelier than an even spread over a disc would.
    for (;;) {
        const float x = random.Range(-1.0f, 1.0f);
        const float y = random.Range(-1.0f, 1.0f);
        const float z = random.Range(-1.0f, 1.0f);
        if (x * x + y * y + z * z <= 1) {
            return {x, y};
        }
    }
}

}  // namespace

engine::Routine Shake(engine::Entity& target, engine::Vec2 home, engine::Random& random,
                      double stepSeconds) {
    for (int i = 0; i < 4; ++i) {
        target.position = home + PointInUnitSphere(random) / 10;
        co_await engine::Wait{stepSeconds};
    }
    target.position = home;
}

engine::Routine MoveTo(engine::Entity& target, engine::Vec2 goal, double stepSeconds) {
    for (;;) {
        const engine::Vec2 gap = goal - target.position;
        if (std::abs(gap.x) <= 0.5f && std::abs(gap.y) <= 0.5f) {
            break;
        }
        const float length = gap.Length();
        // A zero gap has already left the loop, and the division happens only for lengths above 1.
        // From 2.3 units away along x the gaps run 2.3, 1.3 and 0.3, so the loop ends after two
        // waits.
        target.position = length <= 1 ? goal : target.position + gap / length;
        co_await engine::Wait{stepSeconds};
    }
    target.position = goal;
}

engine::Routine Spin(engine::Entity& target) {
    for (int i = 0; i < 10; ++i) {
        target.spin += 36;
        co_await engine::Wait{0.01};
    }
    target.spin = 0;
}

engine::Routine Swirl(engine::Entity& target, double stepSeconds) {
    const engine::Vec2 start = target.position;
    const engine::Vec2 centre = start + engine::Vec2{0.3f, 0};
    for (int i = 0; i < 5; ++i) {
        // Beginning at minus pi puts step 0 on the start itself, left of the centre; the next
        // angles are -108, -36, 36 and 108 degrees.
        const double angle = 2 * std::numbers::pi * i / 5 - std::numbers::pi;
        target.position = centre + engine::Vec2{static_cast<float>(0.3 * std::cos(angle)),
                                                static_cast<float>(0.3 * std::sin(angle))};
        co_await engine::Wait{stepSeconds};
    }
    target.position = start;
}

engine::Routine Fall(engine::Entity& figure, engine::Entity& shade) {
    constexpr int steps = 8;
    constexpr float drop = 0.7f;
    const engine::Vec2 start = figure.position;
    shade.opacity = 0;
    shade.visible = true;
    figure.visible = true;
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        // Slow at first, then faster, as a body topples.
        const float eased = t * t;
        // Turn and drop follow the squared time, the shade the plain one: at step 4 the figure has
        // turned 22.5 degrees while the shade is already at 0.425.
        figure.rotation = -90 * eased;
        figure.position = start - engine::Vec2{0, drop * eased};
        shade.opacity = 0.85f * t;
        co_await engine::Wait{0.1};
    }
}

engine::Routine RedFlash(engine::Entity& overlay, float step) {
    overlay.visible = true;
    overlay.opacity = 0;
    for (int i = 0; i < 10; ++i) {
        overlay.opacity += step;
        co_await engine::Wait{0.001};
    }
    for (int i = 0; i < 10; ++i) {
        overlay.opacity -= step;
        co_await engine::Wait{0.001};
    }
    overlay.opacity = 0;
    overlay.visible = false;
}

engine::Routine Crumble(engine::Entity& target) {
    constexpr int Steps = 20;
    for (int i = 1; i <= Steps; ++i) {
        target.opacity = 1.0f - static_cast<float>(i) / Steps;
        if (i == Steps / 4) {
            if (engine::Entity* particles = target.Find("Particles")) {
                particles->visible = false;
            }
        }
        co_await engine::Wait{0.05};
    }
    target.Destroy();
}

engine::Routine DestroyAfter(engine::Entity& target, double seconds) {
    co_await engine::Wait{seconds};
    target.Destroy();
}

engine::Routine HideAfter(engine::Entity& target, double seconds) {
    co_await engine::Wait{seconds};
    target.visible = false;
}

// The pictures are taken by value so that the routine's own frame keeps them through the waits.
// The last pass does not wait, so the routine ends after 1.2 s with the highlighted picture
// showing.
engine::Routine BlinkClock(engine::Entity& clock, std::string normalPicture,
                           std::string highlightedPicture) {
    for (int i = 0; i < 5; ++i) {
        clock.picture = i % 2 == 0 ? highlightedPicture : normalPicture;
        if (i < 4) {
            co_await engine::Wait{0.3};
        }
    }
}

engine::Routine RiseAndVanish(engine::Entity& text) {
    for (int i = 0; i < 5; ++i) {
        text.position.y += 0.05f;
        co_await engine::Wait{0.1};
    }
    co_await engine::Wait{1.0};
    text.Destroy();
}

}  // namespace vf::anim
