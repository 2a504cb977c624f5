#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// Everything that a task can count. Gameplay announces each as the event "event_" followed by the member's name.
/// The members from Merge on remain only so that old tables and saves still load.
NAMED_ENUM(TaskType, Harvest = 0, MergeType = 1, MergeObject = 2, Visit = 3, Claim = 4, SailDistance = 5,
           LootObject = 6, LootType = 7, DestroyInZoneObject = 8, DestroyInZoneType = 9,
           DestroyInZoneRetainHpAboveConditionObject = 10, DestroyInZoneRetainHpAboveConditionType = 11,
           CollectInZoneObject = 12, CollectInZoneType = 13, CompleteOrderObject = 14, CompleteOrderType = 15,
           CompleteEquipmentOrderType = 16, CompleteEquipmentOrderObject = 17, HireCrew = 18, OpenPanel = 19,
           OpenContextUI = 20, OpenContextUIObject = 21, OpenContextUIType = 22, DefeatFort = 23, DefeatFortImpact = 24,
           DefeatFortPierce = 25, DefeatFortBlast = 26, DefeatSkirmish = 27, DefeatStronghold = 28,
           OpenZoneCloudPatch = 29, SellObject = 30, SellType = 31, GainGold = 32, GainGems = 33, GainPlans = 34,
           SpendGold = 35, SpendGems = 36, SpendPlans = 37, SpendGoldInShop = 38, SpendGemsInShop = 39,
           PurchaseObject = 40, SpawnObject = 41, SpawnType = 42, OpenIslandCloudPatch = 43, GainXp = 44,
           GainXpFromZoneBattles = 45, DoDamageWithPierce = 46, DoDamageWithBlast = 47, DoDamageWithImpact = 48,
           DoPvpDamage = 49, DoPvpDamageWithPierce = 50, DoPvpDamageWithBlast = 51, DoPvpDamageWithImpact = 52,
           ResistDamageWithPierce = 53, ResistDamageWithBlast = 54, ResistDamageWithImpact = 55, CompleteQuest = 56,
           DestroyShipsAny = 57, DestroyShipsImpact = 58, DestroyShipsPierce = 59, DestroyShipsBlast = 60,
           DestroyShipsPvP = 61, CreateObject = 62, CreateType = 63, CollectFromGridObject = 64,
           CollectFromGridType = 65, WinFort = 66, WinSkirmish = 67, DefeatZoneBoss = 68, VisitIsland = 69,
           VisitIslandInZone = 70, JoinClan = 71, ParticipateInvasion = 72, ParticipatePierceInvasion = 73,
           ParticipateBlastInvasion = 74, ParticipateImpactInvasion = 75, CatchFish = 76, VisitSunkenShip = 77,
           BuyFromStoreObject = 78, DestroyZoneShips = 79, DestroyZoneFleeShips = 80, DestroyZoneFighterShips = 81,
           ActivateBombObject = 82, HealLand = 83, ReachShipLevel = 84, ReachShipPartLevel = 85, ReachPL = 86,
           HaveUnlockZoneArea = 87, HaveUnlockFogArea = 88, OpenObject = 89, OpenChestObject = 90, OpenCrateObject = 91,
           HaveObject = 92, HaveInInventoryType = 93, HaveEquipped = 94, HaveEquippedPierceEquipment = 95,
           HaveEquippedBlastEquipment = 96, HaveEquippedImpactEquipment = 97, HaveEquippedWeapon = 98,
           HaveEquippedPierceWeapon = 99, HaveEquippedBlastWeapon = 100, HaveEquippedImpactWeapon = 101,
           HaveEquippedArmor = 102, HaveEquippedPierceArmor = 103, HaveEquippedBlastArmor = 104,
           HaveEquippedImpactArmor = 105, HaveEquippedFigurehead = 106, HaveEquippedPierceFigurehead = 107,
           HaveEquippedBlastFigurehead = 108, HaveEquippedImpactFigurehead = 109, Merge = 110, Loot = 111,
           DestroyInZone = 112, DestroyZoneObject = 113, DestroyInZoneWithHpHigherThan = 114,
           DestroyZoneObjectWithHpHigherThan = 115, Collect = 116, CollectObject = 117, CompleteOrder = 118,
           CompleteObjectOrder = 119, CompleteEquipmentOrder = 120, CompleteEquipmentObjectOrder = 121,
           OpenObjectContextUI = 122, Sell = 123, SpawnOnGrid = 124, GainXpFromBattles = 125);

}  // namespace brinehold
