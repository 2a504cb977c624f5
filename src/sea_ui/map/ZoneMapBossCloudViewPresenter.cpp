/*
 * Opens and closes a boss's note on the chart according to where its cloud stands on the screen,
 * until a button takes over. Awake turns two configured shares of the screen into a centred
 * rectangle, FixedUpdate tests the view's transform against it, and the buttons and the test both
 * end in ShowTooltip. Until SetData has picked one of the two notes, ShowTooltip does nothing.
 */
#include "sea_ui/map/ZoneMapBossCloudViewPresenter.h"

#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "platform/async/Time.h"
#include "platform/render/Screen.h"

namespace brinehold {

REGISTER_SCRIPT(ZoneMapBossCloudViewPresenter);

void ZoneMapBossCloudViewPresenter::Awake() {
    for (const Handle<Button>& show : {showTooltipButton.Get(), showInactiveTooltipButton.Get()}) {
        if (show) {
            show->onClick.Add(this, [this] { OnShowByHand(); });
        }
    }
    for (const Handle<Button>& close : {closeTooltipButton.Get(), closeInactiveTooltipButton.Get()}) {
        if (close) {
            close->onClick.Add(this, [this] { OnCloseByHand(); });
        }
    }
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    screenWidthPercentage = config->zoneMapBossCloudMiddleColumnAreaWidthPercentage;
    screenHeightPercentage = config->zoneMapBossCloudColumnAreaHeightPercentage;
    ComputeViewBounds();
}

void ZoneMapBossCloudViewPresenter::ComputeViewBounds() {
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    const float w = screenWidthPercentage * width;
    const float h = screenHeightPercentage * height;
    // Halving the space left over centres the rectangle: a screen 1000 wide with a share of 0.4
    // gives w = 400 and a left edge at 300.
    viewBounds = Rect{(width - w) / 2, (height - h) / 2, w, h};
}

void ZoneMapBossCloudViewPresenter::SetData(bool showActiveBossTooltip) {
    currentTooltip = showActiveBossTooltip ? activeTooltip.Get() : inactiveTooltip.Get();
}

void ZoneMapBossCloudViewPresenter::SetScreenWidthPercentageAsSides() {
    // Awake stores the middle column's share in this same field, so this call has to come after it
    // to last.
    screenWidthPercentage = dataProviderSystem->GetGameConfig()->zoneMapBossCloudSidesColumnAreaWidthPercentage;
    ComputeViewBounds();
}

void ZoneMapBossCloudViewPresenter::ShowTooltip(bool value) {
    if (!currentTooltip) {
        return;
    }
    currentTooltip->SetActive(value);
}

void ZoneMapBossCloudViewPresenter::FixedUpdate() {
    if (!canShowTooltip || Time::FrameCount() % FRAMES_FOR_EACH_EXECUTION != 0) {
        return;
    }
    ShowTooltip(GameUtils::IsTransformFullyVisibleFrom(viewBounds, *GetScript<RectTransform>()));
}

void ZoneMapBossCloudViewPresenter::OnShowByHand() {
    // Cleared so that the next FixedUpdate does not undo the player's choice; nothing in this
    // class sets it again.
    canShowTooltip = false;
    ShowTooltip(true);
}

void ZoneMapBossCloudViewPresenter::OnCloseByHand() {
    canShowTooltip = false;
    ShowTooltip(false);
}

}  // namespace brinehold
