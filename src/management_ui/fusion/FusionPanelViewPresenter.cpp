/*
 * Runs the two steps of a fusion: choosing the pirate to improve, then choosing the crew to spend
 * on it. Both openings put up the loading panel and start a routine that rebuilds the cards, waits
 * briefly and shows the right step. Picking a target sets the meter's goal and lists the possible
 * materials; each material picked or put back changes both the star count and the selection in the
 * crew record, then refreshes the meter and the fuse button. That shared selection is what the
 * confirmation popup receives, so the count and the record have to change together.
 */
#include "management_ui/fusion/FusionPanelViewPresenter.h"

#include <algorithm>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/utils/NodeExtensions.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/crew/CrewFusionData.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "entities/factory/FactoryGUI.h"
#include "island/crew/CrewService.h"
#include "management_ui/crew/CrewCardViewPresenter.h"
#include "management_ui/fusion/FusionConfirmationPanelViewPresenter.h"
#include "management_ui/shell/ManagementPanelViewPresenter.h"
#include "management_ui/stats/UpgradedStatComponentViewPresenter.h"
#include "platform/async/Waits.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/scene/animation/Tweens.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"
#include "store/shop/ShopItemPanelSystem.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/crew_fusion_confirmation_panel.h"
#include "ui/panel_ids/crew_fusion_info_panel.h"
#include "ui/panel_ids/crew_fusion_panel.h"
#include "ui/panel_ids/loading.h"
#include "ui/panel_ids/management_panel.h"

namespace brinehold {

REGISTER_SCRIPT(FusionPanelViewPresenter);

namespace {

// Real seconds between building the cards and swapping the panels, with the loading panel still
// open.
constexpr double CoverWait = 0.04;
constexpr float MeterTime = 1;

// Compares identity by value, so two separate records of the same pirate match. Both ids must
// agree.
bool Same(const RuntimePlayerCrewMemberData& a, const RuntimePlayerCrewMemberData& b) {
    return a.id == b.id && a.uniqueId == b.uniqueId;
}

}  // namespace

// Starts with the invalid button in place of the fuse button, as nothing is chosen yet. A target
// set before this runs is dropped.
void FusionPanelViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] { OnCloseButton(); });
    infoButton->onClick.Add(this, [this] { OnInfoButton(); });
    backButton->onClick.Add(this, [this] { OnBackButton(); });
    fuseButton->onClick.Add(this, [this] { OnFuseButton(); });
    shopButton->onClick.Add(this, [this] { OnShopButton(); });
    managementButton->onClick.Add(this, [this] { OnManagementPanelButton(); });
    noCrewToFuseButton->onClick.Add(this, [this] { OnManagementPanelButton(); });
    fuseInvalidButton->SetActive(true);
    fuseButton->SetActive(false);
    fusionCrewSelectionEmptyState->SetActive(false);
    targetCrewFusionMember = nullptr;
}

// A target stored beforehand opens the panel on its materials; without one the player starts at
// the choice of whom to fuse.
void FusionPanelViewPresenter::OnAppear() {
    if (targetCrewFusionMember) {
        SetTargetData(targetCrewFusionMember);
    } else {
        SetData(nullptr);
    }
}

// Forgetting the target makes the next appearance start from the plain choice unless a new one is
// set.
void FusionPanelViewPresenter::OnTearDown() {
    CleanUp(true);
    targetCrewFusionMember = nullptr;
}

void FusionPanelViewPresenter::SetData(const Member& highlight) {
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING);
    StartRoutine(OpenUnfocused(highlight));
}

void FusionPanelViewPresenter::SetTargetData(const Member& member) {
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING);
    StartRoutine(OpenFocused(member));
}

Routine FusionPanelViewPresenter::OpenUnfocused(Member highlight) {
    CleanUp(true);
    SetupCrewSelectionPanel(highlight);
    co_await WaitRealSeconds(CoverWait);
    crewSelectionPanel->SetActive(true);
    crewFusionPanel->SetActive(false);
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING, /*refreshPanels=*/false);
}

