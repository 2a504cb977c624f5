#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "island/grid/CloudLevelHUDs.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CameraService;
class GridCloudSystem;
class GridService;
class HUD_Service;
class Image;
class ObjectSelectorHUDSystem;
class SceneSystem;

/// The marker on a group of clouds. It shows the pirate level that lifts them once that is near, and lifts them on a
/// tap once it is reached. Of the markers on the level, the group that lifts next glows, in green once it may be
/// lifted; the others that may be lifted stay blue, so that one stands out however many wait.
///
/// It is drawn on the fog's edge that faces the open ground, though no nearer it than leaves every cell under its
/// face in fog: a tap on the open ground always reaches what stands there.
class CloudBannerHUD : public CloudLevelBannerHUD {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void UpdateHUD() override;
    void UpdateLockState() override;

    /// Whether no group that carries this marker lifts at a lower level than this one.
    bool LiftsNext() const;

    /// Too early, it shows the ship instead.
    void OnConfirmButton();

    /// Over the cloud of its group nearest the middle of the open ground whose face, at the zoom that the camera comes
    /// to rest at, lies wholly over fog or sea and over no picture of what stands on the open ground; of those, one
    /// over its own group's fog before one over another's. The
    /// cloud that carries it keeps the cell that the map gives it; only the drawing moves.
    Vector3 Pivot() const override;
    bool DrawnAside() const override;
    bool StandsOut() const override { return showsNext; }
    /// Once the captain's level lifts its fog, as after a level-up that lifts more than one.
    bool MayBeTappedNow() const override;
    /// Over no cell of the open ground, at any point of its face, and over nothing drawn that stands there.
    bool MayStandOver(Rect drawn) const override;

private:
    void Awake() override;
    void ShowWhetherNext();

    Child<Node> standsOut{this, "standsOut"};
    Child<Image> plate{this, "unlocked"};
    bool showsNext = false;

    /// What the way to the fog's edge was found for: it is found again once the fog, what stands on the grid, the
    /// screen or the zoom changes.
    struct Measured {
        std::size_t clouds = 0;
        std::size_t standing = 0;
        Vector2 screen;
        float zoom = 0;
    };
    Vector3 FindTheEdge() const;
    /// The way from the marker's cell to where it is drawn.
    mutable Vector3 toTheEdge;
    mutable std::optional<Measured> measured;

    Injected<ObjectSelectorHUDSystem> objectSelectorHudSystem;
    Injected<GridCloudSystem> cloudSystem;
    Injected<SceneSystem> sceneSystem;
    Injected<CameraService> cameraService;
    Injected<GridService> gridService;
    Injected<HUD_Service> hudService;
};

}  // namespace brinehold
