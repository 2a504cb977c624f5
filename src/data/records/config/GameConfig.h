#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/base/values/FloatVector3.h"
#include "data/records/common/FloatRange.h"
#include "data/records/common/IntRange.h"
#include "data/records/config/CameraShakeSettings.h"
#include "data/records/config/CellOffsetData.h"
#include "data/records/config/CrewSkillSettings.h"
#include "data/records/config/EquipmentSetting.h"
#include "data/records/config/GridSettings.h"
#include "data/records/config/ShipStatSettings.h"
#include "data/records/enums/EquipmentSpecialtyType.h"
#include "data/records/enums/IslandType.h"
#include "data/records/enums/MissionType.h"
#include "data/records/enums/RarityType.h"
#include "platform/core/Color.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// The one record that tunes the whole game: cameras, starting values, costs, timers, limits and feature switches.
/// Times are in seconds and distances in world units. "SC" is gold and "HC" is gems. Where a name says "ship level" or
/// "pirate power" and the comment says pirate level, the comment holds.
struct GameConfig {
    std::string id;

    // Cameras and grids. "Iso" is the island view, "cart" the top-down view at sea.
    /// How long the island keeps gliding after a drag.
    float cameraInertiaDuration = 0;
    float isoCameraInitZoom = 0;
    float cameraZoomSpeed = 0;
    /// Where the zoom settles once a pinch ends.
    FloatRange isoCameraZoomRange;
    /// How far a pinch can overshoot.
    FloatRange isoCameraStretchedZoomRange;
    FloatVector3 isoCameraBoundaryCenter;
    /// Euler angles; the highlight camera shares them.
    FloatVector3 isoCameraInitRot;
    GridSettings isoGridSettings;
    FloatRange cartCameraZoomRange;
    FloatRange cartCameraStretchedZoomRange;
    float cartCameraInitZoom = 0;
    /// From the player's ship.
    FloatVector3 cartCameraPosOffset;
    FloatVector3 cartCameraInitRot;
    GridSettings cartGridSettings;
    float cameraBoundaryRadius = 0;

    // Where a new player starts: level ids.
    std::string initialLevel;
    std::string initalShip;
    std::string initialZoneLevel;

    // Docking and collecting at sea.
    float minDistanceShipIsland = 0;
    float minIslandAutoEntranceDistance = 0;
    /// How far off course the ship may point while the entry gauge fills.
    float islandAutoEntranceAngle = 0;
    float islandAutoEntranceTime = 0;
    float minShipTapCollectDistance = 0;
    float minShipAutoCollectDistance = 0;
    float autoCollectDelay = 0;

    // Controls and the minimap.
    bool showJoystick = false;
    /// The base follows the finger.
    bool canDragJoystick = false;
    float joystickRadius = 0;
    float joystickFingerRadius = 0;
    float joystickLimitsRatio = 0;
    /// Taps that come sooner do not advance a dialog.
    float dialogSpamDelay = 0;
    /// Object or type id to the template of its minimap marker.
    std::vector<std::pair<std::string, std::string>> miniMapNavigators;
    float miniMapScaleValue = 0;
    /// In world units.
    float miniMapCoverageRadius = 0;
    /// How close a crew member must get to what it works on.
    float minHarvestDistance = 0;

    // A new player's purse.
    int initialSC = 0;
    int initialHC = 0;
    int initialPlans = 0;

    // The world map, respawning and quick travel.
    /// The map object at which the player enters a fort arena.
    std::string arenaSpawnPointId;
    std::string initialWorldMapZoneId;
    std::vector<std::string> visibleZonesOnWorldMap;
    float worldMapPulseAnimationTick = 0;
    float worldMapUIScale = 0;
    float worldMapGroupZoneSpawnerShowtime = 0;
    float worldMapGroupZoneSpawnerTouchDistance = 0;
    int shipRespawnBaseSCCost = 0;
    /// Respawning is free below this pirate level.
    int enableShipRespawnSCCostShipLevel = 0;
    /// Quick travel is free below this pirate level.
    float infiniteQuickTravelUntilLevel = 0;
    int quickTravelBaseSCCost = 0;
    int quickTravelInflationSCCost = 0;

