#pragma once

#include "entities/hud/HUD_Object.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/inject/Injected.h"
#include "platform/widgets/Image.h"

namespace brinehold {

class DataProviderSystem;
class HUD_Service;
class RuntimePlayerDataService;
class RuntimeShipDataService;
class SceneSystem;
class SpriteAtlasService;
struct GameConfig;

/// The balloon over something adrift that the ship can take on board by a tap once it is alongside, or that says the
/// hold is full.
class TapNerbyShipHUD : public HUD_Object {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void UpdateHUD() override;
    /// The offer and the refusal are read, and the offer tapped: under the bars they step out rather than lie there.
    bool StepsOut() const override { return true; }
    bool OverCargo() const override { return true; }
    /// The least move, in pixels, that takes `balloon` `gap` clear of `label`, up, down or to either side; none when
    /// they lie apart already.
    static Vector2 ShiftClearOf(Rect balloon, Rect label, float gap);
    /// How far the balloon keeps from the ship's own label.
    static constexpr float LABEL_GAP = 8;

    Child<Node> tapContainer{this, "tapContainer"};
    Child<Node> noSpaceContainer{this, "noSpaceContainer"};
    Child<Image> icon{this, "icon"};

    Ref<GameEntity> playerShip;

protected:
    void Awake() override;

private:
    /// Cargo alongside lies about as low as the label under the ship's keel, so its balloon steps out of the way.
    void StayClearOfTheShipsLabel();

    Ref<GameConfig> gameConfig;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<DataProviderSystem> dataProvider;
    Injected<SceneSystem> sceneSystem;
    Injected<SpriteAtlasService> atlasService;
    Injected<HUD_Service> hudService;
};

}  // namespace brinehold