// The member is taken by value because the routine goes on after its caller has returned; a
// reference could dangle once the wait is over. It must not be null, since the search reads its
// ids.
Routine FusionPanelViewPresenter::OpenFocused(Member member) {
    CleanUp(true);
    SetupCrewSelectionPanel(nullptr);
    co_await WaitRealSeconds(CoverWait);
    // The target cards have just been rebuilt, so the target's card is looked up by identity.
    // Going through the card lets this opening share OnFuseCrew with a real press.
    const auto found = std::ranges::find_if(activeCrewCardViewPresenters, [&](const Card& card) {
        return card && Same(*card->GetPlayerCrewMember(), *member);
    });
    // A target that is neither aboard nor ashore has no card, for instance one in the depot. The
    // error is recorded and the player gets the ordinary choice, so the loading panel still closes
    // over a usable screen.
    if (found == activeCrewCardViewPresenters.end()) {
        ErrorReporting::RecordException("NullReferenceException", Format("NULL presenter for target crew member: {0}",
                                                                         "RuntimePlayerCrewMemberData"));
        crewSelectionPanel->SetActive(true);
        crewFusionPanel->SetActive(false);
    } else {
        OnFuseCrew(*found);
    }
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING, /*refreshPanels=*/false);
}

// The star count used for the meter and the fusion rules: rounded to the nearest whole number, and
// 0 when the crew data is not found.
int FusionPanelViewPresenter::StarsOf(const Member& member) {
    const Ref<CrewMemberData> data = dataProviderSystem->GetCrewMemberData(member->id);
    return data ? Numbers::RoundToInt(data->starLevel) : 0;
}

FusionPanelViewPresenter::Card FusionPanelViewPresenter::CreateCard(const Handle<Node>& container, int index) {
    const Card card =
        GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_CREW_CARD_COMPONENT, container)
            ->GetScript<CrewCardViewPresenter>();
    card->GetNode().SetSiblingIndex(index);
    return card;
}

// Lists the crew aboard first and those ashore after them, each group with the most stars first.
// Members in the depot are left out of the second group. A null highlight lights no card.
void FusionPanelViewPresenter::SetupCrewSelectionPanel(const Member& highlight) {
    const Ref<RuntimeCrewData> crew = runtimeCrewDataService->GetRuntimeCrewData();
    const auto byStars = [this](const Member& a, const Member& b) {
        const Ref<CrewMemberData> dataA = dataProviderSystem->GetCrewMemberData(a->id);
        const Ref<CrewMemberData> dataB = dataProviderSystem->GetCrewMemberData(b->id);
        // Negating the levels turns the ascending sort into a descending one: 5 stars give -10 and
        // 3 give -8, so the five-star pirate comes first. Missing data counts as 0 stars and sorts
        // behind.
        return -5.0f - (dataA ? dataA->starLevel : 0) < -5.0f - (dataB ? dataB->starLevel : 0);
    };
    // A copy, so sorting it leaves the order in the crew record alone. The stable sort keeps that
    // order among equal stars.
    std::vector<Member> aboard = crew->activeCrewMembers;
    std::ranges::stable_sort(aboard, byStars);
    std::vector<Member> ashore;
    for (const Member& member : crew->availableCrewMembers) {
        if (!crew->IsCrewMemberActive(member) && !crew->IsCrewMemberInDepot(member)) {
            ashore.push_back(member);
        }
    }
    std::ranges::stable_sort(ashore, byStars);
    aboard.insert(aboard.end(), ashore.begin(), ashore.end());
    int index = 0;
    for (const Member& member : aboard) {
        const Card card = CreateCard(activeCrewSelectionContainerTransform, index++);
        card->SetupFusionCrewSelectionFront(member);
        card->AddFuseHandler(this, "OnFuseCrew", [this](const Card& pressed) { OnFuseCrew(pressed); });
        card->TriggerHighlight(highlight && Same(*highlight, *member));
        activeCrewCardViewPresenters.push_back(card);
    }
}

