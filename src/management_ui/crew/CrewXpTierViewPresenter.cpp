/*
 * Shows the tier progress on a pair of sliders and plays the tier-up sequence as a routine.
 * Refresh sets everything at once from the tier system, while TierRefresh moves the back slider
 * immediately and lets the front one catch up. Both use the same `slide` tween and cancel it
 * before going on, so one slide at a time drives the front bar. The info popup at the end reads
 * the same tier system when it is set up.
 */
#include "management_ui/crew/CrewXpTierViewPresenter.h"

#include <memory>

#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/crew/CrewXpTierData.h"
#include "data/runtime/CrewXPTierSystem.h"
#include "platform/async/Waits.h"
#include "platform/core/Format.h"
#include "platform/scene/Node.h"
#include "platform/scene/animation/Animator.h"
#include "platform/scene/animation/Tweens.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"
#include "progression/tutorial/TutorialService.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/crew_xp_tier_info.h"
#include "ui/terms/General.h"

namespace brinehold {

REGISTER_SCRIPT(CrewXpTierViewPresenter);
REGISTER_SCRIPT(CrewXpTierInfoPanelViewPresenter);

void CrewXpTierViewPresenter::Awake() {
    infoButton->onClick.Add(this, [this] { OnInfoButton(); });
}

void CrewXpTierViewPresenter::OnEnable() {
    crewXpTierAnimator->SetTrigger("idle");
}

void CrewXpTierViewPresenter::Refresh() {
    const float progress = crewXPTierSystem->GetTierProgress();
    // Cancelled before the values are set, or a running slide would overwrite them on its next
    // step.
    slide.Cancel();
    progressSlider->SetValue(progress);
    progressBackSlider->SetValue(progress);
    const int tier = crewXPTierSystem->GetCurrentTier();
    // Tier 0 stands for no tier yet: the number is left blank and the image takes its place.
    const std::string current = tier == 0 ? std::string() : ToText(tier);
    currentTierLevelText->SetText(current);
    animationCurrentTierLevelText->SetText(current);
    noTierImage->SetActive(tier == 0);
    nextTierLevelText->SetText(crewXPTierSystem->HasReachedMaxTier() ? ScriptLocalization::General::MaxTier()
                                                                     : ToText(tier + 1));
}

void CrewXpTierViewPresenter::TierRefresh(float progress, Action<> callback) {
    progressBackSlider->SetValue(progress);
    slide.Cancel();
    // The tween holds its own handle and tests it at each step, since the slider may be gone
    // before the slide ends.
    const Handle<Slider> front = progressSlider;
    const float from = front->Value();
    const float seconds = dataProviderSystem->GetGameConfig()->crewTierSlideAnimationTime;
    slide = Tweens::Value(this, from, progress, seconds,
                          [front](float value) {
                              if (front) {
                                  front->SetValue(value);
                              }
                          })
                .SetEase(Ease::OutQuad)
                .SetUnscaled()
                .OnComplete(this, [callback] { Invoke(callback); });
}

void CrewXpTierViewPresenter::TierUp(Action<> callback) {
    StartRoutine(PlayTierUp(std::move(callback)));
}

Routine CrewXpTierViewPresenter::PlayTierUp(Action<> callback) {
    tutorialService->Notify("crew_tier_up_animation_start");
    // Shared, since a slide may end after the routine has been stopped.
    const auto slid = std::make_shared<bool>(false);
    // One flag serves all the slides in turn, so it has to be lowered before each starts;
    // otherwise the next wait would end at once on the previous result.
    const auto slideTo = [this, slid](float progress) {
        *slid = false;
        TierRefresh(progress, [slid] { *slid = true; });
        return WaitUntil([slid] { return *slid; });
    };
    co_await slideTo(1);
    crewXpTierAnimator->SetTrigger("tier_up");
    // Switches the labels to the current tier while the medal animates. It also puts both sliders
    // at the real progress, so with 0.3 the next slide runs from 0.3 down to 0, and the last one
    // climbs back to 0.3.
    Refresh();
    co_await slideTo(0);
    co_await WaitSeconds(dataProviderSystem->GetGameConfig()->crewTierUpAnimationTime);
    co_await slideTo(crewXPTierSystem->GetTierProgress());
    Refresh();
    tutorialService->Notify("crew_tier_up_animation_finish");
    // Reached only when the whole sequence has run; a routine stopped earlier never calls back.
    Invoke(callback);
}

void CrewXpTierViewPresenter::OnInfoButton() {
    if (const auto popup =
            guiService->OpenPanelView<CrewXpTierInfoPanelViewPresenter>(Constants::PANEL_ID_CREW_XP_TIER_INFO)) {
        popup->Setup();
    }
}

void CrewXpTierInfoPanelViewPresenter::Awake() {
    closeButton->onClick.Add(
        this, [this] { guiService->ClosePanelView(Constants::PANEL_ID_CREW_XP_TIER_INFO, /*refreshPanels=*/false); });
}

void CrewXpTierInfoPanelViewPresenter::Setup() {
    const Ref<CrewXpTierData> tier = crewXPTierSystem->CurrentCrewXpTierData();
    // Without a tier record both texts read "0".
    battleXp->SetText(tier ? ToText(tier->battleXP) : "0");
    currentTier->SetText(tier ? ToText(tier->tier) : "0");
}

}  // namespace brinehold
