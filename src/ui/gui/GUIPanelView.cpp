/*
 * Relays refresh, appear, disappear and tear-down to a panel's controllers, in the order in which
 * they were assigned, and looks up child views by id. Awake gathers and initialises the child
 * views, so a lookup finds nothing before it has run. OnDestroy empties both lists.
 */
#include "ui/gui/GUIPanelView.h"

#include "data/runtime/TaskEvents.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/core/Log.h"
#include "ui/gui/GUIViews.h"

namespace brinehold {

REGISTER_SCRIPT(GUIPanelView);
REGISTER_SCRIPT(GUIPanelViewLazy);

GUIPanelView::GUIPanelView() = default;
GUIPanelView::~GUIPanelView() = default;

GUIPanelView& GUIPanelView::AssignController(const Handle<IGUIController>& controller) {
    // A controller that is assigned twice is still told of each event only once.
    if (!Lists::Contains(controllers, controller)) {
        controllers.push_back(controller);
    }
    return *this;
}

GUIPanelView& GUIPanelView::RemoveController(const Handle<IGUIController>& controller) {
    Lists::RemoveFirst(controllers, controller);
    return *this;
}

std::vector<Handle<Node>> GUIPanelView::GetAllChildrenViewSceneObjectsByIdFrom(const Handle<Node>& parent,
                                                                               std::string_view viewId) {
    std::vector<Handle<Node>> found;
    for (const Handle<IGUIView>& view : parent->GetScriptsInChildren<IGUIView>(true)) {
        if (view->GetId() == viewId) {
            found.emplace_back(&view->SceneObject());
        }
    }
    return found;
}

Handle<Node> GUIPanelView::GetAnyChildViewSceneObjectByIdFrom(const Handle<Node>& parent, std::string_view viewId) {
    const std::vector<Handle<Node>> found = GetAllChildrenViewSceneObjectsByIdFrom(parent, viewId);
    return found.empty() ? nullptr : found.front();
}

void GUIPanelView::OnRefresh() {
    TellControllers(&IGUIController::OnRefresh);
}

void GUIPanelView::OnAppear(const std::string& panelId) {
    // The node is made active before the controllers are told, so one that closes the panel from
    // its OnAppear leaves it hidden.
    SetActive(true);
    TaskEvents::Dispatch(TaskType::OpenPanel, panelId);
    TellControllers(&IGUIController::OnAppear);
}

void GUIPanelView::OnDisappear() {
    TellControllers(&IGUIController::OnDisappear);
    // A controller may have destroyed the panel while it was being told.
    if (!GetNode().IsDestroyed()) {
        SetActive(false);
    }
}

void GUIPanelView::Awake() {
    isDestroyed = false;
    views = GetNode().GetScriptsInChildren<IGUIView>(true);
    // This pass is finished before the first Init, so it cannot overwrite what an Init does to the
    // visibility of another view.
    for (const Handle<IGUIView>& view : views) {
        view->SceneObject().SetActive(view->AwakeEnabled());
    }
    for (const Handle<IGUIView>& view : views) {
        if (view) {
            view->Init();
        }
    }
}

void GUIPanelView::OnDestroy() {
    // Controllers go first, while the views are still listed and can be found by id.
    TellControllers(&IGUIController::OnTearDown);
    for (const Handle<IGUIView>& view : views) {
        if (view) {
            view->TearDown();
        }
    }
    controllers.clear();
    views.clear();
    isDestroyed = true;
}

Script* GUIPanelView::FindView(std::string_view viewId) const {
    // The first match wins, so of two views with the same id the later one is not reachable here.
    for (const Handle<IGUIView>& view : views) {
        if (view && view->GetId() == viewId) {
            return dynamic_cast<Script*>(view.Get());
        }
    }
    Log::Error(Format("[{0}] Requested view is null: {1}", "GUIPanelView", viewId));
    return nullptr;
}

void GUIPanelView::ThrowWrongType(std::string_view viewId) {
    throw Error(Format("[GUIPanelView] The view {0} is of another type", viewId));
}

void GUIPanelView::TellControllers(void (IGUIController::*operation)()) const {
    // Runs over a copy, since a controller may assign or remove controllers while it is told. One
    // removed during the pass is still told.
    for (const Handle<IGUIController>& controller : std::vector(controllers)) {
        if (controller) {
            (controller.Get()->*operation)();
        }
    }
}

}  // namespace brinehold