    // Guidance.
    std::string startMissionStepId;
    float updateMissionDialogTime = 0;
    float holdSelectElapseTime = 0;
    /// Pirate level.
    float holdSelectUnlockLevel = 0;
    float sailReminderDelayTime = 0;
    /// Pirate levels.
    IntRange sailReminderMinMaxLevelActive;
    float orderHintMaxShowTime = 0;

    // Encounters and traders.
    float minFishingDistance = 0;
    int unlockTradeAtTavernAtShipLevel = 0;
    FloatRange thiefSystemCooldown;
    FloatRange sideMissionCooldown;
    /// The flat price of halving an order's timer.
    int timerSpeedUpGobalHC = 0;
    std::vector<std::string> banditsInZoneLevel;
    int minBanditCountPerZone = 0;
    std::string banditSpawnGroupId;
    float banditResetTime = 0;
    /// Object ids of the roaming traders.
    std::vector<std::string> dynamicTradeIds;
    /// Pirate level.
    int dynamicTradeMinShipLevel = 0;
    int dynamicTradeCoolodown = 0;
    int islandDiscoveryMinLevel = 0;

    // Clouds that drift over the sea.
    int maxCloudAmount = 0;
    std::vector<std::string> cloudTemplates;
    /// The share of its hit points that a ship regains in one.
    float cloudAddPercHp = 0;
    float cloudMovementSpeed = 0;
    float cloudHPResetMaxDistance = 0;
    float cloudGridBorderOffset = 0;
    std::string enableCloudAtZone;

    // What one gem is worth.
    float HCtoSC = 0;
    float HCtoPlans = 0;

    // Mercenaries and the ship's deck.
    std::vector<std::string> mercenarySCShipCollect;
    std::vector<std::string> mercenaryHCShipCollect;
    int mercenaryHCCollectCost = 0;
    int minCrackedShipTiles = 0;
    int enableCrackedShipTileShipLevel = 0;
    float crackedShipTileCooldown = 0;
    /// Gems.
    int shipIncreaseCrewSizeCost = 0;
    int shipMaxCrewSize = 0;

    // Rescues and points of interest.
    std::vector<std::string> rescueEncounterGroupSpawners;
    std::vector<std::string> rescueEncounterZoneEnable;
    float rescueEncounterRefreshTime = 0;
    /// Pirate level.
    int pointInterestMinShipLevel = 0;
    IntRange pointInterestMinMaxDistance;
    int pointInterestMaxAvailable = 0;
    /// How far from the ship the pointer floats.
    float pointInterestHUDDistance = 0;

    // Fog and the zone map. The percentages are fractions of the screen.
    int fogSailCircleRadius = 0;
    int fogIslandCircleRadius = 0;
    int fogRedrawMinDistance = 0;
    int zoneInvisibleWallParticlesAmount = 0;
    int zoneAreaCloudParticlesAmount = 0;
    int zoneMapNextAreaUnlockVisbileAmount = 0;
    float zoneMapBossCloudMiddleColumnAreaWidthPercentage = 0;
    float zoneMapBossCloudSidesColumnAreaWidthPercentage = 0;
    float zoneMapBossCloudColumnAreaHeightPercentage = 0;

    // Island resources, upgrades and depots.
    /// No reminder to sail while one of these is on the island.
    std::vector<std::string> sailReminderBlockersObjectTypeIds;
    /// Superseded by islandTypeResourceNodeMapping.
    std::vector<std::string> resourceNodeMapping;
    std::vector<std::pair<IslandType, std::string>> islandTypeResourceNodeMapping;
    /// The object whose icon stands for the island's produce.
    std::vector<std::pair<IslandType, std::string>> islandTypeRawHarvestedResourceNodeMapping;
    std::vector<std::pair<IslandType, std::string>> islandTypeRawResourceNodeMapping;
    /// Gems for each whole minute skipped.
    int timeGemConvertion = 0;
    /// Exponent in the experience earned by upgrading equipment.
    float xpRewardPowerConst = 0;
    float xpRewardMultiplierConst = 0;
    /// Colours as text.
    std::vector<std::pair<RarityType, std::string>> rarityColor;
    FloatVector3 shipmentPosition;
    /// A raw resource to its switched-off twin.
    std::vector<std::pair<std::string, std::string>> disabledResourceMapping;
    int pirateLevelDepotButtonUnlock = 0;
    int pirateLevelDepotUnlock = 0;
    /// Red, green and blue from 0 to 1, like every colour held as a vector.
    FloatVector3 territoryColor;
    FloatVector3 territoryBorderColor;
    float territoryUnscaleFactor = 0;
    int depotIncreaseCrewSizeCost = 0;
    int depotMaxCrewSize = 0;

