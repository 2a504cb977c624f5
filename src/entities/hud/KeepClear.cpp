#include "entities/hud/KeepClear.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace brinehold {
namespace {

/// Between a moved HUD and the button or the edge of the screen that it steps away from, in pixels.
constexpr float Gap = 8;
/// A HUD with less than this share of it under the screen HUD can still be read and tapped, and stays as it is.
constexpr float CoveredShare = 0.2f;
/// A card with a button steps out sooner: its top line, where its name stands, is what a counter above it hides.
constexpr float CoveredCardShare = 0.05f;

float AreaOnScreen(Rect rect, Rect screen) {
    const Rect seen = rect.Intersection(screen);
    return seen.width * seen.height;
}

bool IsFree(Rect rect, std::span<const Rect> taken) {
    return std::ranges::none_of(taken, [&](Rect each) { return each.Overlaps(rect); });
}

Rect Shifted(Rect rect, Vector2 shift) {
    return {rect.x + shift.x, rect.y + shift.y, rect.width, rect.height};
}

/// Along one axis, the least move that brings a span inside the room, or none where it does not fit.
float Into(float from, float length, float roomFrom, float roomLength) {
    if (length > roomLength) {
        return 0;
    }
    return std::max(roomFrom - from, 0.0f) + std::min(roomFrom + roomLength - (from + length), 0.0f);
}

/// A banner is only read whole: cut by the edge of the screen it comes back inside it where that place is clear, and
/// gives way where it is not, or where what lies over it hides too much of it.
KeepClearPlace KeepBannerClear(Rect hud, std::span<const Rect> taken, Rect screen) {
    const Rect room = screen.Expanded(-Gap);
    const Vector2 shift{Into(hud.x, hud.width, room.x, room.width), Into(hud.y, hud.height, room.y, room.height)};
    const Rect placed = Shifted(hud, shift);
    if ((shift != Vector2{} && !IsFree(placed, taken)) ||
        CoveredArea(placed, taken) >= CoveredShare * hud.width * hud.height) {
        return {.shown = false};
    }
    return {.shift = shift};
}

}  // namespace

