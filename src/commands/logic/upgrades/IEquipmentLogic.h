#pragma once

#include <cstdint>

#include "platform/core/EnumNames.h"
#include "platform/core/Ref.h"

namespace brinehold {

class GameEntity;
struct EquipmentData;

NAMED_ENUM(EquipmentUpgradeState, Filling = 0, Upgradable = 1, Upgrading = 2, Complete = 3);

struct EquipmentInfo {
    std::uint64_t EquipmentId = 0;
    int Level = 0;
    float UpgradeFilledPercentage = 0;
    int UpgradeScCost = 0;
    int UpgradeHcCost = 0;
    Ref<brinehold::EquipmentData> EquipmentData;
};

class IEquipmentDataProvider {
public:
    virtual ~IEquipmentDataProvider() = default;

    virtual EquipmentInfo GetEquipmentInfo(std::uint64_t equipmentId) = 0;
};

/// The game logic has no rules for equipment, which is upgraded by its order list and the commands that this runs.
class IEquipmentLogic : public IEquipmentDataProvider {
public:
    virtual void Upgrade(const Ref<GameEntity>& equipmentEntity, bool useHc) = 0;
    virtual void ConfirmUpgrade(const Ref<GameEntity>& equipmentEntity, bool useHc) = 0;
};

}  // namespace brinehold
