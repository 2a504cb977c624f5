#pragma once

#include <string>

#include "app/base/events/IEventListener.h"
#include "entities/hud/HUD_Object.h"
#include "island_hud/orders/OrderSupply.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class OrderListSystem;

/// The base of the badges over objects with an order. It keeps track of whether the player could deliver anything.
class BaseOrderListIdleHUD : public HUD_Object,
                             public IEventListener<std::string>,
                             public IEventListener<Ref<GameEntity>> {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void CleanUp() override;
    void Receive(const std::string& eventId, const std::string& resourceType) override;
    void Receive(const std::string& eventId, const Ref<GameEntity>& value) override;

    /// As of the end of the last frame.
    bool CanFillOrder() const { return canFillOrder; }
    /// Whether the object still waits for deliveries. The ship and its parts never count.
    static bool HasActiveOrderList(const Ref<GameEntity>& entity);
    bool HasResourcesForOrder() const;

protected:
    /// Follows an entity event for a badge that shows its object's order: once an object has been destroyed the order's
    /// look is set again a moment later, and the answer is true when a placed object is one the order still waits for.
    bool IsWantedAfter(const std::string& eventId, const Ref<GameEntity>& value);

    OrderSupply supply;
    Injected<OrderListSystem> orderListSystem;

private:
    void LateUpdate() override;

    bool recalculateVisuals = false;
    bool canFillOrder = false;
};

}  // namespace brinehold
