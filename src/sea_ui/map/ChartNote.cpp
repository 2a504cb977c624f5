#include "sea_ui/map/ChartNote.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

#include "platform/core/Maths.h"
#include "platform/scene/Node.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/RectTransform.h"
#include "sea_ui/map/ZoneMapViewPresenter.h"

namespace brinehold {

REGISTER_SCRIPT(ChartNote);

namespace {

constexpr float Slack = 0.5f;
/// How much more of its sign a note may hide when it moves, before it rather goes to the sign's other side.
constexpr float SignShareHidden = 0.25f;

Rect Moved(Rect rect, Vector2 by) {
    return {rect.x + by.x, rect.y + by.y, rect.width, rect.height};
}

/// The shift along one axis that brings [low, high] inside [from, to]; a span wider than the room keeps to `from`.
float Into(float low, float high, float from, float to) {
    if (high - low > to - from || low < from) {
        return from - low;
    }
    return high > to ? to - high : 0;
}

bool Inside(Rect rect, Rect area) {
    return rect.x >= area.x - Slack && rect.y >= area.y - Slack && rect.XMax() <= area.XMax() + Slack &&
           rect.YMax() <= area.YMax() + Slack;
}

/// The shifts that take `rect` off `cover` by each of its sides.
std::array<Vector2, 4> WaysOff(Rect cover, Rect rect) {
    return {Vector2{cover.x - rect.XMax(), 0}, Vector2{cover.XMax() - rect.x, 0}, Vector2{0, cover.y - rect.YMax()},
            Vector2{0, cover.YMax() - rect.y}};
}

/// How much of `sign` the rectangle lies over.
float Covered(Rect rect, Rect sign) {
    const Rect common = rect.Intersection(sign);
    return common.width * common.height;
}

int CoversHit(Rect rect, std::span<const Rect> covers) {
    return static_cast<int>(std::ranges::count_if(covers, [&](Rect cover) { return cover.Overlaps(rect); }));
}

}  // namespace

Vector2 ChartNote::ShiftIntoView(Rect note, Rect area, std::span<const Rect> covers) {
    const Vector2 inside{Into(note.x, note.XMax(), area.x, area.XMax()),
                         Into(note.y, note.YMax(), area.y, area.YMax())};
    std::vector<Vector2> candidates{inside};
    for (const Rect& cover : covers) {
        const Rect start = Moved(note, inside);
        if (!cover.Overlaps(start)) {
            continue;
        }
        for (const Vector2 way : WaysOff(cover, start)) {
            Vector2 shift = inside + way;
            // A note between two covers steps off the next one too, by its nearest side.
            for (const Rect& other : covers) {
                if (const Rect moved = Moved(note, shift); other.Overlaps(moved)) {
                    shift = shift + std::ranges::min(WaysOff(other, moved), {}, &Vector2::Magnitude);
                }
            }
            candidates.push_back(shift);
        }
    }
    Vector2 best = inside;
    int bestHits = std::numeric_limits<int>::max();
    for (const Vector2 shift : candidates) {
        const Rect placed = Moved(note, shift);
        if (shift != inside && !Inside(placed, area)) {
            continue;
        }
        const int hits = CoversHit(placed, covers);
        if (hits < bestHits || (hits == bestHits && shift.Magnitude() < best.Magnitude())) {
            best = shift;
            bestHits = hits;
        }
    }
    return best;
}

ChartNote::Placement ChartNote::PlaceBy(Rect note, Rect sign, Rect area, std::span<const Rect> covers) {
    const float overAtHome = Covered(note, sign);
    // How far from its sign the note ends up: across, beyond where a tail can reach, and up or down, beyond its edge.
    const auto apart = [&](Vector2 shift) {
        const Rect placed = Moved(note, shift);
        const float middle = sign.Center().x;
        const float low = std::min(placed.x + TAIL_INSET, placed.Center().x);
        const float high = std::max(placed.XMax() - TAIL_INSET, placed.Center().x);
        const float across = std::max({0.0f, low - middle, middle - high});
        const float up = std::max({0.0f, placed.y - sign.YMax(), sign.y - placed.YMax()});
        return across + up;
    };
    const Vector2 plain = ShiftIntoView(note, area, covers);
    const Vector2 mirror{0, 2 * (sign.Center().y - note.Center().y)};
    const Vector2 flipped = mirror + ShiftIntoView(Moved(note, mirror), area, covers);
    // Worse is one that hides more of its sign than it does at home (a sliver aside), then one further from it, then
    // a longer move; the plain one wins a tie.
    const float sliver = SignShareHidden * sign.width * sign.height;
    const auto worse = [&](Vector2 a, Vector2 b) {
        const bool aCovers = Covered(Moved(note, a), sign) > overAtHome + sliver;
        const bool bCovers = Covered(Moved(note, b), sign) > overAtHome + sliver;
        if (aCovers != bCovers) {
            return aCovers;
        }
        if (std::abs(apart(a) - apart(b)) > Slack) {
            return apart(a) > apart(b);
        }
        return a.Magnitude() > b.Magnitude() + Slack;
    };
    return worse(plain, flipped) ? Placement{flipped, true} : Placement{plain};
}

void ChartNote::Awake() {
    box = GetScript<RectTransform>();
    home = box->AnchoredPosition();
    if (const Handle<Node> found = GetNode().Find("bubbleTail")) {
        tail = found->GetScript<RectTransform>();
        tailHome = tail->AnchoredPosition();
        tailTurn = found->LocalEulerAngles();
    }
}

void ChartNote::LateUpdate() {
    if (!chart) {
        chart = GetNode().GetScriptInParent<ZoneMapViewPresenter>();
    }
    RectTransform* sign = box->ParentRect();
    if (!chart || !sign || sign->Size().x <= 0) {
        return;
    }
    const Rect signDrawn = sign->WorldRect();
    const float pixels = signDrawn.width / sign->Size().x;
    if (pixels <= 0) {
        return;
    }
    const ZoneMapViewPresenter::ReadableView& view = chart->Readable();
    Placement wanted;
    // A note whose sign has left the window goes with it.
    if (view.area.Contains(signDrawn.Center())) {
        const Rect unmoved = Moved(box->WorldRect(), shifted * -pixels);
        std::vector<Rect> covers = view.covers;
        covers.insert(covers.end(), view.labels.begin(), view.labels.end());
        // Off the other notes' signs, so that none hides what another stands by.
        std::ranges::copy_if(view.signs, std::back_inserter(covers), [&](Rect other) { return other != signDrawn; });
        wanted = PlaceBy(unmoved, signDrawn, view.area, covers);
        chart->TakeNotePlace(Moved(unmoved, wanted.shift));
        wanted.shift = wanted.shift * (1 / pixels);
    }
    if ((wanted.shift - shifted).Magnitude() > Slack || wanted.flipped != flipped) {
        Place(wanted.shift, wanted.flipped);
    }
}

void ChartNote::Place(Vector2 shift, bool flip) {
    shifted = shift;
    flipped = flip;
    box->SetAnchoredPosition(home + shift);
    if (!tail) {
        return;
    }
    // The tail stays over the sign, short of the bubble's rounded corners, and on the side that faces it.
    const float reach = std::max(0.0f, box->Size().x / 2 - TAIL_INSET);
    const float along = tailHome.x + Maths::Clamp(-shift.x, -reach, reach);
    // A tail hangs below the bottom edge (a shift down from it) or stands over the top one; flipped, it goes to the
    // other edge, as far beyond it.
    const float height = box->Size().y;
    const float across = !flip ? tailHome.y : tailHome.y < 0 ? height - tailHome.y : -height - tailHome.y;
    tail->SetAnchoredPosition({along, across});
    tail->GetNode().SetLocalEulerAngles(flip ? tailTurn + Vector3{0, 0, 180} : tailTurn);
}

}  // namespace brinehold
