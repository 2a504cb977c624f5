#pragma once

#include <string>

#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class EntityFactory;
class FactoryGUI;
class InventoryService;
class SpriteAtlasService;
struct GridObjectData;
struct ItemTypeData;
struct Sprite;

/// Puts objects of the types that are kept as a count into the inventory, and shows the gain.
///
/// An object is worth the order value of its tier; above tier 0 one with a `containerStorage` is worth that instead.
/// A delay holds back only the animation.
class ItemTypeViewHelper : public virtual LifetimeOwner {
public:
    /// Both are false for an object that belongs on a grid, and for an unknown one, which is reported.
    bool TryAddItemToInventory(const std::string& objectId, Vector3 executePos, float delay = 0,
                               bool useContainerStorageAsAmount = false);
    bool TryAddItemToInventory(const std::string& objectId, int amount, Vector3 executePos, float delay = 0);

    void AddItemToInventory(const Ref<GridObjectData>& gridObjectData, Vector3 executePos,
                            const Ref<ItemTypeData>& itemTypeData, float delay = 0,
                            bool useContainerStorageAsAmount = false);
    /// With `useContainerStorageAsAmount` the gain is the storage alone, whatever the tier and the amount.
    void AddItemToInventory(const Ref<GridObjectData>& gridObjectData, int objectIdAmount, Vector3 executePos,
                            const Ref<ItemTypeData>& itemTypeData, float delay = 0,
                            bool useContainerStorageAsAmount = false);

    void UpdateQuests(const Ref<GridObjectData>& gridObjectData);
    void AnimateInventoryItem(const Ref<ItemTypeData>& itemTypeData, Vector3 executePos, int amount);

    /// A type without an icon is reported and gets the default one.
    Ref<Sprite> GetIconSprite(const Ref<ItemTypeData>& itemTypeData);
    Ref<Sprite> GetIconSprite(const std::string& type);

private:
    bool TryAdd(const std::string& objectId, int amount, Vector3 executePos, float delay,
                bool useContainerStorageAsAmount);

    Injected<DataProviderSystem> dataProviderSystem;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<InventoryService> inventoryService;
    Injected<FactoryGUI> factoryGUI;
    Injected<EntityFactory> entityFactory;
};

}  // namespace brinehold
