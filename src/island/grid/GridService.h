#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace brinehold {

class GameEntity;

/// The grid of the loaded level: its cells and what stands on them.
// TODO(island): everything. The command system's tests override `GetClosestCell`.
class GridService {
public:
    virtual ~GridService() = default;

    virtual Ref<GameEntity> GetClosestCell(Vector3 /*worldPos*/, bool /*empty*/,
                                           const std::vector<Ref<GameEntity>>& /*ignore*/,
                                           const std::string& /*typeId*/) {
        return nullptr;
    }
    std::vector<Ref<GameEntity>> GetAllEquippedEquipment() const { return {}; }
    std::vector<Ref<GameEntity>> GetEquippedFigurehead() const { return {}; }
    void DeAttach(Ref<GameEntity> /*entity*/) {}
};

}  // namespace brinehold
