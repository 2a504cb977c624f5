#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "entities/model/ComponentTable.h"
#include "entities/model/ViewEntity.h"
#include "platform/core/Action.h"
#include "platform/core/Ref.h"
#include "platform/scene/animation/Ease.h"

namespace brinehold {

GAME_COMPONENTS(COMPONENT_DECLARE_CLASS, COMPONENT_DECLARE_CLASS, COMPONENT_IGNORE)

/// Anything that lives in a level: a cell, an island object, a pirate, a ship, a shot, an effect or a marker.
/// What it is follows from its components. To read or add one, include its header from `entities/components/`.
///
///     entity->AddAutoDestroy({.remainingTime = 2});
///     if (entity->hasGrid() && entity->isDraggable()) { entity->grid().canSwap = true; }
class GameEntity : public ViewEntity {
public:
    GameEntity();

    GAME_COMPONENTS(COMPONENT_DECLARE_DATA_ACCESSORS, COMPONENT_DECLARE_FLAG_ACCESSORS, COMPONENT_IGNORE)

    // The ids are copies, so they stay what they were when the entity is destroyed and its components are reused.
    std::uint64_t uniqueId() const;
    void SetUniqueId(std::uint64_t value);
    std::string objectId() const;
    void SetObjectId(std::string value);
    std::string typeId() const;
    void SetTypeId(std::string value);

    /// Of a cell entity.
    int row() const;
    void SetRow(int value);
    int column() const;
    void SetColumn(int value);

    /// Shown at sea and not on its way out: a ship or a mark that may still be steered, followed or aimed at.
    bool IsAfloat() const;

    /// The world point at which the entity's HUDs hang.
    Vector3 HUDPivot() const;
    /// A named point of the view, or none.
    Handle<Node> GetPivot(std::string_view id) const;

    /// Puts the view on the object's pivot cell at once.
    void PositionOnCell();

    // The tweens run on real time. A move cancels whatever was running; a scale does not.
    void TweenToCell(float duration = 0.5f, Ease tweenType = Ease::InOutCubic);
    void TweenToPosition(Vector3 position, float duration = 0.5f, Ease tweenType = Ease::Linear,
                         Action<> onComplete = {});
    void TweenScale(Vector3 from, Vector3 to, float duration, Ease tweenType = Ease::Linear, Action<> onComplete = {});
    /// Stops every tween of the view without its completion action, and resets the view's scale.
    void CancelTween();

    /// Set when one of the tweens above begins, and cleared by the first to end.
    bool isTweening = false;
};

}  // namespace brinehold
