#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Script.h"
#include "ui/gui/IGUIController.h"

namespace brinehold {

class IGUIView;

/// The script at the root of every panel, and all that the GUI service knows of it. It passes on what it is told to
/// the panel's presenters, and finds the panel's child views by id. A template names it before its presenters.
class GUIPanelView : public Script {
public:
    GUIPanelView();
    ~GUIPanelView() override;

    GUIPanelView& AssignController(const Handle<IGUIController>& controller);
    GUIPanelView& RemoveController(const Handle<IGUIController>& controller);

    /// The first child view with that id. An unknown id is logged and gives none; a view of another type throws.
    template <class T = Script>
    Handle<T> GetView(std::string_view viewId) const {
        Script* view = FindView(viewId);
        T* typed = dynamic_cast<T*>(view);
        if (view && !typed) {
            ThrowWrongType(viewId);
        }
        return typed;
    }

    /// Both include hidden views.
    static std::vector<Handle<Node>> GetAllChildrenViewSceneObjectsByIdFrom(const Handle<Node>& parent,
                                                                            std::string_view viewId);
    static Handle<Node> GetAnyChildViewSceneObjectByIdFrom(const Handle<Node>& parent, std::string_view viewId);

    bool IsDestroyed() const { return isDestroyed; }

    void OnRefresh();
    void OnAppear(const std::string& panelId);
    void OnDisappear();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Script* FindView(std::string_view viewId) const;
    [[noreturn]] static void ThrowWrongType(std::string_view viewId);
    void TellControllers(void (IGUIController::*operation)()) const;

    std::vector<Handle<IGUIController>> controllers;
    std::vector<Handle<IGUIView>> views;
    bool isDestroyed = false;
};

/// Names the template of a panel, for whoever reads the scene.
class GUIPanelViewLazy : public Script {
public:
    Setting<std::string> templatePath{this, "templatePath"};
};

}  // namespace brinehold