// Moves from the first step to the second. The old selection is emptied first, because the meter
// restarts at 0 and the validity check reads the selection. SetupMainFusionCrewMember has to come
// before the other two setup calls, as it stores the target and the meter's goal they rely on.
void FusionPanelViewPresenter::OnFuseCrew(const Card& card) {
    if (!card) {
        return;
    }
    runtimeCrewDataService->GetRuntimeCrewData()->fusionCrewSelection.clear();
    SetupMainFusionCrewMember(card->GetPlayerCrewMember());
    crewSelectionPanel->SetActive(false);
    crewFusionPanel->SetActive(true);
    SetupFusionCrewPanel(targetCrewFusionMember);
    UpdateFusionMeter(std::nullopt);
}

void FusionPanelViewPresenter::SetupMainFusionCrewMember(const Member& member) {
    targetCrewFusionMember = member;
    const Ref<CrewMemberData> data = dataProviderSystem->GetCrewMemberData(member->id);
    crewName->SetText(member->name);
    // The star icons use the truncated level while the fusion rules below use the rounded one: a
    // level of 4.6 shows four icons but is looked up as 5.
    const int stars = data ? Numbers::TruncateToInt(data->starLevel) : 0;
    if (data) {
        crewImage->SetSprite(spriteAtlasService->GetSprite(data->icon));
    }
    ExtensionMethods::ShowFirst(starSceneObjects, stars);
    evolverIconSceneObject->SetActive(data && !data->mergeables.empty());
    harvesterIconSceneObject->SetActive(data && data->canHarvest);
    harvesterStatIncreaseSceneObject->SetActive(data && data->canHarvest);
    UpgradedStatComponentViewPresenter::AddSkillRows(*dataProviderSystem, member, crewStatsContainerTransform,
                                                     crewUpgradedStatViewPresenters);
    fusionLevelText->SetText(CrewService::FormatFusionLevel(member->fusionLevel));
    const int rounded = StarsOf(member);
    fusionMaxLevelText->SetText(Format("{0}", crewService->GetMaxFusionLevel(rounded)));
    // The goal depends on both the star level and the current fusion level, so it has to be worked
    // out again for each target.
    fusionMeterMax =
        CrewService::GetStarsRequired(dataProviderSystem->GetCrewFusionDataByStarLevel(rounded), member->fusionLevel);
    fusionMeterCurrent = 0;
}

// Offers as material only crew who are neither aboard nor in the depot. The order is the reverse
// of the target list, fewest stars first, so the cheapest crew are at the front.
void FusionPanelViewPresenter::SetupFusionCrewPanel(const Member& target) {
    const Ref<RuntimeCrewData> crew = runtimeCrewDataService->GetRuntimeCrewData();
    std::vector<Member> ashore;
    for (const Member& member : crew->availableCrewMembers) {
        if (!crew->IsCrewMemberActive(member) && !crew->IsCrewMemberInDepot(member)) {
            ashore.push_back(member);
        }
    }
    std::ranges::stable_sort(ashore, [this](const Member& a, const Member& b) {
        const Ref<CrewMemberData> dataA = dataProviderSystem->GetCrewMemberData(a->id);
        const Ref<CrewMemberData> dataB = dataProviderSystem->GetCrewMemberData(b->id);
        return (dataA ? dataA->starLevel : 0) < (dataB ? dataB->starLevel : 0);
    });
    for (std::size_t index = 0; index < ashore.size(); ++index) {
        const Member& member = ashore.at(index);
        // The target may itself be ashore, and it must not be offered as material for its own
        // fusion.
        if (member->uniqueId == target->uniqueId) {
            continue;
        }
        const Card card = CreateCard(fusionCrewSelectionContainerTransform, static_cast<int>(index));
        card->SetupFusionSelectionFront(member);
        card->AddUnequipHandler(this, "OnDeselectCrewFuseMember",
                                [this](const Card& pressed) { OnDeselectCrewFuseMember(pressed); });
        card->AddFuseHandler(this, "OnSelectCrewFuseMember",
                             [this](const Card& pressed) { OnSelectCrewFuseMember(pressed); });
        fusionCrewCardViewPresenters.push_back(card);
    }
    // Tested after the target was skipped, so the empty notice also shows when the target is the
    // only one ashore.
    fusionCrewSelectionEmptyState->SetActive(fusionCrewCardViewPresenters.empty());
}

