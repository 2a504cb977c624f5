#pragma once

#include <vector>

#include "management_ui/shell/PieceMoves.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class DataProviderSystem;
class FactoryGUI;
class GameEntity;
class GridService;
class RuntimePlayerDataService;
class RuntimeShipDataService;
class SceneSystem;
struct RuntimeShipEquipmentData;

/// What the equipment and figurehead tabs of the ship's management have in common: the pieces that they show are
/// objects of the grid, found among the loaded levels' entities of their kind, and moved through `PieceMoves`.
class PieceTabViewPresenter : public Script {
public:
    using Records = std::vector<Ref<RuntimeShipEquipmentData>>;

protected:
    using Entities = PieceMoves::Entities;

    /// The tab's kind of piece on the loaded grids.
    virtual Entities Pieces() const = 0;
    /// Whether the piece lies on a level that is loaded, so that it moves on the grid and not in a saved record.
    bool IsLive(const RuntimeShipEquipmentData& record) const;
    /// The piece's entity; none when it lies on no loaded level.
    Ref<GameEntity> EntityOf(const RuntimeShipEquipmentData& record) const;

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<GridService> gridService;
    Injected<SceneSystem> sceneSystem;
    Injected<FactoryGUI> factoryGui;
    PieceMoves pieceMoves;
};

}  // namespace brinehold
