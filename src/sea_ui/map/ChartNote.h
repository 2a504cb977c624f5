#pragma once

#include <span>

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Script.h"

namespace brinehold {

class RectTransform;
class ZoneMapViewPresenter;

/// A note that stands by a sign on the chart, such as a boss's, a rival's plate or a countdown. While its sign is in
/// the window it moves by the least that lets it be read whole: inside the part of the window on the screen, off the
/// buttons that stand over the chart, off the islands' names, the notes placed before it and the other notes' signs,
/// going to the sign's other side rather than over it. A bubble's tail keeps pointing at the sign.
class ChartNote : public Script {
public:
    /// How far inside the window's edge, and from each button, a note keeps.
    static constexpr float EDGE = 12;
    /// How near its bubble's corner a tail may go.
    static constexpr float TAIL_INSET = 34;
    /// How far apart two labels on the chart keep.
    static constexpr float LABEL_GAP = 3;

    /// The least shift that puts `note` inside `area` and off each of `covers`. Where no shift clears every cover, it
    /// stays inside the area off as many as it can; a note larger than the area keeps to its lower left corner.
    static Vector2 ShiftIntoView(Rect note, Rect area, std::span<const Rect> covers);

    /// Where a note goes from where it stands unmoved, for a sign in view: by the least shift into view, or, where that
    /// would lay it further over its own sign, first mirrored to the sign's other side, above or below.
    struct Placement {
        Vector2 shift;
        bool flipped = false;
        friend bool operator==(const Placement&, const Placement&) = default;
    };
    static Placement PlaceBy(Rect note, Rect sign, Rect area, std::span<const Rect> covers);

private:
    void Awake() override;
    void LateUpdate() override;
    void Place(Vector2 shift, bool flip);

    Handle<ZoneMapViewPresenter> chart;
    Handle<RectTransform> box;
    Handle<RectTransform> tail;
    Vector2 home;
    Vector2 tailHome;
    Vector3 tailTurn;
    /// From where it stands unmoved, in the units of the sign that it stands by.
    Vector2 shifted;
    bool flipped = false;
};

}  // namespace brinehold
