#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/records/enums/CameraShakeType.h"
#include "platform/core/Handle.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector3.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"
#include "platform/scene/animation/Tween.h"
#include "ui/binding/BindingComponent.h"

namespace brinehold {

class Camera;
class DatabaseService;
class DataBindingService;
class DataProviderSystem;
class FactoryGUI;
class RuntimeProgressionDataService;

/// Chooses between the island, sea and highlight cameras, and moves, turns, zooms and shakes them. It only publishes
/// values on the binding tree; every camera follows the same ones. Its tweens run on real time.
class CameraService : public IInitializeSystem, public ITearDownSystem, public BindingComponent<Handle<Camera>> {
public:
    struct Settings {
        Handle<Camera> isometricCamera;
        Handle<Camera> cartesianCamera;
        Handle<Camera> highlightCamera;
    };

    explicit CameraService(const Settings& settings);

    void Initialize() override;
    void TearDown() override;
    void OnValueChanged(const std::string& branch, const Handle<Camera>& value) override;

    /// Opens zoomed out and settles on the island's zoom.
    void SetIsometricCamera(Vector3 cameraPosition);
    /// Opens zoomed in and widens.
    void SetCartesianCamera();
    /// Closes in on what is on the highlight layer, in front of a backdrop. The island stays visible behind.
    void SetHighlightCamera(Vector3 cameraPosition, float orthoSize, const std::string& cameraSettingsId);
    /// The camera that was switched on last; empty before the first level.
    Handle<Camera> activeCamera() const { return active; }

    /// Half the height of the view, in world units.
    float Zoom() const { return zoom; }
    /// The zoom that a running tween of it comes to rest at, or else the zoom.
    float SettledZoom() const;
    /// Sizes the highlight camera's backdrop anew for the zoom that it settles at, once that has changed under it.
    void FitHighlightBackground();
    void SetZoom(float value);
    void LerpZoom(float value, float duration);

    Vector3 position() const { return lastPosition; }
    void SetPosition(Vector3 value);
    void LerpPosition(Vector3 value, float duration);
    Vector3 ClampPosition(Vector3 value) const;
    void SetRotation(Vector3 eulerAngles);
    void SetBoundary(Vector3 center, float radius);

    void ScreenShake(CameraShakeType shakeType);
    float OrthographicSizeForRect(Rect rect, float paddingFactor) const;
    static void AddCullingMask(const Handle<Camera>& camera, std::string_view layerName);
    static void RemoveCullingMask(const Handle<Camera>& camera, std::string_view layerName);

    const Handle<Camera> IsometricCamera;
    const Handle<Camera> CartesianCamera;
    const Handle<Camera> HighlightCamera;
    float boundaryRadius = 0;
    /// Set by whoever moves the camera by other means; `SetPosition` and `LerpPosition` do nothing meanwhile.
    bool isTweening = false;
    bool ignoreBoundaries = false;
    /// Set by the tutorial while it shows something: tweens of the position and the zoom are refused meanwhile.
    bool lockCamera = false;

private:
    void Switch(const char* cameraPath, bool on);
    bool RemembersIslandZoom() const;
    void TweenZoom(float value, float duration);
    void PublishZoom(float value);
    void PublishPosition(Vector3 value);
    void ShowHighlightBackground(float orthoSize);

    Injected<DataProviderSystem> dataProvider;
    Injected<RuntimeProgressionDataService> progressionService;
    Injected<DatabaseService> database;
    Injected<DataBindingService> dataBinding;
    Injected<FactoryGUI> factoryGUI;
    Handle<Camera> active;
    Vector3 lastPosition;
    float zoom = 0;
    float zoomTarget = 0;
    Vector3 boundaryCenter;
    Tween zoomAnim;
    /// While the island opens with its sweep in, the zoom that it sweeps to, which stays remembered in its place: the
    /// sweep is no choice of the player's, and a game left during it would otherwise open fully zoomed out from then
    /// on. A zoom of the player's own ends it.
    std::optional<float> openingTarget;
    Tween posAnim;
};

}  // namespace brinehold