KeepClearPlace KeepClear(Rect hud, bool carriesButton, std::span<const Rect> taken, Rect screen, bool wholly,
                         const std::function<bool(Rect)>& mayStandOver) {
    if (hud.IsEmpty()) {
        return {};
    }
    if (!carriesButton) {
        return KeepBannerClear(hud, taken, screen);
    }
    const float area = hud.width * hud.height;
    const float seen = AreaOnScreen(hud, screen);
    // The part of a card with a button that hangs past the edge cannot be tapped either, as when a tall card over an
    // object at the top of the island reaches up past the counters.
    const float offScreen = seen > 0 ? area - seen : 0;
    const float covered = CoveredArea(hud, taken) + offScreen;
    if (wholly ? covered <= 0 : covered < CoveredCardShare * area) {
        return {};
    }
    // The nearest free place lies with each edge either where it was, against an edge of a taken rectangle, or just
    // inside an edge of the screen; so those are all the moves along each axis worth trying.
    const Rect room = screen.Expanded(-Gap);
    std::vector<float> across = {0, room.x - hud.x, room.XMax() - hud.XMax()};
    std::vector<float> along = {0, room.y - hud.y, room.YMax() - hud.YMax()};
    for (const Rect& each : taken) {
        across.insert(across.end(), {each.XMax() + Gap - hud.x, each.x - Gap - hud.XMax()});
        along.insert(along.end(), {each.YMax() + Gap - hud.y, each.y - Gap - hud.YMax()});
    }
    if (mayStandOver) {
        // The same order, but whether it may stand there is asked of one place after another until one will do:
        // asking is dearer than the rest.
        struct Place {
            Vector2 shift;
            float seen;
            float distance;
        };
        std::vector<Place> places;
        for (const float x : across) {
            for (const float y : along) {
                const Rect moved = Shifted(hud, {x, y});
                const float movedSeen = AreaOnScreen(moved, screen);
                if (movedSeen > seen - 1) {
                    places.push_back({{x, y}, std::round(movedSeen), x * x + y * y});
                }
            }
        }
        std::ranges::sort(places, {}, [](const Place& each) { return std::pair(-each.seen, each.distance); });
        for (const Place& each : places) {
            if (const Rect moved = Shifted(hud, each.shift); IsFree(moved, taken) && mayStandOver(moved)) {
                return {.shift = each.shift};
            }
        }
        return {};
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

std::vector<float> KeepApart(std::span<const Rect> tags, float near) {
    std::vector<float> lifts;
    std::vector<Rect> placed;
    for (const Rect& tag : tags) {
        Rect at = tag;
        // Rising clear of one may bring it onto another further up, so it looks again until nothing is in the way;
        // it never comes down on the way, so the looks come to an end.
        for (bool moved = true; moved;) {
            moved = false;
            for (const Rect& other : placed) {
                float y = at.y;
                if (at.Overlaps(other)) {
                    y = other.YMax() + Gap;
                } else if (const float apart = std::max(other.x - at.XMax(), at.x - other.XMax());
                           apart >= 0 && apart < near && at.y < other.YMax() + Gap && other.y < at.YMax()) {
                    // Beside one in front it already rises a share of the way, the more the nearer it comes, so
                    // that it is over it by the time they meet.
                    y = std::max(y, tag.y + (1 - apart / near) * (other.YMax() + Gap - tag.y));
                }
                if (y > at.y + 0.01f) {
                    at.y = y;
                    moved = true;
                }
            }
        }
        lifts.push_back(at.y - tag.y);
        placed.push_back(at);
    }
    return lifts;
}

float GapBetween(Rect a, Rect b) {
    return std::max({a.x - b.XMax(), b.x - a.XMax(), a.y - b.YMax(), b.y - a.YMax(), 0.0f});
}

std::vector<Vector2> KeepOffHulls(std::span<const Rect> plates, std::span<const Rect> hulls, float reach,
                                  std::span<const Rect> own) {
    // A step sideways counts for more than one up or down: a plate under its ship reads best.
    constexpr float SidewaysCost = 1.5f;
    std::vector<Vector2> shifts;
    std::vector<Rect> taken(hulls.begin(), hulls.end());
    for (std::size_t i = 0; i < plates.size(); ++i) {
        const Rect plate = plates[i];
        const Rect ship = i < own.size() ? own[i] : Rect{};
        // Beside its own ship a plate may go as far round her as it must: over her, or past another hull to her side.
        // Elsewhere only what lies within reach can be in the way.
        const float around = ship.IsEmpty() ? reach : 2 * reach;
        std::vector<Rect> near;
        std::ranges::copy_if(taken, std::back_inserter(near),
                             [&](Rect other) { return other.Overlaps(plate.Expanded(around)); });
        // The nearest free place is where the plate stays, or touches the edges of what is in its way.
        std::vector<float> across{0};
        std::vector<float> down{0};
        for (const Rect& other : near) {
            across.push_back(other.x - Gap - plate.XMax());
            across.push_back(other.XMax() + Gap - plate.x);
            down.push_back(other.y - Gap - plate.YMax());
            down.push_back(other.YMax() + Gap - plate.y);
        }
        // By its ship means no further from her than it hangs already, or than the gap it leaves to what it clears.
        const float by = ship.IsEmpty() ? 0 : std::max(GapBetween(plate, ship), Gap) + 0.5f;
        Vector2 shift;
        if (!IsFree(plate, near)) {
            float best = std::numeric_limits<float>::infinity();
            bool bestIsBy = false;
            for (const float x : across) {
                for (const float y : down) {
                    const Rect moved = Shifted(plate, {x, y});
                    const float cost = std::hypot(x * SidewaysCost, y);
                    const bool isBy = !ship.IsEmpty() && GapBetween(moved, ship) <= by && cost <= around;
                    if ((!isBy && cost > reach) || (bestIsBy && !isBy) || !IsFree(moved, near)) {
                        continue;
                    }
                    // A place by its ship before any other; of two as near, the lower.
                    const bool better = (isBy && !bestIsBy) || cost < best || (cost == best && y < shift.y);
                    if (better) {
                        shift = {x, y};
                        best = cost;
                        bestIsBy = isBy;
                    }
                }
            }
        }
        shifts.push_back(shift);
        if (!plate.IsEmpty()) {
            taken.push_back(Shifted(plate, shift));
        }
    }
    return shifts;
}

std::optional<Vector2> RiseClear(Rect figure, float rise, std::span<const Rect> taken, float top, float reach) {
    constexpr float SidewaysCost = 1.5f;
    const Rect way{figure.x, figure.y, figure.width, figure.height + rise};
    // Beside where it would be, the nearest places are those that touch the edges of what is in its way.
    std::vector<float> across{0};
    for (const Rect& other : taken) {
        across.push_back(other.x - Gap - way.XMax());
        across.push_back(other.XMax() + Gap - way.x);
    }
    std::optional<Vector2> best;
    float bestCost = std::numeric_limits<float>::infinity();
    for (const float x : across) {
        if (std::abs(x) > reach) {
            continue;
        }
        Rect at = Shifted(way, {x, 0});
        // Clearing one may bring it onto another further up; each it clears is behind it for good, so this ends.
        for (bool moved = true; moved;) {
            moved = false;
            for (const Rect& other : taken) {
                if (!other.IsEmpty() && at.Overlaps(other)) {
                    at.y = other.YMax() + Gap;
                    moved = true;
                }
            }
        }
        const float cost = std::hypot(x * SidewaysCost, at.y - way.y);
        if (at.YMax() <= top && cost < bestCost) {
            best = Vector2{x, at.y - way.y};
            bestCost = cost;
        }
    }
    return best;
}

namespace {

/// The rectangles that a box standing over the foot of the screen keeps clear of, grown by the margin: a screen over
/// the HUD is none of them.
std::vector<Rect> AroundEach(std::span<const Rect> buttons, Rect screen, float margin) {
    std::vector<Rect> around;
    for (const Rect& each : buttons) {
        if (!each.IsEmpty() && each.width * each.height * 3 < screen.width * screen.height) {
            around.push_back({each.x - margin, each.y - margin, each.width + 2 * margin, each.height + 2 * margin});
        }
    }
    return around;
}

bool ClearOfAll(Rect at, std::span<const Rect> around) {
    return std::ranges::none_of(around, [&](Rect b) { return b.Overlaps(at); });
}

std::optional<float> NearestClearLeft(Rect box, std::span<const Rect> around, Rect screen, float margin) {
    // Beside each rectangle, or against an edge of the screen.
    std::vector<float> lefts{box.x, screen.x + margin, screen.XMax() - margin - box.width};
    for (const Rect& each : around) {
        lefts.push_back(each.XMax());
        lefts.push_back(each.x - box.width);
    }
    std::optional<float> nearest;
    for (const float left : lefts) {
        const Rect at{left, box.y, box.width, box.height};
        const bool inside = left >= screen.x + margin - 0.5f && at.XMax() <= screen.XMax() - margin + 0.5f;
        if (inside && ClearOfAll(at, around) && (!nearest || std::abs(left - box.x) < std::abs(*nearest - box.x))) {
            nearest = left;
        }
    }
    return nearest;
}

}  // namespace

std::optional<Vector2> ClearAlongRow(Rect box, std::span<const Rect> taken, Rect screen, float margin) {
    const std::vector<Rect> around = AroundEach(taken, screen, margin);
    if (ClearOfAll(box, around)) {
        return Vector2{};
    }
    const std::optional<float> left = NearestClearLeft(box, around, screen, margin);
    if (!left) {
        return std::nullopt;
    }
    return Vector2{*left - box.x, 0};
}

Vector2 StandClearOf(Rect box, std::span<const Rect> buttons, Rect screen, float margin) {
    if (const std::optional<Vector2> along = ClearAlongRow(box, buttons, screen, margin)) {
        return *along;
    }
    const std::vector<Rect> around = AroundEach(buttons, screen, margin);
    // Up over what stands in its way, and over what it meets there, in turn.
    Rect at = box;
    for (std::size_t step = 0; step <= around.size() && !ClearOfAll(at, around); ++step) {
        for (const Rect& each : around) {
            if (each.Overlaps(at)) {
                at.y = std::max(at.y, each.YMax());
            }
        }
    }
    if (!ClearOfAll(at, around) || at.YMax() > screen.YMax() - margin) {
        return {};
    }
    return {0, at.y - box.y};
}

TailPlace PlaceTail(Rect card, Vector2 target, float inset) {
    const auto along = [](float value, float from, float to) {
        return from <= to ? std::clamp(value, from, to) : (from + to) / 2;
    };
    const float below = card.y - target.y;
    const float above = target.y - card.YMax();
    const float left = card.x - target.x;
    const float right = target.x - card.XMax();
    const float across = std::max({below, above, 0.0f});
    const float aside = std::max({left, right, 0.0f});
    const float x = along(target.x, card.x + inset, card.XMax() - inset);
    const float y = along(target.y, card.y + inset, card.YMax() - inset);
    if (across <= 0 && aside <= 0) {
        return {TailSide::Bottom, {card.Center().x, card.y}};
    }
    if (across >= aside) {
        return below > 0 ? TailPlace{TailSide::Bottom, {x, card.y}} : TailPlace{TailSide::Top, {x, card.YMax()}};
    }
    return left > 0 ? TailPlace{TailSide::Left, {card.x, y}} : TailPlace{TailSide::Right, {card.XMax(), y}};
}

float CoveredArea(Rect rect, std::span<const Rect> taken) {
    float area = 0;
    for (const Rect& each : taken) {
        const Rect covered = rect.Intersection(each);
        area += covered.width * covered.height;
    }
    return area;
}

}  // namespace brinehold
