#pragma once

#include "entities/hud/HUD_Object.h"
#include "platform/inject/Injected.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"

namespace brinehold {

class DataProviderSystem;
class SceneSystem;
class SpriteAtlasService;
struct GameConfig;

/// The pointer on the ring round the ship that marks an enemy ship within reach: the enemy's sign, a pin turned
/// towards it, and a fade as it draws away.
class PointOfInterestHUD : public HUD_Object {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void CleanUp() override;
    void UpdateHUD() override;

    /// The squared distances of the range's ends apart: beyond its root the pointer has faded away.
    static float MaxDistanceOf(int min, int max);
    /// Fully seen at the ship, gone at the root of `maxDistance`.
    static float AlphaAt(float sqrDistance, float maxDistance);
    /// Degrees about the vertical from the world's back (0, 0, -1) to `v`, with the sign of their cross product.
    static float PinAngle(Vector3 v);

    Child<Image> emptyObjectImage{this, "emptyObjectImage"};
    Child<Image> iconImage{this, "iconImage"};
    Child<Node> pin{this, "pin"};
    Child<CanvasGroup> canvasGroup{this, "canvasGroup"};

    Ref<GameEntity> playerShip;
    float maxDistance = 0;

protected:
    void Awake() override;

private:
    Ref<GameConfig> gameConfig;
    Injected<SceneSystem> sceneSystem;
    Injected<SpriteAtlasService> atlasService;
    Injected<DataProviderSystem> dataProvider;
};

}  // namespace brinehold
