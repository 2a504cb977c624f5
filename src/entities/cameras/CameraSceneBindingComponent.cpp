/*
 * Lets data bindings steer one camera: its zoom, position, rotation, active state and culling
 * layers. Start binds the paths, and the type of a value picks the OnValueChanged overload; where
 * two paths share a type, the branch name tells them apart. A camera that is switched on publishes
 * itself as the active one.
 */
#include "entities/cameras/CameraSceneBindingComponent.h"

#include "app/base/LogWrapper.h"
#include "app/base/constants/BindingPaths.h"
#include "entities/cameras/CameraService.h"
#include "platform/render/world/Camera.h"
#include "ui/binding/DataBindingService.h"

namespace brinehold {

REGISTER_SCRIPT(CameraSceneBindingComponent);

void CameraSceneBindingComponent::Awake() {
    // Fetched in Awake, ahead of Start, because the handlers use it as soon as a bound value is
    // delivered.
    cameraComp = GetScript<Camera>();
}

void CameraSceneBindingComponent::Start() {
    dataBinding->Bind<float>(Constants::DATABINDING_CAMERA_ZOOM, this);
    dataBinding->Bind<Vector3>(Constants::DATABINDING_CAMERA_POSITON, this);
    dataBinding->Bind<Vector3>(Constants::DATABINDING_CAMERA_ROTATION, this);
    // This path is set for each instance, so cameras can be switched separately, while the other
    // paths are shared by all of them.
    dataBinding->Bind<bool>(*cameraInstancePath, this);
    dataBinding->Bind<std::string>(Constants::DATABINDING_CAMERA_CULLING_ADD, this);
    dataBinding->Bind<std::string>(Constants::DATABINDING_CAMERA_CULLING_REMOVE, this);
}

void CameraSceneBindingComponent::OnValueChanged(const std::string&, const float& zoom) {
    // An orthographic camera uses the size and a perspective one the field of view, so one value
    // serves both.
    cameraComp->orthographicSize = zoom;
    cameraComp->fieldOfView = zoom;
}

void CameraSceneBindingComponent::OnValueChanged(const std::string& branch, const Vector3& value) {
    if (branch == Constants::DATABINDING_CAMERA_POSITON) {
        GetNode().SetPosition(value);
    } else {
        // Any Vector3 path other than the position counts as a rotation, so a third one would need
        // its own test. Position is set in the world, rotation relative to the parent.
        GetNode().SetLocalEulerAngles(value);
    }
}

void CameraSceneBindingComponent::OnValueChanged(const std::string&, const bool& isOn) {
    SetActive(isOn);
    // Switching off leaves the published camera alone, so the entry stays until another camera is
    // switched on and overrides it.
    if (isOn) {
        dataBinding->AddData<Handle<Camera>>(Constants::DATABINDING_CAMERA_ACTIVE, cameraComp, /*overrideData=*/true);
    }
}

void CameraSceneBindingComponent::OnValueChanged(const std::string& branch, const std::string& layerName) {
    // Binding delivers the value of a path that nobody has written yet.
    if (layerName.empty()) {
        return;
    }
    const bool adds = branch == Constants::DATABINDING_CAMERA_CULLING_ADD;
    if (adds) {
        CameraService::AddCullingMask(cameraComp, layerName);
    } else {
        CameraService::RemoveCullingMask(cameraComp, layerName);
    }
    LogWrapper::Log("Change culling mask: {0}{1}{2}", GetNode().name, adds ? " ADD: " : " REMOVE: ", layerName);
}

}  // namespace brinehold
