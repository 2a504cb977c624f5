#pragma once

#include <string>

#include "platform/core/Handle.h"

namespace brinehold {

class GUIPanelView;

/// Opens and closes the panels. The save store's tests override `OpenPanelView`.
// TODO(ui): everything. The save store may ask for a panel before there are any, and then expects an empty handle.
class GUIService {
public:
    virtual ~GUIService() = default;

    virtual Handle<GUIPanelView> OpenPanelView(const std::string& /*panelId*/, bool /*isGlobal*/) { return {}; }
};

}  // namespace brinehold
