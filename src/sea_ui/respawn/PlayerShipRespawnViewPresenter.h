#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Button;
class DataProviderSystem;
class GUIService;
class LevelLoaderSystem;
class PlayerShipSpawnerSystem;
class RuntimeCurrencyDataService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class RuntimeShipDataService;
class Text;

/// The screen that follows the sinking of the player's ship at sea. The crew may patch her up and keep fighting where
/// she sank (free for young pirates, for gold later on), or limp home to an island with a little of her hull left.
/// After too many sinkings in one zone only the way home is offered. The game clock stands still while it shows.
class PlayerShipRespawnViewPresenter : public Script {
public:
    /// Call it right after opening the panel; the respawn counter has already counted this sinking.
    void Setup();

    void OnReturnToIslandClicked();
    void OnKeepFightingClicked();

    /// The island that the way back leads to: the one the ship last put out from, when it was ever landed on, else the
    /// camp.
    std::string ReturnDestination();

    /// What keeping on fighting costs now: nothing below the configured pirate level, else gold per ship level.
    int RespawnCost();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Child<Node> noRespawnContainer{this, "noRespawnContainer"};
    Child<Node> respawnContainer{this, "respawnContainer"};
    Child<Node> priceTextContainer{this, "priceTextContainer"};
    Child<Node> freeRespawnContainer{this, "freeRespawnContainer"};
    Child<Button> returnToIslandButton{this, "returnToIslandButton"};
    Child<Button> keepFightingButton{this, "keepFightingButton"};
    Child<Text> keepFightingCostTextMesh{this, "keepFightingCostTextMesh"};
    Child<Text> returnToIslandLabel{this, "returnToIslandLabel"};

    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimeCurrencyDataService> runtimeCurrencyDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<PlayerShipSpawnerSystem> playerShipSpawnerSystem;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<LevelLoaderSystem> levelLoaderSystem;
    Injected<GUIService> guiService;
};

}  // namespace brinehold
