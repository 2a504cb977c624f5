#include "entities/hud/KeepClear.h"

#include <algorithm>
#include <vector>

namespace brinehold {
namespace {

/// Between a moved HUD and the button that it steps away from, in pixels.
constexpr float Gap = 8;
/// A HUD with less than this share of it under the screen HUD can still be read and tapped, and stays as it is.
constexpr float CoveredShare = 0.2f;
/// A card with a button steps out sooner: its top line, where its name stands, is what a counter above it hides.
constexpr float CoveredCardShare = 0.05f;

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
    if (hud.IsEmpty()) {
        return {};
    }
    const float area = hud.width * hud.height;
    const float seen = AreaOnScreen(hud, screen);
    // The part of a card with a button that hangs past the edge cannot be tapped either, as when a tall card over an
    // object at the top of the island reaches up past the counters.
    const float offScreen = carriesButton && seen > 0 ? area - seen : 0;
    if (CoveredArea(hud, taken) + offScreen < (carriesButton ? CoveredCardShare : CoveredShare) * area) {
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
    // The place that shows the most of it, and of those the nearest.
    KeepClearPlace best;
    float bestDistance = -1;
    float bestSeen = seen - 1;
    for (const float x : across) {
        for (const float y : along) {
            const Rect moved = Shifted(hud, {x, y});
            const float movedSeen = AreaOnScreen(moved, screen);
            const float distance = x * x + y * y;
            const bool showsMore = movedSeen > bestSeen + 1;
            const bool asMuchAndNearer = movedSeen >= bestSeen - 1 && (bestDistance < 0 || distance < bestDistance);
            if ((showsMore || asMuchAndNearer) && IsFree(moved, taken)) {
                best.shift = {x, y};
                bestDistance = distance;
                bestSeen = std::max(bestSeen, movedSeen);
            }
        }
    }
    return best;
}

}  // namespace brinehold
