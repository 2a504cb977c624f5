/*
 * Applies each new value of a bound branch to the widget or node that the script found. A handler
 * runs once on binding and again on every write, even of an equal value, so it sets the state
 * outright and must give the same result when repeated. The image handler also picks a fallback
 * sprite and fits the size, and the state handler switches whole lists of nodes.
 */
#include "ui/binding/BindingComponents.h"

#include "app/base/sprites/SpriteAtlasService.h"
#include "platform/scene/NodeLists.h"
#include "platform/widgets/RectTransform.h"

namespace brinehold {

REGISTER_SCRIPT(ButtonInteractionBindingComponent);
REGISTER_SCRIPT(SceneObjectToggleBindingComponent);
REGISTER_SCRIPT(CanvasGroupBindingComponent);
REGISTER_SCRIPT(SliderBindingComponent);
REGISTER_SCRIPT(RichTextBindingComponent);
REGISTER_SCRIPT(PlainTextBindingComponent);
REGISTER_SCRIPT(ImageBindingComponent);
REGISTER_SCRIPT(StateBindingComponent);

void ButtonInteractionBindingComponent::OnValueChanged(const std::string&, const bool& value) {
    component->SetInteractable(value);
}

void SceneObjectToggleBindingComponent::OnValueChanged(const std::string&, const bool& value) {
    component->SetActive(value);
}

void CanvasGroupBindingComponent::OnValueChanged(const std::string&, const bool& value) {
    component->alpha = value ? 1.0f : 0.0f;
    component->interactable = value;
}

void SliderBindingComponent::OnValueChanged(const std::string&, const float& value) {
    component->SetValue(value);
}

void RichTextBindingComponent::OnValueChanged(const std::string&, const std::string& value) {
    component->SetText(value);
}

void PlainTextBindingComponent::OnValueChanged(const std::string&, const std::string& value) {
    component->SetPlain(true);
    component->SetText(value);
}

void ImageBindingComponent::OnValueChanged(const std::string&, const std::string& value) {
    const std::string& spriteId = value.empty() ? *emptySprite : value;
    if (spriteId.empty()) {
        component->SetEnabled(false);
        return;
    }
    component->SetSprite(spriteAtlasService->GetSprite(spriteId));
    component->SetEnabled(true);
    Resize();
}

void ImageBindingComponent::Resize() {
    const Handle<RectTransform> box = GetScript<RectTransform>();
    if (setNativeSize && component->GetSprite()) {
        component->SetNativeSize();
        // SetNativeSize has just reset the box, so the factor does not pile up: a sprite 100 wide
        // at 1.5 comes to 150 on every write.
        box->SetSize(box->Size() * *multiplyNativeSize);
    } else if (*multiplyNativeSize != 1) {
        // Only the first call keeps the box's size, because later the box is already scaled. A
        // width of 80 at 0.5 thus stays 40 instead of shrinking to 20.
        templateSize = templateSize.value_or(box->Size());
        box->SetSize(*templateSize * *multiplyNativeSize);
    }
}

void StateBindingComponent::OnValueChanged(const std::string&, const std::string& stateId) {
    for (const auto& state : states) {
        // Hiding comes first in a pass of its own, so that a node listed by several states is not
        // hidden again after the chosen state has shown it.
        SetAllActive(state->enable, false);
    }
    for (const auto& state : states) {
        // The first entry with this id wins, and an unknown id leaves the `enable` nodes of every
        // state hidden.
        if (*state->id == stateId) {
            SetAllActive(state->enable, true);
            SetAllActive(state->disable, false);
            return;
        }
    }
}

}  // namespace brinehold
