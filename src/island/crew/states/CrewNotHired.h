#pragma once

#include <optional>

#include "island/crew/states/CrewStrolling.h"
#include "platform/core/Rect.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CameraService;
class HUD_Service;

/// A pirate who waits to be hired, and wanders over the free ground that the screen's buttons leave in sight, so that
/// a player can always find and tap them.
class CrewNotHired : public CrewStrolling {
public:
    void OnEnter(const Ref<IFSM>& previousState) override;

private:
    std::optional<Vector3> ChooseSpot() const override;
    float ArrivalRange() const override { return 0.1f; }
    /// One who stands under a button, as after the view was moved, walks out from under it.
    bool MustMoveOn() const override;

    /// Where the figure would be drawn with the pirate standing at the point, in pixels; empty off the screen.
    Rect FigureAt(Vector3 point) const;
    bool UnderTheButtons(Rect figure) const;
    /// Whether the figure stays clear of the buttons at the point and on the way there.
    bool WayInSight(Vector3 point) const;

    Injected<CameraService> cameraService;
    Injected<HUD_Service> hudService;
};

}  // namespace brinehold
