#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/records/enums/CurrencyType.h"
#include "data/records/enums/ShipBoostUpdateType.h"
#include "data/records/save/Loot.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"

namespace brinehold {

class GameEntity;
struct RuntimePlayerCrewMemberData;

/// The game's analytics events.
// TODO(analytics): every event.
class AnalyticTracker {
public:
    static void TrackResourceGenerator(const std::string& /*type*/, int /*level*/, int /*production*/, int /*capacity*/,
                                       int /*collected*/) {}
    static int& WoodHarvested();
    static int& RopeHarvested();
    static int& ClothHarvested();
    static int& IronHarvested();
    static int& SaltHarvested();
    static int& WheatHarvested();
    static int& ShipwrecksHarvested();
    static int& LootBoxesCollectedFromZoneCount();
    static OrderedMap<std::string, int>& LootboxesCollectedFromZone();
    static void TrackGainPlans(const std::string& /*type*/, int /*amount*/, const std::string& /*targetId*/) {}
    static void TrackUse(const std::string& /*itemId*/, const std::string& /*levelId*/,
                         const std::optional<OrderedMap<std::string, int>>& /*rewards*/) {}
    static void SendCloudEvent(const std::string& /*cloudId*/, const std::string& /*areaId*/) {}
    static void SendLevelDetailsEvent(const std::string& /*type*/, const std::string& /*levelType*/) {}
    static void SendLeaveZoneEvent(const std::string& /*zoneId*/, float /*shipHealth*/, float /*maxShipHealth*/) {}
    static void TrackLoadout(bool /*loadoutUpdated*/) {}
    static void TrackChest(const std::string& /*type*/, const std::string& /*levelId*/, const std::string& /*itemId*/,
                           const std::vector<Loot>& /*rewardsList*/) {}
    static void TrackWeapon(const std::string& /*type*/, const std::string& /*levelId*/, const std::string& /*itemId*/,
                            int /*itemLevel*/, const std::string& /*source*/,
                            const std::optional<OrderedMap<std::string, int>>& /*salvageResults*/,
                            const std::string& /*itemRarity*/) {}
    static void TrackDepots(const std::string& /*type*/, const std::string& /*objectId*/, int /*crewMembersInDepot*/,
                            int /*totalCrewStars*/, const std::string& /*crewId*/,
                            const std::string& /*taxCollected*/) {}
    static void SetGridItemTracker(bool /*enable*/) {}
    static void InitGridItemTrackers() {}
    static void UpdateGridItemTrackers(const Ref<GameEntity>& /*entity*/) {}
    static void ResetGridItemTrackers() {}
    static void SetEmptyGridCells(int /*count*/) {}
    static void SetOccupiedGridCells(int /*count*/) {}
    static void TrackGridItems(const std::string& /*levelId*/, bool /*reset*/) {}
    static void TrackTutorial(const std::string& /*id*/, int /*stepIndex*/) {}
    static void SendUiEvent(const std::string& /*type*/, const std::string& /*screen*/) {}
    static void TrackCloudFunnel(const std::string& /*interactionType*/, const std::string& /*screen*/,
                                 const std::string& /*errorDetails*/) {}
    static void InitPayload() {}
    static void RefreshReferences() {}
    static void SendDeviceInfoEvent() {}
    static void TrackShipBoosts(ShipBoostUpdateType /*type*/) {}
    static void TrackInventory(const OrderedMap<std::string, int>& /*amountChangedByItemTypes*/,
                               const std::string& /*type*/, const std::string& /*targetId*/) {}
    static void TrackGainSC(const std::string& /*type*/, int /*amount*/, const std::string& /*targetId*/) {}
    static void TrackGainHC(const std::string& /*type*/, int /*amount*/, const std::string& /*targetId*/) {}
    static void TrackSpendSC(const std::string& /*type*/, int /*amount*/, const std::string& /*item*/,
                             const std::string& /*targetId*/) {}
    static void TrackSpendHC(const std::string& /*type*/, int /*amount*/, const std::string& /*item*/,
                             const std::string& /*targetId*/) {}
    static void TrackSpendPlans(const std::string& /*type*/, int /*amount*/, const std::string& /*item*/,
                                const std::string& /*targetId*/) {}
    static void TrackCrew(const std::string& /*type*/, const std::string& /*crewId*/, const std::string& /*source*/,
                          const std::string& /*levelId*/) {}
    static void TrackCrew(const std::string& /*type*/, const std::string& /*crewId*/, int /*availableCrewCount*/,
                          const std::string& /*source*/, const std::string& /*levelId*/) {}
    static void CompleteOrder(const std::string& /*targetId*/) {}
    static void SendXPEarnedEvent(int /*amount*/, const std::string& /*target*/) {}
    static void SendLevelUpEvent() {}
    static void TrackBossEncounter(const std::string& /*zoneObjectId*/, const std::string& /*type*/) {}
    static void FillOrder(const std::string& /*itemType*/, int /*amount*/, const std::string& /*targetId*/) {}
    static void TrackSpendCurrency(CurrencyType /*currencyType*/, const std::string& /*type*/, int /*amount*/,
                                   const std::string& /*item*/, const std::string& /*targetId*/) {}
    static void TrackCrewFuseConfirmed(const std::string& /*targetCrewId*/, const std::string& /*fusionLevel*/,
                                       const std::string& /*requiredStars*/,
                                       const std::vector<Ref<RuntimePlayerCrewMemberData>>& /*crewUsed*/,
                                       const std::vector<Ref<RuntimePlayerCrewMemberData>>& /*shipCrew*/,
                                       const std::vector<Ref<RuntimePlayerCrewMemberData>>& /*nonShipCrew*/) {}
    static void UpdatePingTime() {}
    static void SendNotificationOpenEvent(const std::string& /*type*/, const std::string& /*category*/,
                                          const std::string& /*notificationId*/, float /*delay*/) {}
    static void SendLoadFunnel(const std::string& type, const std::string& breadcrumb, int step,
                               const std::string& deltaTime);
    static void SendSettingsEvent() {}
    static void SendStartEvent(const std::string& /*type*/) {}
    static void TrackGainBattleToken(const std::string& /*type*/, int /*amount*/, const std::string& /*targetId*/) {}
    static void TrackGainInvasionTicket(const std::string& /*type*/, int /*amount*/, const std::string& /*targetId*/) {}
    static void SendGenericErrorEvent(const std::string& /*errorId*/, const std::string& /*errorDescription*/,
                                      const std::vector<std::string>& /*payload*/) {}
    static void SendGenericErrorEvent(const std::string& /*errorId*/, const std::string& /*errorDescription*/,
                                      const std::string& /*jsonPayload*/) {}
    static void SendUserSettingsEvent(const std::string& /*internalSaveFileLocation*/,
                                      const std::string& /*externalSaveFileLocation*/) {}
};

}  // namespace brinehold
