/*
 * Builds a projection from the node's position and rotation, the screen size and the lens
 * settings, and sends point conversions through it. The projection is made anew for each call, so
 * changes to the node or the screen count at once. Enabling and disabling enter the camera in
 * WorldDrawing and take it out, and All and Main read from there.
 */
#include "platform/render/world/Camera.h"

#include "platform/core/Application.h"
#include "platform/render/Screen.h"
#include "platform/render/world/WorldDrawing.h"
#include "platform/scene/animation/AnimatedProperty.h"

namespace brinehold {

REGISTER_ELEMENT("camera", Camera);

std::vector<Handle<Camera>> Camera::All() {
    return Slot<WorldDrawing>().Cameras();
}

Handle<Camera> Camera::Main() {
    const std::vector<Handle<Camera>> cameras = All();
    return cameras.empty() ? nullptr : cameras.front();
}

Projection Camera::GetProjection() const {
    // The node's scale is left out, so scaling a parent does not zoom the view.
    const Transform view = Transform::From(GetNode().Position(), GetNode().Rotation(), Vector3::One);
    return {view, Screen::Size(), orthographic, orthographicSize, fieldOfView};
}

float Camera::Aspect() const {
    return Screen::Aspect();
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return GetProjection().ToScreen(point);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return GetProjection().ToWorld(point);
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 screen = WorldToScreenPoint(point);
    // Only x and y become fractions; z passes through, so that ViewportToWorldPoint can undo this.
    return {screen.x / Screen::Size().x, screen.y / Screen::Size().y, screen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    return ScreenToWorldPoint(Vector3::FromXY(Vector2::Scale(point.XY(), Screen::Size()), point.z));
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    return GetProjection().RayThrough(point);
}

void Camera::DescribeProperties(AnimatedProperties& properties) {
    properties.Add("size", orthographicSize);
}

void Camera::Configure(const TemplateReader& reader) {
    reader.Read("size", orthographicSize);
    // Giving a fieldOfView is what makes the camera a perspective one.
    orthographic = !reader.Read("fieldOfView", fieldOfView);
    reader.Read("layers", cullingMask);
    reader.Read("order", order);
    reader.Read("background", background);
}

void Camera::OnEnable() {
    Slot<WorldDrawing>().Add(*this);
}

void Camera::OnDisable() {
    Slot<WorldDrawing>().Remove(*this);
}

}  // namespace brinehold
