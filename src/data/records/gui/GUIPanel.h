#pragma once

#include <string>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// A screen that the GUI service can open.
struct GUIPanel {
    std::string panelId;
    std::string templatePath;
    bool ignoreTutorialBlock = false;
    /// Built while the game loads, not on first use.
    bool shouldLoadOnStartup = false;
    /// The layer: "HUD", "CONTEXT_HUD", "PANEL", "OVERLAY" or "FLOATING_UI".
    std::string canvasId;

    JSON_RECORD(GUIPanel, panelId, templatePath, ignoreTutorialBlock, shouldLoadOnStartup, canvasId);
};

TABLE_ROOT(GUIPanelsRoot, GUIPanel);

}  // namespace brinehold