    // Crew, battles and ship upgrades.
    float crewTierSlideAnimationTime = 0;
    float crewTierUpAnimationTime = 0;
    float minSkirmishDistance = 0;
    float skirmishAutoEntranceTime = 0;
    FloatVector3 commonColor;
    FloatVector3 premiumColor;
    std::string softCurrencyRewardImage;
    std::string hardCurrencyRewardImage;
    /// World units to the distance that sailing tasks count.
    float sailDistanceScale = 0;
    /// Needs an entry for every skill type.
    std::vector<CrewSkillSettings> crewSkillSettings;
    int maxShipLevel = 0;
    float minZoneMoveDistanceUpdate = 0;
    int minShipLevelShowUpgradeStats = 0;
    /// Needs an entry for every statistic.
    std::vector<ShipStatSettings> shipUpgradeStatsSettings;
    float delayAfterShipUpgradeMessage = 0;
    float delayAfterShipUpgradeXp = 0;
    float delayBetweenUpgradeStats = 0;
    std::vector<EquipmentSetting> equipmentSettings;

    // Online switches and pacing.
    bool cloudSaveEnabled = false;
    bool forcedOnlineEnabled = false;
    int minShipLevelShowUpgradePanel = 0;
    float delayEnemyDestruction = 0;
    /// The zoom is remembered from this pirate level on.
    float islandCameraZoomPersistencePiratePower = 0;

    // The trade fleet.
    /// Pirate level to the number of order slots.
    std::vector<std::pair<int, int>> tradeFleetSlots;
    int tradeFleetCooldownTime = 0;
    int tradeFleetActiveTime = 0;
    float tradeFleetPirateLevelFactor = 0;
    int tradeFleetPirateLevelUnlock = 0;
    int tradeFleetNormalizationFactor = 0;
    std::string tradeFleetCanFillOrderUIColor;
    std::string tradeFleetCannotFillOrderUIColor;
    float orderFillAnimationDuration = 0;

    // Tribes.
    bool tribesInvasionOriginIslandConvertsIntoFort = false;
    bool tribesInvasionOriginIslandConversionSubstractsReputation = false;
    std::string tribesZoneAreaUnlock;
    /// Opens the black market too.
    int tribesPirateLevelUnlock = 0;
    int tribesMaxAmountSpawned = 0;
    /// A fraction.
    float tribesMaxPercentageOfIslandsInvaded = 0;
    int tribesSpawningDelay = 0;
    int tribesInvasionAttemptRefillTime = 0;
    int tribesMaxAttempts = 0;
    int tribesInvasionWinReputationPoints = 0;
    int tribesFortsWinReputationPoints = 0;
    int tribesInvasionOriginOffset = 0;
    /// A convoy picks its target among this many nearest islands.
    int tribesAmountIslandToSelectDestination = 0;
    /// Lost when an island falls.
    int tribesIslandInvadedReputationPoints = 0;

    // Reputation and the black market.
    int initialReputation = 0;
    int maxReputation = 0;
    int overTimeReputationLostMaxCap = 0;
    /// Lost once every overTimeReputationLostDelay while away, up to the cap.
    int overTimeReputationLost = 0;
    int overTimeReputationLostDelay = 0;
    std::string reputationRewardImage;
    int reputationPirateLevelUnlock = 0;
    int blackMarketRefreshTime = 0;

    // Sounds.
    std::string fightAudioId;
    std::string fillOrderDropAudioId;

    // Healing dead land.
    float landHealingFlyingAnimationLength = 0;
    float landHealerSpawnDelay = 4;
    float landHealerSpawnSpeedUpMultiplier = 0;
    int landHealerMaxAvailable = 0;
    /// The zone in which healers appear.
    std::string landHealingZone;

