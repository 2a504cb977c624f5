#pragma once

#include <string>

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "ui/binding/BindingComponent.h"

namespace brinehold {

class Camera;
class DataBindingService;

/// Makes its camera follow the zoom, position, rotation and culling that are published on the binding tree, also while
/// it is off, and switches it by a path of its own.
class CameraSceneBindingComponent : public Script,
                                    public BindingComponent<float>,
                                    public BindingComponent<Vector3>,
                                    public BindingComponent<bool>,
                                    public BindingComponent<std::string> {
public:
    void OnValueChanged(const std::string& branch, const float& zoom) override;
    void OnValueChanged(const std::string& branch, const Vector3& value) override;
    void OnValueChanged(const std::string& branch, const bool& isOn) override;
    void OnValueChanged(const std::string& branch, const std::string& layerName) override;

private:
    void Awake() override;
    void Start() override;

    Setting<std::string> cameraInstancePath{this, "cameraInstancePath"};
    Handle<Camera> cameraComp;
    Injected<DataBindingService> dataBinding;
};

}  // namespace brinehold
