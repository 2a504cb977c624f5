/*
 * Writes the XP amounts on flyers, and makes the ship's flyer wait before it leaves.
 */
#include "entities/floating/XpFloatingUI.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/widgets/Text.h"

namespace brinehold {

REGISTER_SCRIPT(XpFloatingUI);
REGISTER_SCRIPT(ShipXpFloatingUI);

void XpFloatingUI::SetXpText(int value) {
    text->SetText(Format("{0}xp", value));
}

void ShipXpFloatingUI::Move(Vector3 fromPos, GUIService& guiService, const std::string& panelId,
                            const std::string& viewID, float duration, Action<> onComplete) {
    // The wait counts towards the duration: an idleTime of 0.5 leaves 1.5 of 2 seconds for flying,
    // and never less than 0.
    MoveAfter(idleTime, fromPos, guiService, panelId, viewID, std::max(duration - idleTime, 0.0f),
              std::move(onComplete));
}

void ShipXpFloatingUI::SetXpText(int value) {
    text->SetText(ToText(value));
}

}  // namespace brinehold
