/*
 * Runs the countdown over an object and the button that completes it early. Setup builds the
 * speed-up details for the object, and UpdateHUD and OnSpeedUp then lean on them, while the helper
 * does the timing and the spending.
 */
#include "island_hud/objects/TimerHUD.h"

#include <string>

#include "analytics/AnalyticTracker.h"
#include "data/queries/DataProviderSystem.h"
#include "entities/GameEntity.h"
#include "entities/components/ObjectComponents.h"
#include "island_hud/speed_up/SpeedUpTypeDetails.h"
#include "island_hud/speed_up/SpeedUpTypeDetailsFactory.h"
#include "island_hud/speed_up/SpeedUpTypeHelper.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

REGISTER_SCRIPT(TimerHUD);

void TimerHUD::Awake() {
    HUD_Object::Awake();
    speedUpButton->onClick.Add(this, [this] { OnSpeedUp(); });
}

void TimerHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    // The button needs a timed command that is enabled and does not forbid skipping; the timer
    // text is not affected by this.
    speedUpContainer->SetActive(entity->hasTimedCommand() && entity->timedCommand().enabled &&
                                !entity->timedCommand().disableSkipButton);
    speedUpTypeDetails =
        speedUpTypeDetailsFactory->Create(SPEED_UP_TYPE, dataProvider->GetGridObjectData(entity->objectId()));
    // This has to follow the creation above, because the cost callback in UpdateHUD dereferences
    // the details.
    UpdateHUD();
}

void TimerHUD::UpdateHUD() {
    // The price is computed inside the callback, so it is refreshed when the helper calls back.
    speedUpTypeHelper->UpdateHUD(
        entity, timerText, [this] { speedUpCost->SetText(std::to_string(speedUpTypeDetails->CalculateCost(entity))); });
}

void TimerHUD::OnSpeedUp() {
    speedUpTypeHelper->SpeedUp(entity, speedUpTypeDetails, &GetNode(), ORIGIN_SCREEN, [this](int cost) {
        // Tracking sits in the callback because the cost to report arrives as its argument.
        AnalyticTracker::TrackSpendHC(speedUpTypeDetails->DefaultSpendHCTrackingType, cost,
                                      SpeedUpTypeHelper::DEFAULT_TRACKED_ITEM, entity->objectId());
    });
}

}  // namespace brinehold
