#pragma once

#include <string>

#include "platform/async/Promise.h"
#include "platform/core/Handle.h"
#include "platform/ecs/Systems.h"

namespace brinehold {

class GUIPanelView;
class Node;

/// Opens and closes the panels. The save store's tests override `OpenPanelView`.
// TODO(ui): everything. The save store may ask for a panel before there are any, and then expects an empty handle.
class GUIService : public virtual ISystem {
public:
    struct Settings {
        Handle<Node> contextHudLayer;
        Handle<Node> panelLayer;
        Handle<Node> hudLayer;
        Handle<Node> overlayLayer;
        Handle<Node> floatingUiLayer;
    };

    GUIService() = default;
    explicit GUIService(const Settings& /*settings*/) {}

    Promise Initialize() { return Promise::Resolved(); }
    virtual Handle<GUIPanelView> OpenPanelView(const std::string& /*panelId*/, bool /*isGlobal*/) { return {}; }
};

}  // namespace brinehold
