#pragma once

#include <string>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// A visual effect in the world or on the interface.
struct VFXData {
    std::string id;
    /// The view. Tables call it "template".
    std::string viewTemplate;
    /// Seconds until it is removed.
    float activeTime = 0;
    bool ignoreTimescale = false;
    bool isGUI = false;
    /// Where it flies.
    std::string moveToPanel;
    /// What flashes when it arrives.
    std::string flashPanel;
    /// Stays with the entity that caused it.
    bool followsTrigger = false;
    /// An entity has at most one at a time.
    bool isUniqueOnTrigger = false;
    std::string audioId;
    std::string destroyAudioId;
    /// The image inside it that shows dynamicIconSprite.
    std::string dynamicIconView;
    std::string dynamicIconSprite;

    JSON_RECORD(VFXData, id, (viewTemplate, "template"), activeTime, ignoreTimescale, isGUI, moveToPanel, flashPanel,
                followsTrigger, isUniqueOnTrigger, audioId, destroyAudioId, dynamicIconView, dynamicIconSprite);
};

TABLE_ROOT(VFXDataRoot, VFXData);

}  // namespace brinehold
