#pragma once

#include <string>
#include <vector>

#include "data/records/save/OrderData.h"
#include "platform/core/DateTime.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Ref.h"

namespace brinehold {

class GameEntity;
struct RuntimeGridObjectData;
struct RuntimeLevelData;
struct RuntimePlayerCrewMemberData;

/// A depot is locked at level 0, idle while its crew works, and ready while a shipment waits, whatever its crew.
NAMED_ENUM(DepotState, Locked = 0, Uncrewed = 1, Idle = 2, Ready = 3);

struct DepotDeliveryInfo {
    DateTime DeliveryDateTime;
    /// The gems that make it happen now.
    int SkipCost = 0;
};

/// A depot as its HUD and panels show it.
struct DepotInfo {
    DateTime EndUpgradeTime() const { return StartUpgradeTime.AddSeconds(UpgradeTime); }
    /// Unlike the fields, this follows the depot: it is the crew of the moment, and nobody once the depot is gone.
    std::vector<Ref<RuntimePlayerCrewMemberData>> CrewMembers() const;

    int Level = 0;
    int SlotsAmount = 0;
    int MaxSlots = 0;
    int UpgradeHcCost = 0;
    int UpgradePlansCost = 0;
    /// Seconds.
    int UpgradeTime = 0;
    int IncreaseCrewSizeCost = 0;
    int UnlockLevel = 0;
    bool IsLocked = false;
    int ManageUnlockLevel = 0;
    bool IsUpgrading = false;
    bool IsUpgradeLocked = false;
    bool IsManageLocked = false;
    DepotState State = DepotState::Locked;
    DateTime StartUpgradeTime;
    DepotDeliveryInfo DeliveryInfo;
    int taxGold = 0;
    Ref<GameEntity> depot;
};

/// A saved depot in which a shipment waits, and the island that it stands on.
struct ShipmentDepot {
    Ref<RuntimeGridObjectData> depot;
    std::string levelId;
    Ref<RuntimeLevelData> level;
};

/// Depots have no clock of their own: a delivery that has fallen due happens when somebody asks about it.
class IDepotDataProvider {
public:
    virtual ~IDepotDataProvider() = default;

    virtual int MaxLevel() = 0;
    virtual std::vector<OrderItemData> GetUpgradeRequirements(int level) = 0;
    /// Also brings the depot's view up to date.
    virtual DepotInfo GetDepotInfo(const Ref<GameEntity>& depot) = 0;
    virtual DepotDeliveryInfo GetDepotDeliveryInfo(const Ref<GameEntity>& depot) = 0;
    /// Looks at the records of the claimed islands that no tribe holds. It changes them in place and does not save.
    virtual std::vector<ShipmentDepot> GetAllShipmentsDepots() = 0;
};

/// Upgrades depots and brings their shipments home. It spends without checking the player's funds.
class IDepotLogic : public IDepotDataProvider {
public:
    virtual void Upgrade(const Ref<GameEntity>& depotId, bool useHc) = 0;
    /// Replaces the depot with that of the next level, which takes over its crew, slots and shipment.
    virtual void ConfirmUpgrade(const Ref<GameEntity>& depotId, bool useHc) = 0;
    virtual void IncreaseDepotCrew(const Ref<GameEntity>& depotId) = 0;
    /// Packs every waiting shipment into one crate on the loaded grid.
    virtual void CollectShipment() = 0;
    virtual void SkipHarvest(const Ref<GameEntity>& depotEntity) = 0;
};

}  // namespace brinehold
