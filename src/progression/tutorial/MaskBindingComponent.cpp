/*
 * Keeps one rectangle in 1920 x 1080 units and, on each update, hands it to the widget as
 * fractions of that size. Three bound values shape it: a rectangle sets it, an anchor moves its
 * corner, and a named view replaces it whole. The anchor changes only a rectangle already held, so
 * the rectangle has to arrive first.
 */
#include "progression/tutorial/MaskBindingComponent.h"

#include "app/base/constants/BindingPaths.h"
#include "app/base/utils/ScreenUtils.h"
#include "platform/core/Rect.h"
#include "platform/render/Screen.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/RectTransform.h"
#include "ui/gui/GUIPanelView.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

REGISTER_SCRIPT(MaskBindingComponent);

namespace {

constexpr float ReferenceWidth = 1920;
constexpr float ReferenceHeight = 1080;

}  // namespace

void MaskBindingComponent::Bind() {
    SceneBindingComponent::Bind();
    databinding->Bind<UIAnchor>(Constants::DATABINDING_TUTORIAL_MASK_ANCHOR_PATH, this);
    databinding->Bind<std::pair<std::string, std::string>>(Constants::DATABINDING_TUTORIAL_MASK_VIEW_PATH, this);
}

void MaskBindingComponent::Unbind() {
    SceneBindingComponent::Unbind();
    databinding->Unbind<UIAnchor>(Constants::DATABINDING_TUTORIAL_MASK_ANCHOR_PATH, this);
    databinding->Unbind<std::pair<std::string, std::string>>(Constants::DATABINDING_TUTORIAL_MASK_VIEW_PATH, this);
}

void MaskBindingComponent::OnValueChanged(const std::string& /*branch*/, const std::optional<Services::Rect>& value) {
    mask = value;
    // Only the width is scaled, not the height. An empty value leaves no mask, and `Update` then
    // stops touching the hole.
    if (mask) {
        mask->width *= Utils::GetUIScaleFactor();
    }
}

void MaskBindingComponent::OnValueChanged(const std::string& /*branch*/, const UIAnchor& value) {
    if (!mask) {
        return;
    }
    const Vector2 corner = Utils::GetScreenPos(*mask, value);
    mask->x = corner.x;
    mask->y = corner.y;
}

void MaskBindingComponent::OnValueChanged(const std::string& /*branch*/,
                                          const std::pair<std::string, std::string>& value) {
    if (value.first.empty() || value.second.empty()) {
        return;
    }
    const Handle<GUIPanelView> panel = guiService->GetPanelView<GUIPanelView>(value.first);
    const Handle<Script> view = panel ? panel->GetView(value.second) : nullptr;
    const Handle<RectTransform> box = view ? view->GetScript<RectTransform>() : nullptr;
    if (!box) {
        return;
    }
    // The view's own rectangle starts below its pivot, so a view pinned by its top edge is lit where it stands.
    const Rect local = box->LocalRect();
    // The position is brought from the real screen to the reference one: at x 1200 on a screen
    // 2400 wide it is 960, and a scaled width of 200 puts the left edge at 860.
    const Vector2 screen = Screen::Size();
    const Vector3 position = box->GetNode().Position();
    const float width = local.width * Utils::GetUIScaleFactor();
    mask = Services::Rect(-width / 2 + position.x / screen.x * ReferenceWidth,
                          local.y + position.y / screen.y * ReferenceHeight, width, local.height);
}

void MaskBindingComponent::Update() {
    if (!mask || !component) {
        return;
    }
    // The widget takes shares of the screen: x 960 becomes 0.5.
    component->hole = Rect{mask->x / ReferenceWidth, mask->y / ReferenceHeight, mask->width / ReferenceWidth,
                           mask->height / ReferenceHeight};
}

}  // namespace brinehold
