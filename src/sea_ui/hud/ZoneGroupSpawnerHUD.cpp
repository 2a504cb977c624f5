/*
 * Shows the time left until a spawner's next turn: Setup picks the icon from the owner's record,
 * and UpdateHUD follows the entity's timed command. The time is cut to whole seconds and compared
 * with the last second handled, so the texts are rebuilt only when that number changes. The
 * wording names the next object where a translation for it exists, and falls back to a general
 * phrase otherwise.
 */
#include "sea_ui/hud/ZoneGroupSpawnerHUD.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/time/TimeService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/sea/ZoneObjectData.h"
#include "entities/GameEntity.h"
#include "entities/components/GroupSpawnerComponent.h"
#include "entities/components/ObjectComponents.h"
#include "platform/core/Format.h"
#include "platform/widgets/Localization.h"

namespace brinehold {

REGISTER_SCRIPT(ZoneGroupSpawnerHUD);

int ZoneGroupSpawnerHUD::WholeSeconds(float remainingTime) {
    // Converting NaN or a float outside int's range is undefined, so these are caught first. As a
    // float the largest int rounds up to 2147483648, hence >= rather than >. Within the range the
    // fraction is dropped: 12.9 gives 12.
    if (!std::isfinite(remainingTime) || remainingTime >= static_cast<float>(std::numeric_limits<int>::max()) ||
        remainingTime <= static_cast<float>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(std::trunc(remainingTime));
}

std::string ZoneGroupSpawnerHUD::NextObjectId(const GroupSpawnerComponent& group) {
    if (!group.containedObjectId.empty()) {
        return group.containedObjectId;
    }
    const std::vector<std::string>& turn = group.containedArrayObjectIds;
    if (turn.empty()) {
        return "";
    }
    // Clamped so that an index outside the list still names an entry: with three ids, 5 reads the
    // last and -1 the first. The empty list has to be ruled out before this, as the upper bound
    // would be -1.
    return turn.at(static_cast<std::size_t>(std::clamp(group.cycleIndex, 0, static_cast<int>(turn.size()) - 1)));
}

void ZoneGroupSpawnerHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    const Ref<ZoneObjectData> record = dataProviderSystem->GetZoneObjectData(owner->objectId());
    const bool hasIcon = record && !record->icon.empty();
    helperIcon->SetActive(hasIcon);
    if (hasIcon) {
        helperIcon->SetSprite(atlasService->GetSprite(record->icon));
    }
}

void ZoneGroupSpawnerHUD::CleanUp() {
    // Forgets the last second, so a HUD set up again writes its texts even when the new countdown
    // starts on that same second.
    lastSecond = std::numeric_limits<int>::min();
    HUD_Object::CleanUp();
}

void ZoneGroupSpawnerHUD::UpdateHUD() {
    if (!entity || !entity->hasGroupSpawner() || !entity->hasTimedCommand()) {
        if (Container->ActiveSelf()) {
            Container->SetActive(false);
        }
        return;
    }
    if (!Container->ActiveSelf()) {
        return;
    }
    const TimedCommandComponent& timed = entity->timedCommand();
    Container->SetActive(timed.enabled);
    if (!timed.enabled) {
        return;
    }
    const int seconds = WholeSeconds(timed.remainingTime);
    if (seconds == lastSecond) {
        return;
    }
    lastSecond = seconds;
    // A den's turn may have moved on to another kind since the last second.
    const std::string next = NextObjectId(entity->groupSpawner());
    const std::string term = "GridObjects/" + next;
    returnText->SetText(!next.empty() && Localization::HasTerm(term)
                            ? Format(Localization::Translate("Sea/SailsAgainIn"), Localization::Translate(term))
                            : Localization::Translate("Sea/ShipsSailAgainIn"));
    timer->SetText(TimeService::GetFormattedTime(timed.remainingTime, /*showSeconds=*/false));
}

}  // namespace brinehold
