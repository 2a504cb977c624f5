/*
 * Keeps the one open clearing in an application slot and works out how far it uncovers a point on
 * the screen. Project turns the circle on the ground into an ellipse, and Cover measures points
 * against that.
 */
#include "platform/render/world/Clearing.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/render/world/Projection.h"

namespace brinehold {

namespace {

/// Within this share of the radius nothing that gives way is drawn; from there to the rim it comes back.
constexpr float OpenShare = 0.45f;

struct OpenClearing {
    std::optional<Clearing> clearing;
};

}  // namespace

void Clearing::Open(Vector3 centre, float radius) {
    // A radius of zero or less closes the clearing.
    Slot<OpenClearing>().clearing = radius > 0 ? std::optional<Clearing>(Clearing{centre, radius}) : std::nullopt;
}

void Clearing::Close() {
    Slot<OpenClearing>().clearing.reset();
}

std::optional<Clearing> Clearing::Current() {
    return Slot<OpenClearing>().clearing;
}

Clearing::OnScreen Clearing::Project(const Projection& projection) const {
    const Vector2 middle = projection.ToScreen(centre).XY();
    // The ground is the plane of x and z, so the rim is sampled along those two axes.
    const Vector2 across = projection.ToScreen(centre + Vector3{radius, 0, 0}).XY();
    const Vector2 along = projection.ToScreen(centre + Vector3{0, 0, radius}).XY();
    return {middle, {(across - middle).Magnitude(), (along - middle).Magnitude()}};
}

float Clearing::OnScreen::Cover(Vector2 point) const {
    // An ellipse with no extent uncovers nothing, and its radii could not be divided by.
    if (radii.x <= 0 || radii.y <= 0) {
        return 1;
    }
    const Vector2 offset = point - centre;
    const float reach =
        std::sqrt(offset.x * offset.x / (radii.x * radii.x) + offset.y * offset.y / (radii.y * radii.y));
    // A reach of 0.45 gives 0, 0.725 gives 0.5 and 1 gives 1, with a smooth start and end.
    const float t = std::clamp((reach - OpenShare) / (1 - OpenShare), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace brinehold
