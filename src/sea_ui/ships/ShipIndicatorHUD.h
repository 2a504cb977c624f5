#pragma once

#include <string>

#include "entities/hud/HUD_Object.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CanvasGroup;
class DataProviderSystem;
class Image;
class SceneSystem;
class SpriteAtlasService;

/// A pin at the player's ship that points toward another ship, red for a foe and blue for a friend, with that ship's
/// health. It fades as the ship gets farther away.
class ShipIndicatorHUD : public HUD_Object {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void CleanUp() override;
    void UpdateHUD() override;

    Ref<GameEntity> GetPlayerShip();
    void PointPinToEntity();

private:
    void Awake() override;

    Child<CanvasGroup> canvasGroup{this, "canvasGroup"};
    Child<Node> enemyShipSceneObject{this, "enemyShipSceneObject"};
    Child<Node> enemyPinTransform{this, "enemyPinTransform"};
    Child<Image> enemyHealthImage{this, "enemyHealthImage"};
    Child<Image> enemyIconImage{this, "enemyIconImage"};
    Child<Node> allyShipSceneObject{this, "allyShipSceneObject"};
    Child<Node> allyPinTransform{this, "allyPinTransform"};
    Child<Image> allyHealthImage{this, "allyHealthImage"};
    Child<Image> allyIconImage{this, "allyIconImage"};

    Injected<DataProviderSystem> dataProviderSystem;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<SceneSystem> sceneSystem;

    Ref<GameEntity> pointEntity;
    Ref<GameEntity> playerShip;
    /// The squared distance at which a pin has faded away.
    float maxDistance = 0;
};

}  // namespace brinehold
