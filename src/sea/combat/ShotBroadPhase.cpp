/*
 * Sorts the boxes of colliders into a hashed grid of squares on the x and z axes and answers from
 * it whether a segment hits one of them. Build has to run first and again whenever things have
 * moved, because Touches and OwnerOf read only what it stored. Touches narrows the search in
 * steps, from squares to boxes to an exact sweep of the collider.
 */
#include "sea/combat/ShotBroadPhase.h"

#include <algorithm>
#include <cmath>

#include "entities/Contexts.h"
#include "entities/components/AllComponents.h"
#include "platform/core/Ray.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Solid.h"
#include "platform/scene/Node.h"

namespace brinehold {
namespace {

constexpr float SquareSize = 4;
constexpr int MostSquares = 64;
constexpr Matcher SeaObjects = GameMatcher::AllOf(GameMatcher::ZoneObject, GameMatcher::View)
                                   .NoneOf(GameMatcher::WeaponBullet, GameMatcher::AoeIndicator);

// Boxes that merely share an edge count as overlapping.
bool Overlaps(Vector3 aMin, Vector3 aMax, Vector3 bMin, Vector3 bMax) {
    return aMin.x <= bMax.x && bMin.x <= aMax.x && aMin.y <= bMax.y && bMin.y <= aMax.y && aMin.z <= bMax.z &&
           bMin.z <= aMax.z;
}

}  // namespace

// Puts x in the upper 32 bits and z in the lower. The unsigned cast keeps a negative z from
// spreading its sign into the half of x: (1, -1) becomes 0x1FFFFFFFF.
std::int64_t ShotBroadPhase::KeyOf(int x, int z) {
    return (static_cast<std::int64_t>(x) << 32) ^ static_cast<std::uint32_t>(z);
}

// Rounds down and not toward 0: -2 lies in square -1, where a bare cast would put it in square 0
// together with 2.
int ShotBroadPhase::SquareOf(float coordinate) {
    return static_cast<int>(std::floor(coordinate / SquareSize));
}

void ShotBroadPhase::Build(int layer) {
    squares.clear();
    owners.clear();
    for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(SeaObjects)) {
        if (!entity->hasView() || !entity->viewObject() || !entity->viewObject()->ActiveInHierarchy()) {
            continue;
        }
        // Noted before the colliders are looked at, so OwnerOf also knows views that have none.
        owners.emplace(entity->viewObject().Get(), entity);
        if (!entity->hasColliders()) {
            continue;
        }
        // The colliders that a sea object is hit by are those on its view's root.
        for (const Handle<Collider>& collider : entity->colliders().colliders) {
            if (!collider || collider->isTrigger || collider->GetNode().Layer() != layer ||
                !collider->IsActiveAndEnabled()) {
                continue;
            }
            const Vector3 center = collider->WorldSolid().center;
            const Vector3 extents = collider->WorldExtents();
            const Box box{center - extents, center + extents, collider};
            // A box is listed in each square it reaches: one from 3 to 9 along x goes into squares
            // 0, 1 and 2. Touches may thus meet it twice, which does not alter a yes or no.
            for (int x = SquareOf(box.min.x); x <= SquareOf(box.max.x); ++x) {
                for (int z = SquareOf(box.min.z); z <= SquareOf(box.max.z); ++z) {
                    squares[KeyOf(x, z)].push_back(box);
                }
            }
        }
    }
}

Ref<GameEntity> ShotBroadPhase::OwnerOf(const Node& view) const {
    const auto found = owners.find(&view);
    return found == owners.end() ? nullptr : found->second;
}

bool ShotBroadPhase::Touches(Vector3 from, Vector3 to) const {
    const Vector3 low = Vector3::Min(from, to);
    const Vector3 high = Vector3::Max(from, to);
    const Vector3 path = to - from;
    const float length = path.Magnitude();
    const Ray ray{from, path.Normalized()};
    const auto touches = [&](const Box& box) {
        // The cheap box test comes first and the exact sweep last. The collider is asked again
        // because it may have gone or been switched off since Build.
        return Overlaps(low, high, box.min, box.max) && box.collider && box.collider->IsActiveAndEnabled() &&
               box.collider->WorldSolid().Sweep(ray, 0, length);
    };
    // A segment that crosses much of the sea in one step is rare: every box is asked.
    if ((SquareOf(high.x) - SquareOf(low.x) + 1) * (SquareOf(high.z) - SquareOf(low.z) + 1) > MostSquares) {
        for (const auto& [key, boxes] : squares) {
            if (std::ranges::any_of(boxes, touches)) {
                return true;
            }
        }
        return false;
    }
    for (int x = SquareOf(low.x); x <= SquareOf(high.x); ++x) {
        for (int z = SquareOf(low.z); z <= SquareOf(high.z); ++z) {
            const auto square = squares.find(KeyOf(x, z));
            if (square == squares.end()) {
                continue;
            }
            if (std::ranges::any_of(square->second, touches)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace brinehold
