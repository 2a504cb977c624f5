/*
 * Shows one crew member's skills and fusion level before and after a fusion, carries the fusion
 * out through the crew service and then plays the reveal. SetData fills the first step and keeps
 * the crew record, whose selection is read only when FuseCrew runs. The skill rows built for the
 * first step are moved into the reveal, so both steps share one list of rows. That list is
 * released on the way out, either by cancelling or by returning to the choice of whom to fuse. A
 * second small script closes the explanatory popup.
 */
#include "management_ui/fusion/FusionConfirmationPanelViewPresenter.h"

#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/utils/NodeExtensions.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "island/crew/CrewService.h"
#include "management_ui/fusion/FusionPanelViewPresenter.h"
#include "management_ui/stats/UpgradedStatComponentViewPresenter.h"
#include "platform/core/Numbers.h"
#include "platform/scene/animation/Animator.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/crew_fusion_confirmation_panel.h"
#include "ui/panel_ids/crew_fusion_info_panel.h"
#include "ui/panel_ids/crew_fusion_panel.h"

namespace brinehold {

REGISTER_SCRIPT(FusionConfirmationPanelViewPresenter);
REGISTER_SCRIPT(FusionInfoPanelViewPresenter);

void FusionConfirmationPanelViewPresenter::Awake() {
    fuseButton->onClick.Add(this, [this] { FuseCrew(); });
    cancelButton->onClick.Add(this, [this] { CancelFusion(); });
    animationSkipButton->onClick.Add(this, [this] { SkipAnimation(); });
    confirmButton->onClick.Add(this, [this] { ReturnToCrewSelection(); });
}

void FusionConfirmationPanelViewPresenter::SetData(const Member& target, const Ref<RuntimeCrewData>& crew) {
    SetupTargetFusionCrewMember(target);
    crewToFuse = crew;
}

// Puts the panel back to its first step whatever the last fusion left behind: the reveal is
// hidden, the first step shown and the skip button restored. The target must not be null, as its
// id is read at once. When no crew data is found for that id, the portraits keep their previous
// sprites, no stars show and the harvester lines are hidden.
void FusionConfirmationPanelViewPresenter::SetupTargetFusionCrewMember(const Member& target) {
    confirmationAnimationSceneObject->SetActive(false);
    targetCrewMember = target;
    const Ref<CrewMemberData> data = dataProviderSystem->GetCrewMemberData(target->id);
    crewName->SetText(target->name);
    const bool harvests = data && data->canHarvest;
    harvesterStatIncreaseSceneObject->SetActive(harvests);
    animationHarvesterStatIncreaseSceneObject->SetActive(harvests);
    if (data) {
        const Ref<Sprite> portrait = spriteAtlasService->GetSprite(data->icon);
        crewImage->SetSprite(portrait);
        animationCrewImage->SetSprite(portrait);
        animationCrewBackingImage->SetSprite(portrait);
    }
    // Truncated and not rounded, so a star level of 4.6 lights four stars.
    const int stars = data ? Numbers::TruncateToInt(data->starLevel) : 0;
    ExtensionMethods::ShowFirst(starSceneObjects, stars);
    UpgradedStatComponentViewPresenter::AddSkillRows(*dataProviderSystem, target, crewStatsContainerTransform,
                                                     crewUpgradedStatViewPresenters);
    fromFusionLevelText->SetText(CrewService::FormatFusionLevel(target->fusionLevel));
    upgradedFusionLevelText->SetText(CrewService::FormatFusionLevel(target->fusionLevel + 1));
    confirmationStepOneSceneObject->SetActive(true);
    animationSkipButton->SetActive(true);
}

// Without a target or a crew record nothing is fused and the panel stays as it is.
void FusionConfirmationPanelViewPresenter::FuseCrew() {
    if (!targetCrewMember || !crewToFuse) {
        return;
    }
    crewService->FuseCrewMembers(targetCrewMember, crewToFuse->fusionCrewSelection);
    // Read after the service call, so the reveal shows the level the target holds once the fusion
    // has been handled, not the one computed for the preview.
    animationFusionLevelText->SetText(CrewService::FormatFusionLevel(targetCrewMember->fusionLevel));
    animationCrewNameText->SetText(targetCrewMember->name);
    confirmationAnimationSceneObject->SetActive(true);
    // The rows change parent instead of being built again. They stay in the same list, so
    // ClearRows still releases them from their new place.
    for (const auto& row : crewUpgradedStatViewPresenters) {
        if (row) {
            row->GetNode().SetParent(animationCrewStatsContainerTransform, /*worldPositionStays=*/false);
            row->DisplayOnlyNewValues();
        }
    }
    upgradedFusionLevelText->SetText(CrewService::FormatFusionLevel(targetCrewMember->fusionLevel));
    confirmationStepOneSceneObject->SetActive(false);
}

// Hiding the button first means the skip can be tapped once for each reveal;
// SetupTargetFusionCrewMember brings it back.
void FusionConfirmationPanelViewPresenter::SkipAnimation() {
    animationSkipButton->SetActive(false);
    revealAnimator->Play("RewardReveal", 1);
}

void FusionConfirmationPanelViewPresenter::ClearRows() {
    GameUtils::ReleaseComponents(crewUpgradedStatViewPresenters);
}

// Order matters here: the stored target of the fusion screen is cleared before that screen is
// opened, since its OnAppear reads it, and the highlight is handed over afterwards.
void FusionConfirmationPanelViewPresenter::ReturnToCrewSelection() {
    ClearRows();
    const Member target = targetCrewMember;
    guiService->ClosePanelView(Constants::PANEL_ID_CREW_FUSION_CONFIRMATION, /*refreshPanels=*/false);
    // Shown again, the screen would open on the target's materials; after a fusion it opens on the choice of whom to
    // fuse, with the fused one lit.
    if (const auto fusion = guiService->GetPanelView<FusionPanelViewPresenter>(Constants::PANEL_ID_CREW_FUSION)) {
        fusion->SetTargetCrewFusionMember(nullptr);
    }
    if (const auto fusion = guiService->OpenPanelView<FusionPanelViewPresenter>(Constants::PANEL_ID_CREW_FUSION)) {
        fusion->SetTargetSelectionData(target);
    }
}

// Leaves the chosen crew in the record, so the fusion screen underneath keeps its selection.
void FusionConfirmationPanelViewPresenter::CancelFusion() {
    ClearRows();
    guiService->ClosePanelView(Constants::PANEL_ID_CREW_FUSION_CONFIRMATION, /*refreshPanels=*/true);
}

void FusionInfoPanelViewPresenter::Awake() {
    closeButton->onClick.Add(
        this, [this] { guiService->ClosePanelView(Constants::PANEL_ID_CREW_FUSION_INFO, /*refreshPanels=*/false); });
}

}  // namespace brinehold
