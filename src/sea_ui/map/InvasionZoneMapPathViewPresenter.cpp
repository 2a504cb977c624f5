/*
 * Lays one arrow between two chart points: centred on their midpoint, as tall as they are far
 * apart, and turned to their direction.
 */
#include "sea_ui/map/InvasionZoneMapPathViewPresenter.h"

#include <cmath>

#include "platform/core/Maths.h"
#include "platform/scene/Node.h"

namespace brinehold {

REGISTER_SCRIPT(InvasionZoneMapPathViewPresenter);

float InvasionZoneMapPathViewPresenter::SignedAngleFromUp(Vector2 direction) {
    const float lengths = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // A direction of no length would divide by zero, so it counts as 0 degrees. The clamp keeps a
    // rounding error from taking acos outside its domain.
    const float unsignedAngle =
        lengths < 1e-15f ? 0 : std::acos(Maths::Clamp(direction.y / lengths, -1, 1)) * Maths::Rad2Deg;
    // acos only gives 0 to 180, so x supplies the sign: (-1, 0), to the left, gives 90 and (1, 0)
    // gives -90.
    return -direction.x >= 0 ? unsignedAngle : -unsignedAngle;
}

void InvasionZoneMapPathViewPresenter::Setup(Vector2 originPosition, Vector2 destinationPosition) {
    Node& arrow = path->GetNode();
    arrow.SetLocalEulerAngles(Vector3::Zero);
    GetScript<RectTransform>()->SetAnchoredPosition((originPosition + destinationPosition) * 0.5f);
    const Vector2 apart = originPosition - destinationPosition;
    path->SetHeight(std::sqrt(apart.x * apart.x + apart.y * apart.y));
    arrow.SetLocalEulerAngles(Vector3{0, 0, SignedAngleFromUp(apart)});
}

}  // namespace brinehold
