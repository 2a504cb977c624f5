#include "entities/hud/KeepClear.h"

#include <algorithm>
#include <vector>

namespace brinehold {
namespace {

/// Between a moved HUD and the button that it steps away from, in pixels.
constexpr float Gap = 8;
/// A HUD with less than this share of it under the screen HUD can still be read and tapped, and stays as it is.
constexpr float CoveredShare = 0.2f;

float AreaOnScreen(Rect rect, Rect screen) {
    const Rect seen = rect.Intersection(screen);
    return seen.width * seen.height;
}

float CoveredArea(Rect rect, std::span<const Rect> taken) {
    float area = 0;
    for (const Rect& each : taken) {
        const Rect covered = rect.Intersection(each);
        area += covered.width * covered.height;
    }
    return area;
}

bool IsFree(Rect rect, std::span<const Rect> taken) {
    return std::ranges::none_of(taken, [&](Rect each) { return each.Overlaps(rect); });
}

Rect Shifted(Rect rect, Vector2 shift) {
    return {rect.x + shift.x, rect.y + shift.y, rect.width, rect.height};
}

}  // namespace

KeepClearPlace KeepClear(Rect hud, bool carriesButton, std::span<const Rect> taken, Rect screen) {
    if (hud.IsEmpty() || CoveredArea(hud, taken) < CoveredShare * hud.width * hud.height) {
        return {};
    }
    if (!carriesButton) {
        return {.shown = false};
    }
    // The nearest free place lies with each edge either where it was, against an edge of a taken rectangle, or
    // against an edge of the screen; so those are all the moves along each axis worth trying.
    std::vector<float> across = {0, screen.x - hud.x, screen.XMax() - hud.XMax()};
    std::vector<float> along = {0, screen.y - hud.y, screen.YMax() - hud.YMax()};
    for (const Rect& each : taken) {
        across.insert(across.end(), {each.XMax() + Gap - hud.x, each.x - Gap - hud.XMax()});
        along.insert(along.end(), {each.YMax() + Gap - hud.y, each.y - Gap - hud.YMax()});
    }
    const float seen = AreaOnScreen(hud, screen);
    KeepClearPlace best;
    float bestDistance = -1;
    for (const float x : across) {
        for (const float y : along) {
            const float distance = x * x + y * y;
            if (bestDistance >= 0 && distance >= bestDistance) {
                continue;
            }
            const Rect moved = Shifted(hud, {x, y});
            if (IsFree(moved, taken) && AreaOnScreen(moved, screen) >= seen - 1) {
                best.shift = {x, y};
                bestDistance = distance;
            }
        }
    }
    return best;
}

}  // namespace brinehold