void FusionPanelViewPresenter::OnSelectCrewFuseMember(const Card& card) {
    if (!card) {
        return;
    }
    // Fullness is tested before the pick is added, so the last pick may overshoot. With a goal of
    // 10 and 9 stars in, a five-star pirate is accepted and the count becomes 14; the next pick is
    // refused with a floating message.
    if (fusionMeterCurrent >= fusionMeterMax) {
        factoryGUI->DisplayFloatingTextScreenPos(Localization::Translate("General/FusionFull"),
                                                 card->GetNode().Position());
        return;
    }
    const Member member = card->GetPlayerCrewMember();
    const int stars = StarsOf(member);
    fusionMeterCurrent += stars;
    // The selection has to be updated before UpdateFusionMeter, which asks the crew service about
    // it.
    runtimeCrewDataService->GetRuntimeCrewData()->fusionCrewSelection.push_back(member);
    card->SetupFusionSelectionBack(member);
    UpdateFusionMeter(Format("+{0}", stars));
}

void FusionPanelViewPresenter::OnDeselectCrewFuseMember(const Card& card) {
    if (!card) {
        return;
    }
    const Member member = card->GetPlayerCrewMember();
    const int stars = StarsOf(member);
    // Takes off the same rounded stars that picking added. As the count is not capped, putting
    // back five stars from 14 returns it to 9, not to 5.
    fusionMeterCurrent -= stars;
    std::erase_if(runtimeCrewDataService->GetRuntimeCrewData()->fusionCrewSelection,
                  [&](const Member& each) { return Same(*each, *member); });
    card->SetupFusionSelectionBack(member);
    UpdateFusionMeter(Format("-{0}", stars));
}

// Only the display is capped: 14 stars against a goal of 10 read as 10/10 and fill the bar.
// Without text no floating star appears, as when a target has just been picked.
void FusionPanelViewPresenter::UpdateFusionMeter(const std::optional<std::string>& starText) {
    fusionMeterText->SetText(Format("{0}/{1}", std::min(fusionMeterCurrent, fusionMeterMax), fusionMeterMax));
    // The casts avoid integer division, which would turn 9 of 12 into 0 instead of 0.75. A goal of
    // 0 shows a full bar and avoids dividing by zero.
    const float progress =
        fusionMeterMax > 0 ? std::min(static_cast<float>(fusionMeterCurrent) / static_cast<float>(fusionMeterMax), 1.0f)
                           : 1.0f;
    AnimateFusionMeter(progress, starText);
    // The crew service decides on the actual selection whether fusing is allowed, not the meter.
    // Exactly one of the two buttons is shown.
    const bool valid = targetCrewFusionMember &&
                       crewService->ValidStarsForFuse(
                           targetCrewFusionMember, runtimeCrewDataService->GetRuntimeCrewData()->fusionCrewSelection);
    fuseButton->SetActive(valid);
    fuseInvalidButton->SetActive(!valid);
}

