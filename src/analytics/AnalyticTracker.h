/*
 * Declares the calls through which the game reports its analytics events. They are static and the
 * class holds no data members, so callers need no instance. Most calls take typed values for one
 * event, while SendEvent takes a name and finished parameters. Many parameters in a row share the
 * type String, so the compiler does not notice swapped arguments and their order has to be checked
 * at each call.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analytics/service/AnalyticsParameters.h"
#include "analytics/tracker/AnalyticCounters.h"
#include "data/records/enums/CurrencyType.h"
#include "data/records/enums/ShipBoostUpdateType.h"
#include "data/records/enums/TaskType.h"
#include "data/records/save/Loot.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"

namespace brinehold {

// Used below only as Ref<GameEntity> in a parameter, so a declaration is enough and the full type
// is not included. The same holds for the crew member data, which appears only inside the Crew
// alias.
class GameEntity;
struct RuntimePlayerCrewMemberData;

/// The catalogue of the game's analytics events. Callers say what happened in plain values; each operation adds what
/// it reads from the player's records and hands the event to the analytics service. An event that cannot be sent is
/// reported and lost. The bodies are in tracker/, by topic.
class AnalyticTracker {
public:
    using String = const std::string&;
    using Amounts = OrderedMap<std::string, int>;
    /// Ids, each with an amount or a level.
    using Pairs = std::vector<std::pair<std::string, int>>;
    using Crew = std::vector<Ref<RuntimePlayerCrewMemberData>>;

    // String is a const reference. A text built from a literal lives only until the call ends, so
    // a body that needs it later has to copy it.
    static void SendEvent(String eventName, const AnalyticsParameters& eventData);
    /// Takes the player's records anew. Whatever replaces them calls this.
    static void RefreshReferences();
    /// Has every later event carry a snapshot of the player, the ship and the device.
    static void InitPayload();
    // Returns a reference, so changes act on the shared counters. Bind it with auto&, since plain
    // auto would work on a copy.
    static AnalyticCounters& Counters();
    /// The battle that is being fought, or else the level.
    static std::string GetLevelId();
    /// A ship's fittings as a JSON object of numbered slots, or "null" when it has none.
    static std::string GetEquipmentData(const Pairs& equipment, const Pairs& figureheads);

    // The run and the device.
    static void UpdatePingTime();
    static void SendPingEvent();
    // The step is a number but deltaTime is text, which the caller formats. The breadcrumb is sent
    // under the key "breadcrumbs".
    static void SendLoadFunnel(String type, String breadcrumb, int step, String deltaTime);
    static void SendStartEvent(String type);
    static void SendDeviceInfoEvent();
    static void SendSettingsEvent();
    static void SendUserSettingsEvent(String internalSaveFileLocation, String externalSaveFileLocation);
    static void SendGenericErrorEvent(String errorId, String errorDescription, String jsonPayload);
    // Chosen by the type of the third argument. A braced list of two literals can fit both
    // overloads, because std::string can also be built from a pair of pointers, so pass a named
    // vector.
    static void SendGenericErrorEvent(String errorId, String errorDescription, const std::vector<std::string>& payload);

    // Economy and trade.
    static void TrackSpendSC(String type, int amount, String item, String targetId);
    // Has the same parameters as TrackSpendSC, so a call to the wrong one of the two still
    // compiles.
    static void TrackSpendHC(String type, int amount, String item, String targetId);
    /// Everything but gems counts as gold.
    static void TrackSpendCurrency(CurrencyType currencyType, String type, int amount, String item, String targetId);
    static void TrackSpendPlans(String type, int amount, String item, String targetId);
    // Takes no item, unlike the spending calls above: the target follows the amount directly.
    static void TrackSpendBattleToken(String type, int amount, String targetId);
    static void TrackSpendInvasionTicket(String type, int amount, String targetId);
    static void FillOrder(String itemType, int amount, String targetId);
    static void TrackGainSC(String type, int amount, String targetId);
    static void TrackGainHC(String type, int amount, String targetId);
    static void TrackGainPlans(String type, int amount, String targetId);
    static void TrackGainBattleToken(String type, int amount, String targetId);
    static void TrackGainInvasionTicket(String type, int amount, String targetId);
    static void CompleteOrder(String targetId);
    // Amounts holds one number for each id, so several loads of one item have to be summed first:
    // 5 and 3 become a single entry of 8. Pairs, being a vector, can hold the same id twice.
    static void TrackTradeFleet(String type, const Amounts& slotsRequired, int slotsCompleted, float remainingTime,
                                String loadedItemId, const Amounts& rewards);
    // The amounts come first here and the type second, the reverse of most calls around it.
    static void TrackInventory(const Amounts& amountChangedByItemTypes, String type, String targetId);
    // An absent optional and an empty map are different values, so a body has to test for presence
    // before it reads the rewards. Passing a plain Amounts copies the map into a temporary
    // optional.
    static void TrackUse(String itemId, String levelId, const std::optional<Amounts>& rewards);
    static void TrackResourceGenerator(String type, int level, int production, int capacity, int collected);

    // The sea and its battles.
    static void SendLevelDetailsEvent(String type, String levelType);
    // Both health values are floats, the current one first: a ship with 30 of 120 left is passed
    // as 30, 120.
    static void SendLeaveZoneEvent(String zoneId, float shipHealth, float maxShipHealth);
    static void SendPlayerDestroyedEvent(String zoneId, String killerId, bool isZoneBoss);
    static void TrackBossEncounter(String zoneObjectId, String type);
    // Rewards may be left out, which passes an empty list. The same default serves the fort arena
    // and stronghold events.
    static void TrackSkirmish(String type, String skirmishId, const Pairs& rewards = {});
    static void TrackTribesBattle(String type, String skirmishId, String tribeId);
    static void TrackIslandInvaded(String skirmishId, String tribeId, String destinationIslandId);
    static void TrackConvoySpawned(String skirmishId, String tribeId, float remainingTime, String originIslandId,
                                   String destinationIslandId);
    static void SendFortArenaEvent(String type, String arenaId, const Pairs& rewards = {});
    static void SendStrongholdEvent(String type, const Pairs& rewards = {});
    static void TrackLoadout(bool loadoutUpdated);
    static void TrackShipBoosts(ShipBoostUpdateType shipBoostUpdateType);

    // Crew, objects and progress.
    static void TrackCrew(String type, String crewId, String source, String levelId);
    // Chosen by its five arguments, with the count in third place. Leaving the count out still
    // compiles, but calls the overload above and loses the number.
    static void TrackCrew(String type, String crewId, int availableCrewCount, String source, String levelId);
    // Level and stars are texts, so a number has to be converted first, 3 as "3". A literal 0
    // would compile as a null pointer, from which a std::string must not be built.
    static void TrackCrewFuseButtonClicked(String targetCrewId, String fusionLevel, String requiredStars,
                                           const Crew& crewUsed);
    // The three crew lists have the same type, so only their order tells the used crew from those
    // on and off the ship.
    static void TrackCrewFuseConfirmed(String targetCrewId, String fusionLevel, String requiredStars,
                                       const Crew& crewUsed, const Crew& shipCrew, const Crew& nonShipCrew);
    static void TrackCrewFuseBuildingClicked();
    static void TrackCrewFuseFromManagement();
    // Loot is held by value in the vector, which is why its header is included, while Crew holds
    // Refs.
    static void TrackChest(String type, String levelId, String itemId, const std::vector<Loot>& rewardsList);
    // The rarity stands last, after the optional salvage results, so those have to be passed even
    // when absent, as std::nullopt.
    static void TrackWeapon(String type, String levelId, String itemId, int itemLevel, String source,
                            const std::optional<Amounts>& salvageResults, String itemRarity);
    static void TrackDepots(String type, String objectId, int crewMembersInDepot, int totalCrewStars, String crewId,
                            String taxCollected);
    static void TrackChestMission(String type, String category, String chestMissionId, String reward, int gemSpend);
    static void TrackQuest(String type, String chapterId, String questId, String taskId, int progress,
                           const std::vector<Loot>& rewardsList);
    // Told apart from the overload above by the TaskType in second place. Gems come before xp: 5
    // gems and 100 xp are passed as 5, 100.
    static void TrackQuest(String type, TaskType taskType, String questName, String questId, int gems, int xp,
                           const std::vector<Loot>& rewardsList);
    static void TrackQuestHudOpen(int activeQuests, int completedQuests);
    static void SendCloudEvent(String cloudId, String areaId);
    static void SendLevelUpEvent();
    static void SendXPEarnedEvent(int amount, String target);
    static void TrackTutorial(String id, int stepIndex);
    static void TrackProfile(String step, String name, String details);
    static void SendTaskEvent(String type, String task_id, String reward, int amount);
    static void SendMissionEvent(String missionId, String status, String missionZone, String missionStep);

    // The census of an island that is being left. Nothing is counted or sent while it is switched off.
    static void SetGridItemTracker(bool enable);
    static void InitGridItemTrackers();
    // Takes one entity for each call, so the caller goes through the island's entities itself.
    static void UpdateGridItemTrackers(const Ref<GameEntity>& entity);
    static void ResetGridItemTrackers();
    static void SetEmptyGridCells(int count);
    static void SetOccupiedGridCells(int count);
    // The reset flag has no default, so each caller decides on it explicitly.
    static void TrackGridItems(String levelId, bool reset);

    // PvP, chat and fleets.
    static void TrackPvpOpenUI(String step, String origin);
    static void TrackPvpUIEvent(String step);
    static void TrackPvpOpponentOnline(String step, String opponentId);
    static void TrackPvpBattleStart(String battleId);
    static void TrackPvpBattleEnd(String step, String battleId);
    // The caller has already judged the message and passes the verdict along with the text.
    static void TrackPvpMessageSent(String message, bool containsProfanity);
    static void TrackPvpMaxMessageLengthHit();
    static void ResetMessageStats();
    static void SendPvpChatStatisticsEvent();
    static void FleetCreate();
    static void FleetCreationRejectedByProfanity(String fleetName);
    static void FleetJoin(String fleetName, String fleetId, int memberCount);
    static void FleetSearchResult(int resultLength);
    static void FleetLeave(String fleetName, String fleetId, String type, int memberCount);
    static void FleetRoleChanged();
    // The default for entryType is an empty temporary string, which lives until the call ends.
    static void InvasionEvent(String step, String entryType = {});
    static void TrackReport(String reportedUserId, String reason);
    // The reason comes first here but second in TrackReport. Both are texts, so a mix-up compiles.
    static void TrackReportActionTaken(String reason, String type);
    static void TrackBlockUser(String blockedUserId);
    static void TrackUnblockUser(String unblockedUserId);
    // The social connections call this when the account has linked a provider, with the provider's
    // name, such as "facebook", and the user's id there. A log-out does not call it.
    static void TrackLinkedId(String serviceName, String id);

    // The way through the screens.
    static void SendUiEvent(String type, String screen);
    // The social connections build the interaction type from a prefix and an outcome, so "fb" and
    // "_fail" give "fb_fail". Dashboards or queries that use these names depend on both parts.
    static void TrackCloudFunnel(String interactionType, String screen, String errorDetails);
    // Six texts without defaults: the store type comes before the event type, and the error comes
    // last.
    static void TrackStoreFunnel(String store_type, String type, String item_id, String screen, String objectId,
                                 String error);
    static void SendNotificationOpenEvent(String type, String category, String notificationId, float delay);
};

}  // namespace brinehold
