#pragma once

#include <string>
#include <vector>

#include "app/base/values/FloatVector3.h"
#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// The HUDs that float above an island object. Each is a template id; empty for none.
struct SceneObjectHUDData {
    /// An object, type or template id.
    std::string objectId;
    bool centerCameraOnSelect = false;
    FloatVector3 cameraOffset;
    std::string idleHUD;
    std::string selectedHUD;
    /// While something it wants is dragged over it.
    std::string orderListDropHUD;
    /// While something it refuses is.
    std::string orderListDenyHUD;
    std::string holdSelectHUD;
    bool animateSelection = false;
    /// The buildings that the HUD's arrows step through.
    std::vector<std::string> navigationGroup;
    std::string navigationIcon;
    /// Shown under its order list.
    std::string extensionHUD;

    JSON_RECORD(SceneObjectHUDData, objectId, centerCameraOnSelect, cameraOffset, idleHUD, selectedHUD,
                orderListDropHUD, orderListDenyHUD, holdSelectHUD, animateSelection, navigationGroup, navigationIcon,
                extensionHUD);
};

TABLE_ROOT(SceneObjectHUDDataRoot, SceneObjectHUDData);

}  // namespace brinehold
