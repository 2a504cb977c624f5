#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"

namespace brinehold {

struct ItemShopTabData;

/// Runs the item shop.
// TODO(store): everything.
class ShopItemPanelSystem : public virtual ISystem {
public:
    void ShowItemPanel(const std::string& /*focusItemId*/ = {}) {}
    void ShowSCPanel(const std::string& /*originScreen*/, const std::string& /*originObject*/) {}
    void ShowHCPanel(const std::string& /*originScreen*/, const std::string& /*originObject*/) {}
    // TODO(store): the shop's crew tab.
    void ShowCrewPanel() {}
    bool CanShowTab(const Ref<ItemShopTabData>& /*tab*/) { return false; }
    // TODO(store): empty the tab's active offers in the player record and draw one for each of its slots.
    void RefreshItems(const Ref<ItemShopTabData>& /*tab*/) {}
    bool CanShowHCTab() { return false; }
    /// Whether the player's enabled interface holds the item shop.
    bool IsUIEnabled() { return false; }
    // TODO(store): the shop's equipment tab.
    void ShowEquipmentPanel() {}
    // TODO(store): placing a bought object on the grid; until then it waits in the pending purchases.
    bool CanSpawnRewardedItem(const std::string& /*objectId*/) { return false; }
    void SpawnRewardedItem(const std::string& /*objectId*/) {}
};

}  // namespace brinehold
