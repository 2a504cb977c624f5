#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Action.h"
#include "platform/core/Handle.h"
#include "platform/core/Rect.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class Camera;
class CameraService;
class DataProviderSystem;
class GUIService;
class GameEntity;
class GridService;
class HUD_Service;
class LevelGestureService;
class Node;
class ObjectSelectorHUDSystem;
class UpgradeViewPresenter;
struct HighlightCameraSettingsData;

/// The show that is made of one upgrade: touch goes off, the highlight camera closes in on the object, a panel tells
/// what has changed, and its button brings the island back. The steps that are yet to come keep it alive.
class UpgradeScene {
public:
    /// Turns touch off, and notes where the camera is to return.
    UpgradeScene();

    /// Takes away every object's HUD and every panel, and keeps the HUDs unseen until `End`.
    void CloseGUI();
    /// Points the highlight camera at a view, with `padding` times its size in the picture.
    void Frame(const Handle<Node>& view, float padding, const std::string& settingsId);
    /// Moves the highlight camera so that what `subject` draws, with its rays, stands in the middle of the stage that
    /// the panel frames (its `stageFrame`), as large as the stage's opening holds it, whatever the window's shape.
    /// Without a stage or anything drawn, the camera stays.
    void StandOnStage(const std::vector<Ref<GameEntity>>& subject, const UpgradeViewPresenter& panel, float seconds);
    /// Brings out an object that was hidden while its predecessor was shown.
    void Reveal(const Ref<GameEntity>& entity);
    Handle<UpgradeViewPresenter> OpenPanel(const std::string& stateId, const std::string& panelId, bool force = false);
    Handle<UpgradeViewPresenter> OpenUpgradePanel(bool force = false);
    /// Back to the island, with its HUDs. The caller takes what it has highlighted off the highlight layer.
    void End();

    /// Counts game time, which stops while a screen stops the clock, unless `ignoreTimeScale`.
    void After(float seconds, Action<> step, bool ignoreTimeScale = false);
    /// These two pass over an entity that has gone.
    static void Highlight(const Ref<GameEntity>& entity);
    static void Unhighlight(const Ref<GameEntity>& entity);
    /// Rays that turn behind the middle of the entity's picture while its new rank is told, and their end.
    static void ShowRaysBehind(const Ref<GameEntity>& entity);
    /// Rays behind the middle of a ship and her fittings as the highlight camera draws them, hung on her view.
    void ShowRaysBehindShip(const Ref<GameEntity>& ship);
    static void TakeRaysAway(const Ref<GameEntity>& entity);
    /// The cells of the deck, then the gun slots, then the figurehead's.
    std::vector<Ref<GameEntity>> ShipCells();
    /// The ship's view, those of all its cells and, with a ship, those of the parts that stand on her (from the cutter
    /// on her mast, bowsprit and cabin are objects of their own, and she would be shown without them).
    void ChangeShipLayers(const Ref<GameEntity>& ship, std::string_view layerName);
    /// What the entities' pictures draw on screen, a ship's hull and fittings with her, and their rays left out.
    static Rect DrawnRect(const std::vector<Ref<GameEntity>>& entities, const Camera& camera);
    /// The ship, and the parts that stand on her.
    static std::vector<Ref<GameEntity>> ShipAndParts(const Ref<GameEntity>& ship);

    Injected<ObjectSelectorHUDSystem> objectSelectorHUDSystem;
    Injected<CameraService> cameraService;
    Injected<HUD_Service> hudService;
    Injected<GUIService> guiService;
    Vector3 cameraOrigin;
    /// Those given to `Frame`.
    Ref<HighlightCameraSettingsData> settings;

private:
    Injected<LevelGestureService> gestureService;
    Injected<DataProviderSystem> dataProvider;
    Injected<GridService> gridService;
};

}  // namespace brinehold
