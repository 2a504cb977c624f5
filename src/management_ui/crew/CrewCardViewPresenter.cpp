/*
 * Dresses one crew card for one of four modes, hired, not hired, the fusion target and the fusion
 * material, each with a front and a back. Every set-up takes the same path: CommonSetup clears the
 * former state and stores the member and its record, WireFlip ties a face button to the opposite
 * face of the same mode, and ShowFront or ShowBack fills the nodes from the stored fields. What a
 * mode changes on top comes last, since the shared steps would overwrite it. Taps on the action
 * buttons leave as events that carry a handle to the card.
 */
#include "management_ui/crew/CrewCardViewPresenter.h"

#include <algorithm>
#include <utility>

#include "app/base/constants/TemplateIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/utils/NodeExtensions.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/config/NamingConfig.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/crew/CrewSkillData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "island/crew/CrewService.h"
#include "management_ui/crew/CrewCardBoostInfoViewPresenter.h"
#include "management_ui/crew/CrewRarity.h"
#include "platform/core/Numbers.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "ui/widgets/PriceFill.h"

namespace brinehold {

REGISTER_SCRIPT(CrewCardViewPresenter);

namespace {

// Compares the records by value and not by pointer, so an equal copy loaded elsewhere goes too,
// and so does every duplicate. A member that is not listed leaves the list as it was.
void Erase(std::vector<Ref<RuntimePlayerCrewMemberData>>& list, const RuntimePlayerCrewMemberData& member) {
    std::erase_if(list, [&](const Ref<RuntimePlayerCrewMemberData>& each) { return *each == member; });
}

}  // namespace

// These handlers belong to the card itself and are added once, unlike the flips, which are
// replaced at each set-up. The handle is made at the moment of the tap. Fuse has its own handler
// set in this class, while the other events come with the base classes.
void CrewCardViewPresenter::Awake() {
    const auto card = [this] { return Handle<CrewCardViewPresenter>(this); };
    hiredInfoButton->onClick.Add(this, [this, card] { onInfo.Invoke(card()); });
    // The hire button raises the info event, the same as the info button: a tap here spends
    // nothing, and the listener decides what to open.
    notHiredHireButton->onClick.Add(this, [this, card] { onInfo.Invoke(card()); });
    hiredUnequipButton->onClick.Add(this, [this, card] { onUnequip.Invoke(card()); });
    hiredEquipButton->onClick.Add(this, [this, card] { onEquip.Invoke(card()); });
    hiredFusionButton->onClick.Add(this, [this, card] { onFuse.Invoke(card()); });
}

// The order of the lists decides, not the length of the match: with lads "Al" and "Alfred", the
// name "Alfred_02" gives "Al". The comparison is case-sensitive. An empty entry is found in every
// name, so the emptiness test keeps it from being returned as a match.
std::string CrewCardViewPresenter::DisplayName(const std::vector<std::string>& lads,
                                               const std::vector<std::string>& lasses, const std::string& name) {
    for (const std::vector<std::string>* names : {&lads, &lasses}) {
        const auto found =
            std::ranges::find_if(*names, [&](const std::string& each) { return name.find(each) != std::string::npos; });
        if (found != names->end() && !found->empty()) {
            return *found;
        }
    }
    return {};
}

// Releases the skill cells of both faces and both halves, whichever the last set-up filled, so
// that the next one does not add to them. Renewing flips drops the flip handlers, without which a
// button would run the old flip beside the new one.
void CrewCardViewPresenter::CleanUp() {
    GameUtils::ReleaseComponents(crewCardBoostInfoIconViewPresenters);
    GameUtils::ReleaseComponents(hiredFrontCrewCardBoostInfoViewPresenters);
    GameUtils::ReleaseComponents(notHiredFrontCrewCardBoostInfoViewPresenters);
    flips.Renew();
}

// Has to run first in every set-up: it renews flips, so a flip wired before it would be lost, and
// it stores the two fields that ShowFront and ShowBack read. It also turns off whatever only some
// modes turn on, so each mode need only switch on its own extras.
void CrewCardViewPresenter::CommonSetup(const Member& member, Ref<CrewMemberData> data) {
    CleanUp();
    playerCrewMember = member;
    // A flip hands back the record that the card already holds, and a caller that gives none costs
    // a lookup. The lookup may still find nothing, so crewMemberData can be null from here on.
    crewMemberData = data ? data : dataProviderSystem->GetCrewMemberData(member->id);
    newCrewStateSceneObject->SetActive(runtimeCrewDataService->GetRuntimeCrewData()->IsNewCrewMember(member));
    fusionLevelText->SetText(CrewService::FormatFusionLevel(member->fusionLevel));
    hiredFusionButton->SetActive(false);
    hiredFusionMaxButton->SetActive(false);
    onShipSceneObject->SetActive(false);
    cardHighlightSceneObject->SetActive(false);
    // A pooled card may come back from an earlier hire: each setup starts without the effect.
    hireFXSceneObject->SetActive(false);
    hireFXText->SetActive(false);
}

// The handler is added under flips and not under the card, so it lasts only until the next
// CommonSetup. The target is a member pointer, which lets all four modes share this code.
void CrewCardViewPresenter::WireFlip(const Handle<Button>& button, Setup setup, bool consumesNew) {
    button->onClick.Add(flips, [this, setup, consumesNew] {
        // The set-up takes its member by reference and assigns playerCrewMember on the way, so it
        // gets a copy of its own. That call stays last, since it renews the lifetime that holds
        // this very handler.
        const Member member = playerCrewMember;
        if (consumesNew) {
            // Goes before the set-up, because CommonSetup asks whether the member is new when it
            // decides on the badge. In the other order the badge would still show on the back.
            Erase(runtimeCrewDataService->GetRuntimeCrewData()->newCrewMembers, *member);
        }
        (this->*setup)(member, crewMemberData);
    });
}

// Both halves are turned to their front, and the flag decides only which half is active and which
// half's widgets are filled. Expects CommonSetup to have stored the member and to have released
// the old skill icons.
void CrewCardViewPresenter::ShowFront(bool hired) {
    hiredStateSceneObject->SetActive(hired);
    notHiredStateSceneObject->SetActive(!hired);
    hiredFrontStateSceneObject->SetActive(true);
    hiredBackStateSceneObject->SetActive(false);
    notHiredFrontStateSceneObject->SetActive(true);
    notHiredBackStateSceneObject->SetActive(false);
    // The hired back hides the button that turns the card over, so every front brings it back.
    hiredFrontButton->SetActive(true);
    // With no record there is no portrait, star level or rarity to draw from, so only the face
    // states above are set.
    if (!crewMemberData) {
        return;
    }
    const bool evolves = !crewMemberData->mergeables.empty();
    const Ref<Sprite> portrait = spriteAtlasService->GetSprite(crewMemberData->icon);
    const Ref<NamingConfig> naming = dataProviderSystem->GetNamingConfig();
    // Without a naming configuration the name stays empty, and the stored name is not shown in its
    // place.
    const std::string name =
        naming ? DisplayName(naming->ladsDisplayNames, naming->lassesDisplayNames, playerCrewMember->name) : "";
    (hired ? hiredEvolverIconSceneObject : notHiredEvolverIconSceneObject)->SetActive(evolves);
    // The icon's sprite is looked up only for a member that merges something; for the others the
    // node around it was just hidden.
    if (evolves) {
        (hired ? hiredEvolverIcon : notHiredEvolverIcon)
            ->SetSprite(spriteAtlasService->GetSprite(crewMemberData->mergeablesIcon));
    }
    (hired ? hiredHarvesterIconSceneObject : notHiredHarvesterIconSceneObject)->SetActive(crewMemberData->canHarvest);
    (hired ? hiredCrewImage : notHiredCrewImage)->SetSprite(portrait);
    (hired ? hiredCrewNameText : notHiredCrewNameText)->SetText(name);
    const Handle<Node> icons = hired ? hiredCrewBoostIconsTransform : notHiredCrewBoostIconsTransform;
    for (const std::string& skillId : playerCrewMember->skills) {
        // An id that the data does not know is passed over, so a card can show fewer icons than
        // the member has skills.
        if (const Ref<CrewSkillData> skill = dataProviderSystem->GetCrewSkill(skillId)) {
            const auto cell = GameUtils::CreateComponent(*dataProviderSystem,
                                                         Constants::TEMPLATE_CREW_CARD_BOOST_INFO_ICON_COMPONENT, icons)
                                  ->GetScript<CrewCardBoostInfoIconViewPresenter>();
            cell->Setup(skill);
            crewCardBoostInfoIconViewPresenters.push_back(cell);
        }
    }
    // Cuts the fraction off: a level of 3.7 counts as 3, both for the stars shown and for the
    // colour of the frame.
    const int stars = Numbers::TruncateToInt(crewMemberData->starLevel);
    ExtensionMethods::ShowFirst(hired ? hiredStarSceneObjects : notHiredStarSceneObjects, stars);
    (hired ? hiredRarityFrame : notHiredRarityFrame)->color =
        CrewRarityColor(stars, dataProviderSystem->GetGameConfig().Get());
}

// The counterpart of ShowFront, which turns both halves to their back and fills the one in use. It
// reads the member's skills but not crewMemberData, so it also works where the record was not
// found. The buttons are left to the calling set-up.
void CrewCardViewPresenter::ShowBack(bool hired) {
    hiredStateSceneObject->SetActive(hired);
    notHiredStateSceneObject->SetActive(!hired);
    hiredFrontStateSceneObject->SetActive(false);
    hiredBackStateSceneObject->SetActive(true);
    notHiredFrontStateSceneObject->SetActive(false);
    notHiredBackStateSceneObject->SetActive(true);
    const Handle<Node> stats = hired ? hiredStatsContainerTransform : notHiredStatsContainerTransform;
    // Each half keeps its own list of rows, while the icons of the fronts share one. CleanUp
    // empties all three, so the choice made here need not be remembered.
    auto& cells = hired ? hiredFrontCrewCardBoostInfoViewPresenters : notHiredFrontCrewCardBoostInfoViewPresenters;
    for (const std::string& skillId : playerCrewMember->skills) {
        if (const Ref<CrewSkillData> skill = dataProviderSystem->GetCrewSkill(skillId)) {
            const auto cell = GameUtils::CreateComponent(*dataProviderSystem,
                                                         Constants::TEMPLATE_CREW_CARD_BOOST_INFO_COMPONENT, stats)
                                  ->GetScript<CrewCardBoostInfoViewPresenter>();
            cell->Setup(skill, playerCrewMember);
            cells.push_back(cell);
        }
    }
}

// The data parameter is moved away in the first call, so later steps here and in the sibling
// set-ups have to read crewMemberData instead. That field also holds the looked-up record when the
// caller gave none.
void CrewCardViewPresenter::SetupHiredFront(const Member& member, Ref<CrewMemberData> data) {
    CommonSetup(member, std::move(data));
    WireFlip(hiredFrontButton, &CrewCardViewPresenter::SetupHiredBack, true);
    ShowFront(true);
}

void CrewCardViewPresenter::SetupNotHiredFront(const Member& member, Ref<CrewMemberData> data) {
    CommonSetup(member, std::move(data));
    WireFlip(notHiredFrontButton, &CrewCardViewPresenter::SetupNotHiredBack, true);
    ShowFront(false);
}

void CrewCardViewPresenter::SetupHiredBack(const Member& member, Ref<CrewMemberData> data) {
    CommonSetup(member, std::move(data));
    WireFlip(hiredBackButton, &CrewCardViewPresenter::SetupHiredFront, false);
    ShowBack(true);
    // Exactly one of the two buttons shows, by whether the member is aboard at this moment. A card
    // whose member boards later has to be set up again to follow.
    const bool aboard = runtimeCrewDataService->GetRuntimeCrewData()->IsCrewMemberActive(member);
    hiredUnequipButton->SetActive(aboard);
    hiredEquipButton->SetActive(!aboard);
    hiredFrontButton->SetActive(false);
    hiredFusionButton->SetActive(false);
    // Switched on explicitly, because the fusion backs hide this button and the same card may have
    // worn one of them.
    hiredInfoButton->SetActive(true);
}

void CrewCardViewPresenter::SetupNotHiredBack(const Member& member, Ref<CrewMemberData> data) {
    CommonSetup(member, std::move(data));
    WireFlip(notHiredBackButton, &CrewCardViewPresenter::SetupNotHiredFront, false);
    ShowBack(false);
    // A member without a record counts as one hired for soft currency. The same flag picks the
    // price node and the button's fill, so the two agree.
    const bool hard = crewMemberData && crewMemberData->currencyType == CurrencyType::Hard;
    notHiredSoftCurrencyHireSceneObject->SetActive(!hard);
    notHiredHardCurrencyHireSceneObject->SetActive(hard);
    WearPriceFill(*notHiredHireButton, hard ? CurrencyType::Hard : CurrencyType::Soft);
}

// Uses the hired half of the card. The ship mark and the badge are set after CommonSetup, which
// hides the first and may show the second; in this mode the badge stays off even for a new member.
void CrewCardViewPresenter::SetupFusionCrewSelectionFront(const Member& member, Ref<CrewMemberData> data) {
    CommonSetup(member, std::move(data));
    WireFlip(hiredFrontButton, &CrewCardViewPresenter::SetupFusionCrewSelectionBack, true);
    ShowFront(true);
    onShipSceneObject->SetActive(runtimeCrewDataService->GetRuntimeCrewData()->IsCrewMemberActive(member));
    newCrewStateSceneObject->SetActive(false);
}

void CrewCardViewPresenter::SetupFusionCrewSelectionBack(const Member& member, Ref<CrewMemberData> data) {
    CommonSetup(member, std::move(data));
    WireFlip(hiredBackButton, &CrewCardViewPresenter::SetupFusionCrewSelectionFront, false);
    ShowBack(true);
    // The fuse button gives way to the one for the maximum level, so a member who can go no
    // further offers no fuse event. Of the fuse button's two faces, this mode shows the text and
    // the material mode the icon.
    const bool atMax = crewService->IsCrewAtMaxFusionLevel(member);
    hiredFusionButton->SetActive(!atMax);
    hiredFusionMaxButton->SetActive(atMax);
    hiredFusionIconObject->SetActive(false);
    hiredFusionTextObject->SetActive(true);
    hiredEquipButton->SetActive(false);
    hiredUnequipButton->SetActive(false);
    hiredInfoButton->SetActive(false);
    newCrewStateSceneObject->SetActive(false);
    cardHighlightSceneObject->SetActive(false);
}

// Differs from the target's front by the highlight, which is read from the crew data at each
// set-up. A member chosen while the card is showing is not lit until the next set-up or a call of
// TriggerHighlight.
void CrewCardViewPresenter::SetupFusionSelectionFront(const Member& member, Ref<CrewMemberData> data) {
    CommonSetup(member, std::move(data));
    WireFlip(hiredFrontButton, &CrewCardViewPresenter::SetupFusionSelectionBack, true);
    ShowFront(true);
    const Ref<RuntimeCrewData> crew = runtimeCrewDataService->GetRuntimeCrewData();
    onShipSceneObject->SetActive(crew->IsCrewMemberActive(member));
    cardHighlightSceneObject->SetActive(crew->IsCrewMemberSelectedForFusion(member));
    newCrewStateSceneObject->SetActive(false);
}

void CrewCardViewPresenter::SetupFusionSelectionBack(const Member& member, Ref<CrewMemberData> data) {
    CommonSetup(member, std::move(data));
    WireFlip(hiredBackButton, &CrewCardViewPresenter::SetupFusionSelectionFront, false);
    ShowBack(true);
    // The fuse button shows on a member not yet chosen and the unequip button on a chosen one.
    // They raise the same events as in the other modes, so the listening list has to give them
    // their meaning for this screen.
    const bool selected = runtimeCrewDataService->GetRuntimeCrewData()->IsCrewMemberSelectedForFusion(member);
    hiredEquipButton->SetActive(false);
    hiredInfoButton->SetActive(false);
    hiredFusionButton->SetActive(!selected);
    hiredUnequipButton->SetActive(selected);
    hiredFusionIconObject->SetActive(true);
    hiredFusionTextObject->SetActive(false);
    cardHighlightSceneObject->SetActive(selected);
    newCrewStateSceneObject->SetActive(false);
}

// Call it after the set-up, since CommonSetup hides both nodes again. The effect stays on until
// the next set-up or a call of TriggerHighlight.
void CrewCardViewPresenter::TriggerHireFX() {
    hireFXText->SetActive(true);
    hireFXSceneObject->SetActive(true);
}

void CrewCardViewPresenter::TriggerHighlight(bool isOn) {
    cardHighlightSceneObject->SetActive(isOn);
    hireFXSceneObject->SetActive(isOn);
    // The word belongs to a hire. A lit card wears the glow without it, and an unlit one wears neither.
    hireFXText->SetActive(false);
}

}  // namespace brinehold
