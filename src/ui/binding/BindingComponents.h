#pragma once

#include <optional>
#include <string>

#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"
#include "ui/binding/SceneBindingComponent.h"

namespace brinehold {

class SpriteAtlasService;

/// The button answers touches while the value is true.
class ButtonInteractionBindingComponent : public SceneBindingComponent<Button, bool> {
    void OnValueChanged(const std::string& branch, const bool& value) override;
};

/// The node shows while the value is true. It has to start shown, or it never has a first frame to bind in.
class SceneObjectToggleBindingComponent : public SceneBindingComponent<Node, bool> {
    void OnValueChanged(const std::string& branch, const bool& value) override;
};

/// The group is seen and answers touches while the value is true. Otherwise it is clear and does not answer, but stays
/// active in its place and still takes the touches that land on it, so that what counts on it, flies to it or is
/// touched around it goes on as before.
class CanvasGroupBindingComponent : public SceneBindingComponent<CanvasGroup, bool> {
    void OnValueChanged(const std::string& branch, const bool& value) override;
};

class SliderBindingComponent : public SceneBindingComponent<Slider, float> {
    void OnValueChanged(const std::string& branch, const float& value) override;
};

class RichTextBindingComponent : public SceneBindingComponent<Text, std::string> {
    void OnValueChanged(const std::string& branch, const std::string& value) override;
};

/// The label shows the value as it is, without reading it as markup.
class PlainTextBindingComponent : public SceneBindingComponent<Text, std::string> {
    void OnValueChanged(const std::string& branch, const std::string& value) override;
};

/// The image shows the sprite that the value names, and nothing while that is empty.
class ImageBindingComponent : public SceneBindingComponent<Image, std::string> {
    void OnValueChanged(const std::string& branch, const std::string& spriteId) override;
    void Resize();

    Setting<bool> setNativeSize{this, "setNativeSize"};
    /// Scales the sprite's own size, or without `setNativeSize` the size that the template gave the image.
    Setting<float> multiplyNativeSize{this, "multiplyNativeSize", 1};
    /// Shown for an empty value, which otherwise hides the image.
    Setting<std::string> emptySprite{this, "emptySprite"};
    Injected<SpriteAtlasService> spriteAtlasService;
    std::optional<Vector2> templateSize;
};

/// Shows the nodes of the state that the value names: `<state id="zone" enable="@map @helm" disable="@shop"/>`.
class StateBindingComponent : public SceneBindingComponent<Node, std::string> {
    struct States : FieldOwner {
        Setting<std::string> id{this, "id"};
        /// Hidden in every other state.
        ChildList<Node> enable{this, "enable"};
        /// Hidden on entering this state, and left so.
        ChildList<Node> disable{this, "disable"};
    };

    void OnValueChanged(const std::string& branch, const std::string& stateId) override;

    Entries<States> states{this, "state"};
};

}  // namespace brinehold
