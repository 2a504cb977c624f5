#pragma once

#include "commands/logic/upgrades/IEquipmentLogic.h"

namespace brinehold {

/// Changes nothing and knows nothing, as its interface explains.
class EquipmentLogic : public IEquipmentLogic {
public:
    void Upgrade(const Ref<GameEntity>& /*equipmentEntity*/, bool /*useHc*/) override {}
    void ConfirmUpgrade(const Ref<GameEntity>& /*equipmentEntity*/, bool /*useHc*/) override {}
    EquipmentInfo GetEquipmentInfo(std::uint64_t /*equipmentId*/) override { return {}; }
};

}  // namespace brinehold