void FusionPanelViewPresenter::AnimateFusionMeter(float progress, const std::optional<std::string>& starText) {
    if (starText) {
        factoryGUI->DisplayFusionMeterStar(*starText, starFXHolder);
    }
    // One slider jumps to the new value at once while the other catches up over MeterTime.
    lerpSlider->SetValue(progress);
    // The running tween is cancelled first, or two would write to the same slider. The new one
    // starts from the slider's present value, so quick picks carry on from where the bar stands.
    fill.Cancel();
    const Handle<Slider> slider = fillSlider;
    // The callback holds its own handle and tests it on each step, in case the slider goes away
    // before the tween ends. The easing slows towards the end: going from 0 to 0.8, the bar is
    // already at 0.6 at half time.
    fill = Tweens::Value(this, slider->Value(), progress, MeterTime,
                         [slider](float value) {
                             if (slider) {
                                 slider->SetValue(value);
                             }
                         })
               .SetEase(Ease::OutQuad)
               .SetUnscaled();
}

// Needs a target; UpdateFusionMeter shows the button only when there is one. The click is tracked
// before the popup opens, so it counts even if the player then cancels.
void FusionPanelViewPresenter::OnFuseButton() {
    const Ref<RuntimeCrewData> crew = runtimeCrewDataService->GetRuntimeCrewData();
    AnalyticTracker::TrackCrewFuseButtonClicked(targetCrewFusionMember->id, ToText(targetCrewFusionMember->fusionLevel),
                                                ToText(fusionMeterMax), crew->fusionCrewSelection);
    if (const auto popup = guiService->OpenPanelView<FusionConfirmationPanelViewPresenter>(
            Constants::PANEL_ID_CREW_FUSION_CONFIRMATION)) {
        popup->SetData(targetCrewFusionMember, crew);
    }
}

// A full clean-up also drops the target cards, which the openings rebuild; a partial one keeps
// them for going back. The names given when removing handlers must match those used when adding
// them.
void FusionPanelViewPresenter::CleanUp(bool full) {
    if (full) {
        GameUtils::ReleaseComponents(activeCrewCardViewPresenters,
                                     [this](const Card& card) { card->RemoveFuseHandler(this, "OnFuseCrew"); });
    }
    GameUtils::ReleaseComponents(fusionCrewCardViewPresenters, [this](const Card& card) {
        card->RemoveUnequipHandler(this, "OnDeselectCrewFuseMember");
        card->RemoveFuseHandler(this, "OnSelectCrewFuseMember");
    });
    GameUtils::ReleaseComponents(crewUpgradedStatViewPresenters);
    fusionCrewSelectionEmptyState->SetActive(false);
}

void FusionPanelViewPresenter::OnCloseButton() {
    CleanUp(true);
    targetCrewFusionMember = nullptr;
    guiService->ClosePanelView(Constants::PANEL_ID_CREW_FUSION, /*refreshPanels=*/true);
    guiService->ChangeState(Constants::GUI_STATE_ID_LEVEL_HUD);
}

// The target cards were only hidden, so they can be shown again without the loading panel. Just
// the materials and skill rows are released.
void FusionPanelViewPresenter::OnBackButton() {
    crewSelectionPanel->SetActive(true);
    crewFusionPanel->SetActive(false);
    CleanUp(false);
}

void FusionPanelViewPresenter::OnInfoButton() {
    guiService->OpenPanelView(Constants::PANEL_ID_CREW_FUSION_INFO);
}

void FusionPanelViewPresenter::OnShopButton() {
    shopItemPanelSystem->ShowCrewPanel();
}

void FusionPanelViewPresenter::OnManagementPanelButton() {
    // Read before the state changes, because afterwards it would name the management state and the
    // panel could not be told where to return.
    const std::string previous = guiService->CurrentStateId();
    guiService->ChangeState(Constants::GUI_STATE_ID_MANAGEMENT_PANEL_STATE);
    if (const auto panel =
            guiService->GetPanelView<ManagementPanelViewPresenter>(Constants::PANEL_ID_MANAGEMENT_PANEL)) {
        panel->Setup(/*reopenPreviousState=*/true, previous, ManagementTabState::crew);
    }
}

}  // namespace brinehold
