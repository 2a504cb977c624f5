/*
 * Enlarges a one-cell view to cover a block of cells, by scaling particles or by resizing a sprite
 * and its box. Some sizes are multiplied from what the view has now, so Reset must run before each
 * Stretch or the factors pile up.
 */
#include "entities/factory/ViewStretching.h"

#include <cmath>

#include "commands/utilities/GameUtils.h"
#include "entities/views/ViewSceneComponent.h"
#include "platform/physics/Collider.h"
#include "platform/render/world/ParticleSystem.h"
#include "platform/render/world/SpriteRenderer.h"

namespace brinehold {
namespace {

constexpr float SecondsUntilParticlesFreeze = 0.5f;
constexpr float BoundaryPerUnit = 0.25f;

// The y of `cells` runs along the world's z, and height is kept: (2, 1, 3) over 10 by 4 cells
// gives (20, 1, 12).
Vector3 Stretched(Vector3 size, IntVector2 cells) {
    return {size.x * static_cast<float>(cells.x), size.y, size.z * static_cast<float>(cells.y)};
}

void SetVisibleBoundary(Node& view, float width, float depth) {
    if (const Handle<ViewSceneComponent> script = view.GetScript<ViewSceneComponent>()) {
        // A quarter of the diagonal: 30 by 40 gives 50 * 0.25 = 12.5.
        script->isVisibleAddedBoundary = std::hypot(width, depth) * BoundaryPerUnit;
    }
}

void StretchParticles(Node& view, const Handle<ParticleSystem>& particles, IntVector2 cells, int particlesPerCell) {
    const Vector3 scale = Stretched(view.LocalScale(), cells);
    view.SetLocalScale(scale);
    SetVisibleBoundary(view, scale.x, scale.z);
    const int count = particlesPerCell * cells.x * cells.y;
    // Burst and cap are the same number, so the whole burst fits: 5 per cell over 10 by 1 cells is
    // 50.
    particles->burst = count;
    particles->maxParticles = count;
    GameUtils::DelayedCall(particles->WhileActive(), SecondsUntilParticlesFreeze, [particles] { particles->Pause(); });
}

void StretchSprite(Node& view, const Node& untouched, IntVector2 cells) {
    if (const Handle<BoxCollider> box = view.GetScript<BoxCollider>()) {
        box->SetSize(Stretched(box->Size(), cells));
    }
    const Handle<SpriteRenderer> picture = view.GetScriptInChildren<SpriteRenderer>(/*includeInactive=*/true);
    if (!picture) {
        return;
    }
    // Read from the untouched copy, which must have a sprite too. That is why Reset need not
    // restore the sprite's size.
    const Vector2 cell = untouched.GetScriptInChildren<SpriteRenderer>(/*includeInactive=*/true)->Size();
    const Vector2 size{cell.x * static_cast<float>(cells.x), cell.y * static_cast<float>(cells.y)};
    picture->SetSize(size);
    SetVisibleBoundary(view, size.x, size.y);
}

}  // namespace

void ViewStretching::Reset(Node& view, const Node& untouched) {
    view.SetLocalScale(untouched.LocalScale());
    if (const Handle<BoxCollider> box = view.GetScript<BoxCollider>()) {
        // Both nodes must come from one template: the copy's collider is used unchecked.
        box->SetSize(untouched.GetScript<BoxCollider>()->Size());
    }
}

void ViewStretching::Stretch(Node& view, const Node& untouched, IntVector2 cells, int particlesPerCell) {
    if (const Handle<ParticleSystem> particles = view.GetScriptInChildren<ParticleSystem>()) {
        StretchParticles(view, particles, cells, particlesPerCell);
    } else {
        StretchSprite(view, untouched, cells);
    }
}

}  // namespace brinehold