    // PvP.
    float pvpBattleDuration = 0;
    int pvpRewardMaxTicks = 0;
    int pvpBattleTokenGenerationDelay = 0;
    /// A new player starts with a full set.
    int pvpMaxBattleTokens = 0;
    int pvpBattleTokensCost = 0;
    int pvpRevengeTokensCost = 0;
    int pvpLeaderboardCount = 0;
    /// Pirate level to the number of opponents on offer.
    std::vector<std::pair<int, int>> pvpOpponentsPerPirateLevel;
    float pvpMatchmakeTargetWinRate = 0;
    float pvpOpponentWeaponsDifficultyMultiplier = 0;
    float pvpOpponentArmorsDifficultyMultiplier = 0;
    float pvpOpponentHpDifficultyMultiplier = 0;
    int pvpRerollBaseSCCost = 0;
    /// Added for each pirate level above pvpPirateLevelUnlock.
    int pvpRerollInflationSCCost = 0;
    int pvpPirateLevelUnlock = 0;
    int pvpEndOfMatchTimeout = 0;
    /// Any length goes when absent.
    std::optional<IntRange> pvpPlayerNameLength;

    // Icons, terms and reminders.
    std::vector<std::pair<std::string, std::string>> crewTierIconMapping;
    /// Days after leaving the game.
    std::vector<int> notificationReminderDayIntervals;
    std::vector<std::pair<std::string, std::string>> shipPartIconMapping;
    std::vector<std::pair<std::string, std::string>> shipPartImageMapping;
    /// Ship part type to the term of its name.
    std::vector<std::pair<std::string, std::string>> shipPartKeyMapping;

    // The mailbox and the starter pack.
    int mailboxMinLevel = 0;
    float mailboxStarterPackAnimationTime = 0;
    float mailboxStarterPackDeferedTime = 0;
    float starterPackDurationSeconds = 0;

    // Chat.
    int chatMaxAmountMessages = 0;
    std::string globalChatChannelId;
    std::string fleetChatChannelId;
    float chatSpammingTimeThreshold = 0;
    /// More than this within the threshold earns the penalty of silence.
    int chatSpammingMaxMessages = 0;
    float chatSpammingTimePenalty = 0;

    // Fleets and their invasions.
    IntRange fleetNameLength;
    IntRange fleetDescriptionLength;
    std::vector<std::string> fleetEmblemNames;
    int fleetMaxMemberSize = 0;
    /// Gold.
    int fleetCreateCost = 0;
    /// Gold.
    int fleetEditCost = 0;
    int fleetInvasionTicketGenerationDelay = 0;
    /// A new player starts with a full set.
    int fleetInvasionMaxTickets = 0;
    int fleetInvasionTicketsCost = 0;
    float fleetInvasionIntroAnimationDelay = 0;
    float fleetInvasionWaveAnimationDelay = 0;
    float fleetInvasionStartWaveDelay = 0;
    /// The share of a cleared wave's hit points that is scored again as a bonus.
    float fleetInvasionWaveBonus = 0;
    int fleetInvasionShowTop = 0;

    // The weights that make up a ship's strength.
    float shipStrengthHpFactor = 0;
    float shipStrengthDPSFactor = 0;
    float shipStrengthResistFactor = 0;
    float shipStrengthSpeedFactor = 0;
    float shipStrengthLifeStealFactor = 0;

    // Merging.
    /// Three of a kind merge, in place of pairs.
    bool mergeThreeEnabled = false;
    /// Of a second result, from pirate level mergeBonusMinLevel on.
    float mergeBonusChance = 0;
    int mergeBonusMinLevel = 0;

    // Figureheads, salvage and grid cells.
    std::vector<std::pair<EquipmentSpecialtyType, std::string>> figureheadTypeIconMapping;
    std::vector<std::pair<int, RarityType>> figureheadLevelRarityMapping;
    std::vector<std::pair<std::string, std::string>> salvageRewardIconMapping;
    float salvageSpawnDelay = 0;
    std::vector<CellOffsetData> tileTypeCellOffsetList;
    std::string itemTypeDefaultIconSprite;

    // Chest missions.
    std::vector<std::pair<MissionType, int>> chestMissionSlotUnlockLevelMapping;
    int chestMissionCooldownTime = 0;
    /// Missions between rare rewards.
    IntRange chestMissionRareRewardRange;
    /// The pirate level at which each tier starts.
    std::vector<int> chestMissionTierLevels;
    std::vector<std::string> chestMissionTierRareRewards;
    /// Gems.
    int chestMissionSkipCost = 0;

    // Defeat, rewards, camera shakes and quests.
    int amountOfRespawnsAvailableAfterDyingInZone = 0;
    float nextRewardRevealWaitSeconds = 0;
    std::vector<CameraShakeSettings> cameraShakeSettings;
    /// No chapter runs without it.
    bool isQuestsV2Enabled = false;

