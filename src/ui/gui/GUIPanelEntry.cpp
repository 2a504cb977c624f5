/*
 * Builds a panel's view from its template, under the layer given at construction, and keeps the
 * handle for later calls.
 */
#include "ui/gui/GUIPanelEntry.h"

#include <utility>

#include "platform/core/Errors.h"
#include "platform/scene/Templates.h"

namespace brinehold {

GUIPanelEntry::GUIPanelEntry(const GUIPanel& row, Handle<Node> layer) : GUIPanel(row), layer(std::move(layer)) {}

void GUIPanelEntry::Instantiate() {
    if (shouldLoadOnStartup) {
        GetView();
    }
}

void GUIPanelEntry::Destroy() {
    if (view) {
        view->GetNode().Destroy();
    }
}

void GUIPanelEntry::CreateView() {
    if (!Templates::Exists(templatePath)) {
        throw ContentError("[GUIPanel] template not found in path " + templatePath);
    }
    // Created inactive, so that the view can be checked, stored and named before its scripts wake.
    const Handle<Node> root = Templates::InstantiateAt(templatePath, {.parent = layer, .active = false});
    view = root->GetScript<GUIPanelView>();
    if (!view) {
        // Without this the rejected root would stay behind in the layer as an inactive node.
        root->Destroy();
        throw ContentError("[GUIPanel] no GUIPanelView on the root of " + templatePath);
    }
    root->name = panelId;

    // The view is known before it wakes, since its presenters may ask the service for it.
    root->SetActive(true);
    root->SetActive(false);
}

}  // namespace brinehold
