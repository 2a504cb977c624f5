#pragma once

#include <optional>
#include <string>
#include <utility>

#include "app/base/values/ServiceRect.h"
#include "data/records/enums/UIAnchor.h"
#include "platform/inject/Injected.h"
#include "platform/widgets/HoleMask.h"
#include "ui/binding/SceneBindingComponent.h"

namespace brinehold {

class GUIService;

/// The dimming of the tutorial panel and the hole in it that shows what the step is about. The hole is a rectangle
/// on a 1920 x 1080 screen: placed by an anchor, or taken from a named view of a panel.
class MaskBindingComponent : public SceneBindingComponent<HoleMask, std::optional<Services::Rect>>,
                             public BindingComponent<UIAnchor>,
                             public BindingComponent<std::pair<std::string, std::string>> {
public:
    void Bind() override;
    void Unbind() override;
    void OnValueChanged(const std::string& branch, const std::optional<Services::Rect>& value) override;
    void OnValueChanged(const std::string& branch, const UIAnchor& value) override;
    void OnValueChanged(const std::string& branch, const std::pair<std::string, std::string>& value) override;

    std::optional<Services::Rect> mask;

private:
    void Update() override;

    Injected<GUIService> guiService;
};

}  // namespace brinehold
