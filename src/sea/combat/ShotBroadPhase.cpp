#include "sea/combat/ShotBroadPhase.h"

#include <cmath>

#include "entities/Contexts.h"
#include "entities/components/AllComponents.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Node.h"

namespace brinehold {
namespace {

constexpr float SquareSize = 4;
constexpr int MostSquares = 64;
constexpr Matcher SeaObjects = GameMatcher::AllOf(GameMatcher::ZoneObject, GameMatcher::View);

bool Overlaps(Vector3 aMin, Vector3 aMax, Vector3 bMin, Vector3 bMax) {
    return aMin.x <= bMax.x && bMin.x <= aMax.x && aMin.y <= bMax.y && bMin.y <= aMax.y && aMin.z <= bMax.z &&
           bMin.z <= aMax.z;
}

}  // namespace

std::int64_t ShotBroadPhase::KeyOf(int x, int z) {
    return (static_cast<std::int64_t>(x) << 32) ^ static_cast<std::uint32_t>(z);
}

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
        owners.emplace(entity->viewObject().Get(), entity);
        for (const Handle<Collider>& collider : entity->viewObject()->GetScriptsInChildren<Collider>()) {
            if (collider->isTrigger || collider->GetNode().Layer() != layer || !collider->IsActiveAndEnabled()) {
                continue;
            }
            const Vector3 center = collider->WorldSolid().center;
            const Vector3 extents = collider->WorldExtents();
            const Box box{center - extents, center + extents};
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

bool ShotBroadPhase::MayTouch(Vector3 from, Vector3 to) const {
    const Vector3 low = Vector3::Min(from, to);
    const Vector3 high = Vector3::Max(from, to);
    // A segment that crosses much of the sea in one step is left to the physics.
    if ((SquareOf(high.x) - SquareOf(low.x) + 1) * (SquareOf(high.z) - SquareOf(low.z) + 1) > MostSquares) {
        return true;
    }
    for (int x = SquareOf(low.x); x <= SquareOf(high.x); ++x) {
        for (int z = SquareOf(low.z); z <= SquareOf(high.z); ++z) {
            const auto square = squares.find(KeyOf(x, z));
            if (square == squares.end()) {
                continue;
            }
            for (const Box& box : square->second) {
                if (Overlaps(low, high, box.min, box.max)) {
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace brinehold
