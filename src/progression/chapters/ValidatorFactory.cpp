/*
 * Assembles GenericValidator objects from a Base and small lambdas that decide when a task is done
 * and what its progress reads. Start passes on the base data; StateCheck adds a completion test
 * that also runs at creation, for tasks the player may already have fulfilled. The lambdas look up
 * ship, grid and inventory when they run, so they see the present state and not that of the build.
 * Two builders keep memory between events, a set of container ids and an InventoryItemTracker,
 * which their handlers hold by shared reference.
 */
#include "progression/chapters/ValidatorFactory.h"

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>

#include "app/base/constants/EventIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/equipment/FigureheadData.h"
#include "data/records/island/CloudData.h"
#include "data/records/progression/TaskData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipComponentData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/save/RuntimeShipEquipmentData.h"
#include "data/records/save/RuntimeTaskData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/Contexts.h"
#include "entities/components/GridComponents.h"
#include "island/grid/GridService.h"
#include "platform/core/Lists.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "progression/chapters/GenericValidator.h"

namespace brinehold::ValidatorFactory {

namespace {

using Builder = GenericValidator::Builder;

Builder Start(const Base& base) {
    Builder builder;
    builder.WithBaseData(base.chapterId, base.taskData, base.runtimeTaskData, base.listenedEvent);
    return builder;
}

/// Tested at creation and at once reported, as every check of the player's state is.
Builder StateCheck(const Base& base, GenericValidator::CompletionHandler completion) {
    Builder builder = Start(base);
    builder.WithCompletionHandler(std::move(completion)).TestedAtCreation().WithStatusCheckOnInit();
    return builder;
}

Ref<RuntimeProgressionData> Progression() {
    return Injected<RuntimeProgressionDataService>()->GetRuntimeProgressionData();
}

/// A level's clouds exist only while it is loaded; the premium land comes with the camp.
bool IsLevelLoaded(const std::string& levelId) {
    const std::string loaded = Injected<GridService>()->activeMap();
    return loaded == levelId || (levelId == Constants::PREMIUM_LAND_LEVEL_ID && loaded == Constants::CAMP_LEVEL_ID);
}

// Counts entities and not distinct ids, so two fitted pieces with the same id add 2. An empty
// target admits any id, and an unset type or specialty sets no condition.
int CountEquipped(const TaskData& task, std::optional<EquipmentType> type,
                  std::optional<EquipmentSpecialtyType> specialty) {
    int count = 0;
    for (const Ref<GameEntity>& entity : Injected<GridService>()->GetAllEquippedEquipment()) {
        if (!task.target.empty() && entity->objectId() != task.target) {
            continue;
        }
        const Ref<EquipmentData> data = Injected<DataProviderSystem>()->GetEquipmentData(entity->objectId());
        // Missing data excludes a piece when a filter has to read it; with neither filter set the
        // piece still counts. The next test can therefore read data without a null check.
        if ((type || specialty) && !data) {
            continue;
        }
        if ((type && data->type != *type) || (specialty && data->specialty != *specialty)) {
            continue;
        }
        ++count;
    }
    return count;
}

/// A level to reach is counted as the level that the screen shows, and not as the level-ups since the task opened:
/// at level 1 of 2 it reads 1 / 2, and once done 2 / 2.
Ref<GenericValidator> ReachLevel(const Base& base, int (*current)()) {
    // A null value means that no level came with the call, so it is read from the progression
    // record.
    const auto level = [current](const Variant& value) { return value.IsNull() ? current() : value.ToInt(); };
    if (base.runtimeTaskData) {
        // The saved progress is raised before the build, so the record holds the present level by
        // the first test. The max keeps a higher saved value: saved 3 with level 2 stays 3.
        base.runtimeTaskData->currentProgress =
            std::max(base.runtimeTaskData->currentProgress, static_cast<float>(current()));
    }
    return StateCheck(base, [level](const TaskData& task, const RuntimeTaskData&,
                                    const Variant& value) { return level(value) >= task.amount; })
        .WithProgressHandler([level](const TaskData&, const RuntimeTaskData& record, const Variant& value) {
            // The level replaces the progress and is not added to it: with 1 saved, an event
            // carrying 3 gives 3. A lower level leaves the progress as it was.
            return std::max(record.currentProgress, static_cast<float>(level(value)));
        })
        .WithSingleEventOnCompletion()
        .Build();
}

}  // namespace

// ReachLevel takes a plain function pointer, which a lambda converts to as long as it captures
// nothing.
Ref<GenericValidator> ReachPirateLevelValidator(const Base& base) {
    return ReachLevel(base, [] { return Progression()->pirateLevel; });
}

Ref<GenericValidator> ReachShipLevelValidator(const Base& base) {
    return ReachLevel(base, [] { return Progression()->shipLevel; });
}

Ref<GenericValidator> ReachShipPartLevelValidator(const Base& base) {
    return StateCheck(base,
                      [](const TaskData& task, const RuntimeTaskData&, const Variant&) {
                          // An unknown part name throws before the ship is asked, so a wrong
                          // target in the task data is not mistaken for a part at level 0.
                          if (task.target != "back" && task.target != "bowsprit" && task.target != "sails") {
                              throw std::out_of_range("Unrecognized ship part (target: " + task.target + ")");
                          }
                          const auto ship = Injected<RuntimeShipDataService>()->GetRuntimeShipData();
                          const Ref<RuntimeShipComponentData> part = ship->ShipComponentForType(task.target);
                          // The level is stored as text. A missing part or text that is no number
                          // counts as 0, so an amount of 1 is not reached.
                          const int level = part ? Numbers::TryParseInt(part->level).value_or(0) : 0;
                          return level >= task.amount;
                      })
        .WithSingleEventOnCompletion()
        .Build();
}

Ref<GenericValidator> UnlockedZoneAreaValidator(const Base& base) {
    return StateCheck(base,
                      [](const TaskData& task, const RuntimeTaskData&, const Variant&) {
                          const auto parts = Strings::Split(task.target, ',');
                          if (parts.size() < 2) {
                              return false;
                          }
                          const auto& unlocked = Progression()->zoneAreasUnlocked;
                          // contains goes first because at must not be asked for a zone that has
                          // no entry yet.
                          return unlocked.contains(parts.at(0)) &&
                                 Lists::Contains(unlocked.at(parts.at(0)), parts.at(1));
                      })
        .WithSingleEventOnCompletion()
        .Build();
}

Ref<GenericValidator> UnlockedIslandCloudValidator(const Base& base) {
    // The target is the cloud's group and level, joined by a comma. While that level is not loaded none of its clouds
    // exist, which proves nothing, so the test waits until the level is loaded again.
    return StateCheck(base,
                      [](const TaskData& task, const RuntimeTaskData&, const Variant&) {
                          const auto parts = Strings::Split(task.target, ',');
                          if (parts.size() < 2 || !IsLevelLoaded(parts.at(1))) {
                              return false;
                          }
                          constexpr Matcher Clouds = GameMatcher::AllOf(GameMatcher::Grid, GameMatcher::Cloud);
                          for (const Ref<GameEntity>& cloud : Contexts::sharedInstance().game.GetEntities(Clouds)) {
                              const Ref<CloudData>& data = cloud->cloud().data;
                              // The joined text is compared with the whole target, so group "g1"
                              // on level "camp" needs exactly "g1,camp". One such cloud left on
                              // the map keeps the task open.
                              if (data && data->groupTag + "," + data->levelId == task.target) {
                                  return false;
                              }
                          }
                          return true;
                      })
        .WithSingleEventOnCompletion()
        .WithRecheckOn(Constants::EVENT_AFTER_LOAD_LEVEL)
        .Build();
}

Ref<GenericValidator> OpenLootContainerValidator(const Base& base) {
    // Shared ownership lets copies of the handler use one set, which lives as long as they do.
    auto opened = std::make_shared<std::set<std::uint64_t>>();
    return Start(base)
        .WithProgressHandler([opened](const TaskData&, const RuntimeTaskData& record, const Variant& value) {
            // insert reports whether the id is new, so containers 7, 7 and 9 raise the progress by
            // 2 and opening one again adds nothing.
            return opened->insert(value.ToUInt64()).second ? record.currentProgress + 1 : record.currentProgress;
        })
        .Build();
}

Ref<GenericValidator> HaveItemValidator(const Base& base) {
    // Decided once at the build: a target known as a grid object is counted on the map, another
    // one is looked up in the inventory.
    const bool isObject = static_cast<bool>(Injected<DataProviderSystem>()->GetGridObjectData(base.taskData->target));
    const auto held = [isObject](const TaskData& task) {
        if (isObject) {
            constexpr Matcher Items = GameMatcher::AllOf(GameMatcher::Grid, GameMatcher::Draggable);
            return static_cast<int>(Lists::Count(Contexts::sharedInstance().game.GetEntities(Items),
                                                 [&](const auto& item) { return item->objectId() == task.target; }));
        }
        const auto& inventory =
            Injected<RuntimePlayerDataService>()->GetRuntimePlayerData()->inventoryItemQuantitiesByItemType;
        return inventory.contains(task.target) ? inventory.at(task.target) : 0;
    };
    return StateCheck(base, [held](const TaskData& task, const RuntimeTaskData&,
                                   const Variant&) { return held(task) >= task.amount; })
        .WithProgressHandler([held](const TaskData& task, const RuntimeTaskData&, const Variant&) {
            // The progress is what is held now, so it can fall: after 5 items, spending 2 makes it
            // 3.
            return static_cast<float>(held(task));
        })
        .Build();
}

Ref<GenericValidator> HaveEquippedValidator(const Base& base) {
    return HaveEquippedByTypeValidator(base, std::nullopt, std::nullopt);
}

Ref<GenericValidator> HaveEquippedByTypeValidator(const Base& base, std::optional<EquipmentType> type,
                                                  std::optional<EquipmentSpecialtyType> specialty) {
    return StateCheck(base,
                      [type, specialty](const TaskData& task, const RuntimeTaskData&, const Variant&) {
                          // The grid is tested first, so nothing is counted before it exists and
                          // the test answers false.
                          return Injected<GridService>()->grid && CountEquipped(task, type, specialty) >= task.amount;
                      })
        .Build();
}

namespace {

Ref<GenericValidator> FigureheadValidator(const Base& base, std::optional<EquipmentSpecialtyType> specialty) {
    // One figurehead at most is fitted, so a task counts it once when it matches.
    return StateCheck(base,
                      [specialty](const TaskData& task, const RuntimeTaskData&, const Variant&) {
                          const auto ship = Injected<RuntimeShipDataService>()->GetRuntimeShipData();
                          const Ref<RuntimeShipEquipmentData> fitted = ship->ActiveFigurehead;
                          // With no figurehead fitted the test ends before Id is read. An empty
                          // target accepts whichever one is fitted.
                          if (!fitted || (!task.target.empty() && fitted->Id != task.target)) {
                              return false;
                          }
                          if (specialty) {
                              const auto data = Injected<DataProviderSystem>()->GetFigureheadData(fitted->Id);
                              if (!data || data->specialty != *specialty) {
                                  return false;
                              }
                          }
                          // A match is worth 1, so an amount of 1 passes and an amount of 2 does
                          // not.
                          return 1 >= task.amount;
                      })
        .Build();
}

}  // namespace

Ref<GenericValidator> HaveEquippedFigureheadValidator(const Base& base) {
    return FigureheadValidator(base, std::nullopt);
}

Ref<GenericValidator> HaveEquippedFigureheadByTypeValidator(const Base& base, EquipmentSpecialtyType specialty) {
    return FigureheadValidator(base, specialty);
}

Ref<GenericValidator> InventoryItemPickupValidator(const Base& base) {
    // The tracker records a first quantity and subscribes as it is made, so its history has an
    // entry when the first test runs. Both handlers share this one tracker.
    auto tracker = MakeRef<InventoryItemTracker>(base.taskData->target);
    return StateCheck(base,
                      [tracker](const TaskData& task, const RuntimeTaskData& record, const Variant&) {
                          // Progress alone is not enough: the latest recorded quantity must not be
                          // 0 either. Once both hold, the tracker has no more use and stops
                          // listening.
                          const bool done = tracker->CurrentQuantity() != 0 &&
                                            record.currentProgress >= static_cast<float>(task.amount);
                          if (done) {
                              tracker->Stop();
                          }
                          return done;
                      })
        .WithProgressHandler([tracker](const TaskData&, const RuntimeTaskData& record, const Variant&) {
            const int difference = tracker->LatestDifference();
            // A loss leaves the progress untouched: quantities 4 then 7 add 3, and 7 then 5 add
            // nothing. Spending items therefore does not undo earlier gains.
            if (tracker->CurrentQuantity() == 0 || difference <= 0) {
                return record.currentProgress;
            }
            return record.currentProgress + static_cast<float>(difference);
        })
        .Build();
}

InventoryItemTracker::InventoryItemTracker(std::string itemType) : trackedItemType(std::move(itemType)) {
    // The first entry is made before subscribing, because CurrentQuantity calls back() on the
    // history and that is undefined for an empty vector.
    trackedItemAmounts.push_back(Quantity());
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_ON_INVENTORY_UPDATE);
}

InventoryItemTracker::~InventoryItemTracker() {
    Stop();
}

void InventoryItemTracker::Receive(const std::string& /*eventId*/, const std::string& value) {
    // The event's value names the item type that changed; entries made for other types would
    // distort the differences.
    if (value == trackedItemType) {
        trackedItemAmounts.push_back(Quantity());
    }
}

int InventoryItemTracker::CurrentQuantity() const {
    return trackedItemAmounts.back();
}

int InventoryItemTracker::LatestDifference() const {
    const std::size_t count = trackedItemAmounts.size();
    // With one entry, count - 2 would wrap round as size_t is unsigned, so that case is handled
    // apart. A history of 4, 7, 5 gives -2.
    return count == 1 ? trackedItemAmounts.back() : trackedItemAmounts.back() - trackedItemAmounts.at(count - 2);
}

void InventoryItemTracker::Stop() {
    EventDispatcherService<std::string>::Unsubscribe(this);
}

int InventoryItemTracker::Quantity() const {
    const auto& inventory = runtimePlayerDataService->GetRuntimePlayerData()->inventoryItemQuantitiesByItemType;
    return inventory.contains(trackedItemType) ? inventory.at(trackedItemType) : 0;
}

}  // namespace brinehold::ValidatorFactory
