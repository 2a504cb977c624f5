/*
 * Turns requests for a view into values on the binding tree: one on/off path for each camera, and
 * shared paths for zoom, position and rotation. The Set methods for zoom and position end a
 * running tween and publish at once, while the Lerp methods start a tween whose steps go through
 * the same PublishZoom and PublishPosition. Which camera is active comes back through a binding,
 * so `active` changes in OnValueChanged and not in the methods that switch cameras. Those methods
 * switch first and then place, turn and zoom.
 */
#include "entities/cameras/CameraService.h"

#include "app/base/constants/BindingPaths.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/constants/WorldIds.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/presentation/HighlightCameraSettingsData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/store/DatabaseService.h"
#include "entities/cameras/CameraShake.h"
#include "entities/cameras/UpgradeBackgroundViewPresenter.h"
#include "entities/factory/FactoryGUI.h"
#include "platform/render/world/Camera.h"
#include "platform/scene/animation/Tweens.h"
#include "ui/binding/DataBindingService.h"

namespace brinehold {
namespace {

constexpr char IslandZoomKey[] = "isometric_camera_zoom_setting";
constexpr float IslandOpeningSeconds = 2;
constexpr float SeaOpeningSeconds = 3;

}  // namespace

CameraService::CameraService(const Settings& settings)
    : IsometricCamera(settings.isometricCamera),
      CartesianCamera(settings.cartesianCamera),
      HighlightCamera(settings.highlightCamera) {}

void CameraService::Initialize() {
    isTweening = false;
    ignoreBoundaries = false;
    dataBinding->Bind<Handle<Camera>>(Constants::DATABINDING_CAMERA_ACTIVE, this);
}

void CameraService::TearDown() {
    dataBinding->Unbind<Handle<Camera>>(Constants::DATABINDING_CAMERA_ACTIVE, this);
}

void CameraService::OnValueChanged(const std::string&, const Handle<Camera>& value) {
    active = value;
}

void CameraService::SetIsometricCamera(Vector3 cameraPosition) {
    const Ref<GameConfig> config = dataProvider->GetGameConfig();
    Switch(Constants::BINDING_PATH_CART_CAMERA, false);
    Switch(Constants::BINDING_PATH_HIGH_CAMERA, false);
    Switch(Constants::BINDING_PATH_ISO_CAMERA, true);
    AddCullingMask(IsometricCamera, Constants::SORTING_LAYER_HIGHLIGHT_LAYER);
    // The boundary has to be set before the position, because SetPosition clamps against it.
    SetBoundary(config->isoCameraBoundaryCenter, config->cameraBoundaryRadius);
    SetPosition(cameraPosition);
    SetRotation(config->isoCameraInitRot);

    const float target = RemembersIslandZoom() ? database->Get<float>(IslandZoomKey, config->isoCameraInitZoom)
                                               : config->isoCameraInitZoom;
    // The old tween is finished before openingTarget is set, so its last step is not stored as the
    // new target. PublishZoom and TweenZoom are called directly, because SetZoom and LerpZoom
    // would clear openingTarget again; that is also why lockCamera is checked here.
    zoomAnim.Cancel(/*complete=*/true);
    openingTarget = target;
    PublishZoom(config->isoCameraStretchedZoomRange.max);
    if (!lockCamera) {
        TweenZoom(target, IslandOpeningSeconds);
    }
}

void CameraService::SetCartesianCamera() {
    const Ref<GameConfig> config = dataProvider->GetGameConfig();
    Switch(Constants::BINDING_PATH_ISO_CAMERA, false);
    Switch(Constants::BINDING_PATH_HIGH_CAMERA, false);
    Switch(Constants::BINDING_PATH_CART_CAMERA, true);
    SetPosition(config->cartCameraPosOffset);
    SetRotation(config->cartCameraInitRot);
    // LerpZoom starts from the current zoom, so the near end has to be set first. While lockCamera
    // is set the tween is refused and the view stays at that near end.
    SetZoom(config->cartCameraStretchedZoomRange.min);
    LerpZoom(config->cartCameraInitZoom, SeaOpeningSeconds);
}

void CameraService::SetHighlightCamera(Vector3 cameraPosition, float orthoSize, const std::string& cameraSettingsId) {
    // Backdrops of an earlier show are switched off, which also makes FitHighlightBackground pass
    // over them.
    for (const Handle<Node>& leftOver : HighlightCamera->GetNode().Children()) {
        leftOver->SetActive(false);
    }
    Switch(Constants::BINDING_PATH_CART_CAMERA, false);
    Switch(Constants::BINDING_PATH_ISO_CAMERA, true);
    Switch(Constants::BINDING_PATH_HIGH_CAMERA, true);
    // The island camera stays on, so it must stop drawing the highlight layer itself;
    // SetIsometricCamera gives the layer back.
    RemoveCullingMask(IsometricCamera, Constants::SORTING_LAYER_HIGHLIGHT_LAYER);

    const Ref<HighlightCameraSettingsData> settings = dataProvider->GetHighlightCameraSettingsForId(cameraSettingsId);
    GameUtils::DelayedCall(this, settings->backgroundFadeDelay,
                           [this, orthoSize] { ShowHighlightBackground(orthoSize); });
    // Starts from the island camera's position and size, so that the move and the zoom begin at
    // the view that was on screen.
    SetPosition(IsometricCamera->GetNode().Position());
    SetRotation(dataProvider->GetGameConfig()->isoCameraInitRot);
    SetZoom(IsometricCamera->orthographicSize);
    LerpZoom(orthoSize, settings->zoomTime);
    LerpPosition(cameraPosition, settings->positionTime);
}

// Runs after the fade delay, when the zoom may be heading elsewhere. With an orthoSize of 5 and a
// tween towards 7 the backdrop is sized for 7; with a tween towards 4 it is sized for 5.
void CameraService::ShowHighlightBackground(float orthoSize) {
    const auto background = factoryGUI->CreateFloatingUI<UpgradeBackgroundViewPresenter>(
        Constants::TEMPLATE_UPGRADE_ANIMATION_BACKGROUND, &HighlightCamera->GetNode());
    // The show may have drawn the camera back since, to fit what it shows in its frame.
    background->Setup(std::max(orthoSize, SettledZoom()));
}

// Before the delayed backdrop exists there is nothing to resize here, and ShowHighlightBackground
// reads the settled zoom itself when it creates one.
void CameraService::FitHighlightBackground() {
    for (const Handle<Node>& child : HighlightCamera->GetNode().Children()) {
        const Handle<UpgradeBackgroundViewPresenter> background =
            child && child->ActiveSelf() ? child->GetScript<UpgradeBackgroundViewPresenter>() : nullptr;
        if (background) {
            background->Setup(SettledZoom());
        }
    }
}

void CameraService::Switch(const char* cameraPath, bool on) {
    dataBinding->AddData<bool>(cameraPath, on, /*overrideData=*/true);
}

// Takes effect even while lockCamera is set. The old tween is ended before the new value is
// published, so that its end value cannot replace this one.
void CameraService::SetZoom(float value) {
    zoomAnim.Cancel(/*complete=*/true);
    openingTarget.reset();
    PublishZoom(value);
}

void CameraService::LerpZoom(float value, float duration) {
    if (lockCamera) {
        return;
    }
    openingTarget.reset();
    TweenZoom(value, duration);
}

// Halfway through a tween from 10 to 6 this gives 6, whatever Zoom() returns at that moment.
float CameraService::SettledZoom() const {
    return zoomAnim.IsActive() ? zoomTarget : zoom;
}

void CameraService::TweenZoom(float value, float duration) {
    // Cancelled without completing, so that the new tween goes on from the zoom reached so far
    // instead of jumping to the old end.
    zoomAnim.Cancel();
    zoomTarget = value;
    zoomAnim = Tweens::Value(this, zoom, value, duration, [this](float step) { PublishZoom(step); })
                   .SetEase(Ease::OutExpo)
                   .SetUnscaled();
}

void CameraService::PublishZoom(float value) {
    zoom = value;
    // Only the island camera's zoom is stored. During an opening sweep from 20 to 12 each step
    // publishes its own value but stores 12.
    if (active == IsometricCamera && RemembersIslandZoom()) {
        database->Set(IslandZoomKey, openingTarget.value_or(zoom), /*persist=*/true, /*flush=*/false);
    }
    dataBinding->AddData<float>(Constants::DATABINDING_CAMERA_ZOOM, zoom, /*overrideData=*/true);
}

// False when the progression or the config is absent, so PublishZoom then writes nothing to the
// store. Reaching the configured level exactly is enough.
bool CameraService::RemembersIslandZoom() const {
    // A tween may still be running while a reload has emptied the store.
    const Ref<RuntimeProgressionData> progression = progressionService->GetRuntimeProgressionData();
    const Ref<GameConfig> config = progression ? dataProvider->GetGameConfig() : nullptr;
    return config && static_cast<float>(progression->pirateLevel) >= config->islandCameraZoomPersistencePiratePower;
}

// Unlike LerpPosition this ignores lockCamera, so a direct placement still works while tweens are
// refused.
void CameraService::SetPosition(Vector3 value) {
    if (isTweening) {
        return;
    }
    posAnim.Cancel(/*complete=*/true);
    PublishPosition(value);
}

void CameraService::LerpPosition(Vector3 value, float duration) {
    if (isTweening || lockCamera) {
        return;
    }
    posAnim.Cancel();
    // The start is read from the active camera's node, so a camera must be active. Each step is
    // clamped on its own by PublishPosition, so a move towards a point outside the boundary stops
    // at its edge.
    const Vector3 start = active->GetNode().Position();
    const auto step = [this, start, value](float progress) { PublishPosition(Vector3::Lerp(start, value, progress)); };
    posAnim = Tweens::Value(this, 0, 1, duration, step).SetEase(Ease::InOutQuad).SetUnscaled();
}

void CameraService::PublishPosition(Vector3 value) {
    lastPosition = ClampPosition(value);
    dataBinding->AddData<Vector3>(Constants::DATABINDING_CAMERA_POSITON, lastPosition, /*overrideData=*/true);
}

Vector3 CameraService::ClampPosition(Vector3 value) const {
    if (ignoreBoundaries || Vector3::Distance(boundaryCenter, value) <= boundaryRadius) {
        return value;
    }
    // Pulls the point back along the line to the centre. With the centre at the origin and a
    // radius of 10, (30, 40, 0) lies 50 away and becomes (6, 8, 0).
    return boundaryCenter + (value - boundaryCenter).Normalized() * boundaryRadius;
}

void CameraService::SetRotation(Vector3 eulerAngles) {
    dataBinding->AddData<Vector3>(Constants::DATABINDING_CAMERA_ROTATION, eulerAngles, /*overrideData=*/true);
}

void CameraService::SetBoundary(Vector3 center, float radius) {
    boundaryCenter = center;
    boundaryRadius = radius;
}

// Needs an active camera that carries a CameraShake script.
void CameraService::ScreenShake(CameraShakeType shakeType) {
    const CameraShakeSettings shake = dataProvider->GetCameraShakeSettings(shakeType);
    active->GetScript<CameraShake>()->ShakeCamera(shake.magnitude, shake.dampening, shake.duration);
}

// A rect 8 wide and 4 high at an aspect of 2 gives max(2, 4) = 4, and a paddingFactor of 1.1 makes
// that 4.4.
float CameraService::OrthographicSizeForRect(Rect rect, float paddingFactor) const {
    // What must fit across is given only half of the view's width.
    return std::max(rect.height * 0.5f, rect.width / active->Aspect()) * paddingFactor;
}

void CameraService::AddCullingMask(const Handle<Camera>& camera, std::string_view layerName) {
    camera->cullingMask = camera->cullingMask | LayerMask::Of({layerName});
}

void CameraService::RemoveCullingMask(const Handle<Camera>& camera, std::string_view layerName) {
    camera->cullingMask = camera->cullingMask & ~LayerMask::Of({layerName});
}

}  // namespace brinehold
