#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/base/events/IEventListener.h"
#include "data/records/enums/EquipmentSpecialtyType.h"
#include "data/records/enums/EquipmentType.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class GenericValidator;
class RuntimePlayerDataService;
struct RuntimeTaskData;
struct TaskData;

/// Builds the validators of tasks that check the player's state (levels, areas, clouds, items, equipment) or that
/// count in a way of their own (distinct containers, inventory gains).
namespace ValidatorFactory {

struct Base {
    std::string chapterId;
    Ref<TaskData> taskData;
    Ref<RuntimeTaskData> runtimeTaskData;
    std::string listenedEvent;
};

Ref<GenericValidator> ReachPirateLevelValidator(const Base& base);
Ref<GenericValidator> ReachShipLevelValidator(const Base& base);
Ref<GenericValidator> ReachShipPartLevelValidator(const Base& base);
Ref<GenericValidator> UnlockedZoneAreaValidator(const Base& base);
Ref<GenericValidator> UnlockedIslandCloudValidator(const Base& base);
Ref<GenericValidator> OpenLootContainerValidator(const Base& base);
Ref<GenericValidator> HaveItemValidator(const Base& base);
Ref<GenericValidator> HaveEquippedValidator(const Base& base);
Ref<GenericValidator> HaveEquippedByTypeValidator(const Base& base, std::optional<EquipmentType> type,
                                                  std::optional<EquipmentSpecialtyType> specialty);
Ref<GenericValidator> HaveEquippedFigureheadValidator(const Base& base);
Ref<GenericValidator> HaveEquippedFigureheadByTypeValidator(const Base& base, EquipmentSpecialtyType specialty);
Ref<GenericValidator> InventoryItemPickupValidator(const Base& base);

/// The history of the inventory's quantity of one item type, oldest first.
class InventoryItemTracker : public IEventListener<std::string> {
public:
    explicit InventoryItemTracker(std::string itemType);
    ~InventoryItemTracker() override;

    void Receive(const std::string& eventId, const std::string& value) override;
    int CurrentQuantity() const;
    /// The last change; while only the first quantity is known, that quantity.
    int LatestDifference() const;
    void Stop();

    std::string trackedItemType;
    std::vector<int> trackedItemAmounts;

private:
    int Quantity() const;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
};

}  // namespace ValidatorFactory

}  // namespace brinehold