    /// The two rarity colours, always opaque.
    Color CommonColor() const;
    Color PremiumColor() const;

    JSON_RECORD(
        GameConfig, id, cameraInertiaDuration, isoCameraInitZoom, cameraZoomSpeed, isoCameraZoomRange,
        isoCameraStretchedZoomRange, isoCameraBoundaryCenter, isoCameraInitRot, isoGridSettings, cartCameraZoomRange,
        cartCameraStretchedZoomRange, cartCameraInitZoom, cartCameraPosOffset, cartCameraInitRot, cartGridSettings,
        cameraBoundaryRadius, initialLevel, initalShip, initialZoneLevel, minDistanceShipIsland,
        minIslandAutoEntranceDistance, islandAutoEntranceAngle, islandAutoEntranceTime, minShipTapCollectDistance,
        minShipAutoCollectDistance, autoCollectDelay, showJoystick, canDragJoystick, joystickRadius,
        joystickFingerRadius, joystickLimitsRatio, dialogSpamDelay, miniMapNavigators, miniMapScaleValue,
        miniMapCoverageRadius, minHarvestDistance, initialSC, initialHC, initialPlans, arenaSpawnPointId,
        initialWorldMapZoneId, visibleZonesOnWorldMap, worldMapPulseAnimationTick, worldMapUIScale,
        worldMapGroupZoneSpawnerShowtime, worldMapGroupZoneSpawnerTouchDistance, shipRespawnBaseSCCost,
        enableShipRespawnSCCostShipLevel, infiniteQuickTravelUntilLevel, quickTravelBaseSCCost,
        quickTravelInflationSCCost, startMissionStepId, updateMissionDialogTime, holdSelectElapseTime,
        holdSelectUnlockLevel, sailReminderDelayTime, sailReminderMinMaxLevelActive, orderHintMaxShowTime,
        minFishingDistance, unlockTradeAtTavernAtShipLevel, thiefSystemCooldown, sideMissionCooldown,
        timerSpeedUpGobalHC, banditsInZoneLevel, minBanditCountPerZone, banditSpawnGroupId, banditResetTime,
        dynamicTradeIds, dynamicTradeMinShipLevel, dynamicTradeCoolodown, islandDiscoveryMinLevel, maxCloudAmount,
        cloudTemplates, cloudAddPercHp, cloudMovementSpeed, cloudHPResetMaxDistance, cloudGridBorderOffset,
        enableCloudAtZone, HCtoSC, HCtoPlans, mercenarySCShipCollect, mercenaryHCShipCollect, mercenaryHCCollectCost,
        minCrackedShipTiles, enableCrackedShipTileShipLevel, crackedShipTileCooldown, shipIncreaseCrewSizeCost,
        shipMaxCrewSize, rescueEncounterGroupSpawners, rescueEncounterZoneEnable, rescueEncounterRefreshTime,
        pointInterestMinShipLevel, pointInterestMinMaxDistance, pointInterestMaxAvailable, pointInterestHUDDistance,
        fogSailCircleRadius, fogIslandCircleRadius, fogRedrawMinDistance, zoneInvisibleWallParticlesAmount,
        zoneAreaCloudParticlesAmount, zoneMapNextAreaUnlockVisbileAmount,
        zoneMapBossCloudMiddleColumnAreaWidthPercentage, zoneMapBossCloudSidesColumnAreaWidthPercentage,
        zoneMapBossCloudColumnAreaHeightPercentage, sailReminderBlockersObjectTypeIds, resourceNodeMapping,
        islandTypeResourceNodeMapping, islandTypeRawHarvestedResourceNodeMapping, islandTypeRawResourceNodeMapping,
        timeGemConvertion, xpRewardPowerConst, xpRewardMultiplierConst, rarityColor, shipmentPosition,
        disabledResourceMapping, pirateLevelDepotButtonUnlock, pirateLevelDepotUnlock, territoryColor,
        territoryBorderColor, territoryUnscaleFactor, depotIncreaseCrewSizeCost, depotMaxCrewSize,
        crewTierSlideAnimationTime, crewTierUpAnimationTime, minSkirmishDistance, skirmishAutoEntranceTime, commonColor,
        premiumColor, softCurrencyRewardImage, hardCurrencyRewardImage, sailDistanceScale, crewSkillSettings,
        maxShipLevel, minZoneMoveDistanceUpdate, minShipLevelShowUpgradeStats, shipUpgradeStatsSettings,
        delayAfterShipUpgradeMessage, delayAfterShipUpgradeXp, delayBetweenUpgradeStats, equipmentSettings,
        cloudSaveEnabled, forcedOnlineEnabled, minShipLevelShowUpgradePanel, delayEnemyDestruction,
        islandCameraZoomPersistencePiratePower, tradeFleetSlots, tradeFleetCooldownTime, tradeFleetActiveTime,
        tradeFleetPirateLevelFactor, tradeFleetPirateLevelUnlock, tradeFleetNormalizationFactor,
        tradeFleetCanFillOrderUIColor, tradeFleetCannotFillOrderUIColor, orderFillAnimationDuration,
        tribesInvasionOriginIslandConvertsIntoFort, tribesInvasionOriginIslandConversionSubstractsReputation,
        tribesZoneAreaUnlock, tribesPirateLevelUnlock, tribesMaxAmountSpawned, tribesMaxPercentageOfIslandsInvaded,
        tribesSpawningDelay, tribesInvasionAttemptRefillTime, tribesMaxAttempts, tribesInvasionWinReputationPoints,
        tribesFortsWinReputationPoints, tribesInvasionOriginOffset, tribesAmountIslandToSelectDestination,
        tribesIslandInvadedReputationPoints, initialReputation, maxReputation, overTimeReputationLostMaxCap,
        overTimeReputationLost, overTimeReputationLostDelay, reputationRewardImage, reputationPirateLevelUnlock,
        blackMarketRefreshTime, fightAudioId, fillOrderDropAudioId, landHealingFlyingAnimationLength,
        landHealerSpawnDelay, landHealerSpawnSpeedUpMultiplier, landHealerMaxAvailable, landHealingZone,
        pvpBattleDuration, pvpRewardMaxTicks, pvpBattleTokenGenerationDelay, pvpMaxBattleTokens, pvpBattleTokensCost,
        pvpRevengeTokensCost, pvpLeaderboardCount, pvpOpponentsPerPirateLevel, pvpMatchmakeTargetWinRate,
        pvpOpponentWeaponsDifficultyMultiplier, pvpOpponentArmorsDifficultyMultiplier,
        pvpOpponentHpDifficultyMultiplier, pvpRerollBaseSCCost, pvpRerollInflationSCCost, pvpPirateLevelUnlock,
        pvpEndOfMatchTimeout, pvpPlayerNameLength, crewTierIconMapping, notificationReminderDayIntervals,
        shipPartIconMapping, shipPartImageMapping, shipPartKeyMapping, mailboxMinLevel, mailboxStarterPackAnimationTime,
        mailboxStarterPackDeferedTime, starterPackDurationSeconds, chatMaxAmountMessages, globalChatChannelId,
        fleetChatChannelId, chatSpammingTimeThreshold, chatSpammingMaxMessages, chatSpammingTimePenalty,
        fleetNameLength, fleetDescriptionLength, fleetEmblemNames, fleetMaxMemberSize, fleetCreateCost, fleetEditCost,
        fleetInvasionTicketGenerationDelay, fleetInvasionMaxTickets, fleetInvasionTicketsCost,
        fleetInvasionIntroAnimationDelay, fleetInvasionWaveAnimationDelay, fleetInvasionStartWaveDelay,
        fleetInvasionWaveBonus, fleetInvasionShowTop, shipStrengthHpFactor, shipStrengthDPSFactor,
        shipStrengthResistFactor, shipStrengthSpeedFactor, shipStrengthLifeStealFactor, mergeThreeEnabled,
        mergeBonusChance, mergeBonusMinLevel, figureheadTypeIconMapping, figureheadLevelRarityMapping,
        salvageRewardIconMapping, salvageSpawnDelay, tileTypeCellOffsetList, itemTypeDefaultIconSprite,
        chestMissionSlotUnlockLevelMapping, chestMissionCooldownTime, chestMissionRareRewardRange,
        chestMissionTierLevels, chestMissionTierRareRewards, chestMissionSkipCost,
        amountOfRespawnsAvailableAfterDyingInZone, nextRewardRevealWaitSeconds, cameraShakeSettings, isQuestsV2Enabled);
};

}  // namespace brinehold
