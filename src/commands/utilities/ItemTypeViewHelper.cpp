/*
 * Turns a grid object into a count of its item type, books that count in the inventory, tells the
 * tasks about it and shows a floating "+N" with an icon and an effect. The public calls that take
 * an object id go through `TryAdd`, which looks up the object and its item type and gives up
 * before anything has changed if either is not found. From there on, all paths meet in the longer
 * `AddItemToInventory`. Only the animation can be put off; the count and the task events are dealt
 * with before that call returns.
 */
#include "commands/utilities/ItemTypeViewHelper.h"

#include <algorithm>
#include <cstdint>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/economy/ItemTypeData.h"
#include "data/records/island/GridObjectData.h"
#include "data/runtime/InventoryService.h"
#include "data/runtime/TaskEvents.h"
#include "entities/factory/EntityFactory.h"
#include "entities/factory/FactoryGUI.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"

namespace brinehold {

namespace {

// With three objects per merge, four objects of level 2 without storage give 9 * 4 = 36, and with
// a storage of 50 they give 200. At level 0 the storage is ignored and each object counts as 1.
int ItemsIn(const GridObjectData& object, int objectCount, bool useContainerStorageAsAmount) {
    if (useContainerStorageAsAmount) {
        // The object count plays no part here, and a negative storage gives 0.
        return std::max(object.containerStorage, 0);
    }
    const bool isContainer = object.level >= 1 && object.containerStorage >= 1;
    // Held in 64 bits so that the product below cannot overflow before it is cut to the range of
    // an int.
    const std::int64_t worth = isContainer ? object.containerStorage : GameUtils::LevelToOrderValue(object.level);
    return Numbers::SaturateToInt(worth * objectCount);
}

}  // namespace

bool ItemTypeViewHelper::TryAddItemToInventory(const std::string& objectId, Vector3 executePos, float delay,
                                               bool useContainerStorageAsAmount) {
    return TryAdd(objectId, 1, executePos, delay, useContainerStorageAsAmount);
}

bool ItemTypeViewHelper::TryAddItemToInventory(const std::string& objectId, int amount, Vector3 executePos,
                                               float delay) {
    return TryAdd(objectId, amount, executePos, delay, /*useContainerStorageAsAmount=*/false);
}

bool ItemTypeViewHelper::TryAdd(const std::string& objectId, int amount, Vector3 executePos, float delay,
                                bool useContainerStorageAsAmount) {
    const Ref<GridObjectData> object = dataProviderSystem->GetGridObjectData(objectId);
    if (!object) {
        ErrorReporting::RecordException("GridObjectDataNullException",
                                        "Object id " + objectId + " GridObjectData is missing.");
        return false;
    }
    Ref<ItemTypeData> itemType;
    if (!dataProviderSystem->IsInventoryItemType(object->typeId, itemType)) {
        return false;
    }
    // From here on the result is true, even if the amount works out as 0.
    AddItemToInventory(object, amount, executePos, itemType, delay, useContainerStorageAsAmount);
    return true;
}

void ItemTypeViewHelper::AddItemToInventory(const Ref<GridObjectData>& gridObjectData, Vector3 executePos,
                                            const Ref<ItemTypeData>& itemTypeData, float delay,
                                            bool useContainerStorageAsAmount) {
    AddItemToInventory(gridObjectData, 1, executePos, itemTypeData, delay, useContainerStorageAsAmount);
}

void ItemTypeViewHelper::AddItemToInventory(const Ref<GridObjectData>& gridObjectData, int objectIdAmount,
                                            Vector3 executePos, const Ref<ItemTypeData>& itemTypeData, float delay,
                                            bool useContainerStorageAsAmount) {
    const int amount = ItemsIn(*gridObjectData, objectIdAmount, useContainerStorageAsAmount);
    inventoryService->AddItem(gridObjectData->typeId, amount);
    // Comes after the inventory call, because one of the events is about what the inventory holds.
    UpdateQuests(gridObjectData);

    // Captures copies, since the call may run long after the arguments are gone. The amount shown
    // is the one booked above.
    const auto animate = [this, itemTypeData, executePos, amount] {
        AnimateInventoryItem(itemTypeData, executePos, amount);
    };
    if (delay > 0) {
        // The delay runs in engine time, and the end of this helper cancels the animation but not
        // the gain.
        GameUtils::DelayedCall(this, delay, animate);
    } else {
        animate();
    }
}

// Sends one event for the object id and two for its type. The amount is not passed on, so adding
// ten objects in one call sends the same three events as adding one.
void ItemTypeViewHelper::UpdateQuests(const Ref<GridObjectData>& gridObjectData) {
    TaskEvents::Dispatch(TaskType::CollectFromGridObject, gridObjectData->objectId);
    TaskEvents::Dispatch(TaskType::CollectFromGridType, gridObjectData->typeId);
    TaskEvents::Dispatch(TaskType::HaveInInventoryType, gridObjectData->typeId);
}

// Needs an item type that is not null, because its effect is read directly.
void ItemTypeViewHelper::AnimateInventoryItem(const Ref<ItemTypeData>& itemTypeData, Vector3 executePos, int amount) {
    factoryGUI->DisplayFloatingTextWorldPos(Format("+{0}", amount), executePos,
                                            Constants::DB_KEY_FLOATING_TEXT_WITH_ICON_VFX, GetIconSprite(itemTypeData));
    entityFactory->CreateVFX(itemTypeData->inventoryVFX, executePos);
}

Ref<Sprite> ItemTypeViewHelper::GetIconSprite(const Ref<ItemTypeData>& itemTypeData) {
    // A null item type is treated like one with an empty icon name: no lookup is tried, and the
    // report and the default icon follow.
    const std::string iconAsset = itemTypeData ? itemTypeData->iconAsset : "";
    if (const Ref<Sprite> icon = iconAsset.empty() ? nullptr : spriteAtlasService->GetSprite(iconAsset)) {
        return icon;
    }
    ErrorReporting::RecordException("Inventory exception",
                                    "Tried to get an item sprite with an invalid type(" + iconAsset + ")");
    return spriteAtlasService->GetSprite(dataProviderSystem->GetGameConfig()->itemTypeDefaultIconSprite);
}

Ref<Sprite> ItemTypeViewHelper::GetIconSprite(const std::string& type) {
    return GetIconSprite(dataProviderSystem->GetItemTypeDataByItemType(type));
}

}  // namespace brinehold
