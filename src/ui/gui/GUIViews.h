#pragma once

#include <string>

#include "platform/core/Action.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Toggle.h"

namespace brinehold {

/// A part of a panel that presenters and tutorial steps find by its id.
class IGUIView : public virtual LifetimeOwner {
public:
    /// Whether it is shown when its panel wakes.
    virtual bool AwakeEnabled() const = 0;
    virtual void Init() = 0;
    virtual const std::string& GetId() const = 0;
    virtual void TearDown() = 0;

    virtual Node& SceneObject() const = 0;
};

/// What the three kinds of view share. One whose template gives no `id` goes by the name of its node.
class GUIChildView : public Script, public IGUIView {
public:
    bool AwakeEnabled() const override { return awakeEnabled; }
    const std::string& GetId() const override { return id->empty() ? GetNode().name : *id; }
    void TearDown() override {}
    Node& SceneObject() const override { return GetNode(); }

    Setting<bool> awakeEnabled{this, "awakeEnabled", true};
    Setting<std::string> id{this, "id"};
};

/// A button that moves the tutorial on before anyone else hears of its click.
class GUIButtonView : public GUIChildView {
public:
    void Init() override;
    void TearDown() override;

    /// With `reset`, the callback replaces all the others.
    void AddListener(Owner owner, Action<> callback, bool reset = false);

    Handle<Button> button;

private:
    void AddTutorialListener();
};

class GUIToggleView : public GUIChildView {
public:
    void Init() override;

    void AddListener(Owner owner, Action<bool> callback);

    Handle<Toggle> toggle;
};

class GUIRectView : public GUIChildView {
public:
    void Init() override;

    Handle<RectTransform> rectTransform;
};

}  // namespace brinehold
