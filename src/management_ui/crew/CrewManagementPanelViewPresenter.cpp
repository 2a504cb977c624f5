/*
 * Keeps two rows of cards, the crew aboard with its free berths and everyone else, and moves
 * members between them. Setup takes the runtime crew data into crewData and rebuilds both rows;
 * after that, equipping, unequipping and buying a berth change the data and the rows together
 * without a rebuild. So the card lists, the empty slots and activeCrewMembers have to stay in
 * step. Taps come from handlers on each card, hires from the info panel. Whoever boards or leaves
 * sets off the same chain: the level, the ship's boosts, the tier, the buttons and then the
 * listeners.
 */
#include "management_ui/crew/CrewManagementPanelViewPresenter.h"

#include <algorithm>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/utils/ScreenUtils.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/enums/ShipBoostUpdateType.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "data/runtime/CrewXPTierSystem.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/GameEntity.h"
#include "entities/factory/FactoryGUI.h"
#include "island/crew/CrewFSMProvider.h"
#include "island/fsm/FSMSystem.h"
#include "island/grid/SceneSystem.h"
#include "island/loading/CrewObjectLoaderSystem.h"
#include "island_hud/OutOfCurrency.h"
#include "island_hud/confirmation/ConfirmationPanelViewPresenter.h"
#include "management_ui/crew/CrewCardViewPresenter.h"
#include "management_ui/crew/CrewEmptySlotViewPresenter.h"
#include "management_ui/crew/CrewInfoManagementPanelViewPresenter.h"
#include "management_ui/crew/CrewXpTierViewPresenter.h"
#include "management_ui/shell/CardMove.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ScrollList.h"
#include "store/shop/ShopItemPanelSystem.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/confirmation_panel.h"

namespace brinehold {

REGISTER_SCRIPT(CrewManagementPanelViewPresenter);

namespace {

constexpr char CrewSizeItem[] = "crew_size";
/// The active row scrolls to a newcomer once it holds this many.
constexpr std::size_t ScrollFrom = 7;
// Runs in unscaled time, so a paused or slowed game does not hold the scroll back.
constexpr float ScrollDelay = 0.1f;

}  // namespace

void CrewManagementPanelViewPresenter::Awake() {
    addSpaceButton->onClick.Add(this, [this] { OnAddSpaceButton(); });
    moreCrewButton->onClick.Add(this, [this] { OnMoreCrewButton(); });
    // Registered once for the life of the panel, while card handlers come and go with each card.
    // After a hire, this handler runs before the back handler below.
    crewInfoManagementPanelViewPresenter->AddOnHireHandler(this, "OnCrewInfoPanelHire",
                                                           [this](const Card& card) { OnCrewInfoPanelHire(card); });
    crewInfoManagementPanelViewPresenter->AddOnBackHandler(this, "OnCrewInfoPanelBack",
                                                           [this](const Card& card) { OnCrewInfoPanelBack(card); });
}

// Lower keys come first. With three stars, a member already seen gets -8 and a new one -3, so seen
// members lead, and within each group more stars come earlier. A new member would need over five
// stars more than a seen one to pass it. Without a record the stars count as zero.
float CrewManagementPanelViewPresenter::CrewSortingKey(const Member& member) {
    const Ref<CrewMemberData> data = dataProviderSystem->GetCrewMemberData(member->id);
    const float stars = data ? data->starLevel : 0;
    return -stars - (crewData->IsNewCrewMember(member) ? 0.0f : 5.0f);
}

// Takes the list by value, so the order in the crew data stays as it is. The sort is stable:
// members with equal keys keep their stored order.
std::vector<CrewManagementPanelViewPresenter::Member> CrewManagementPanelViewPresenter::Sorted(
    std::vector<Member> members) {
    std::ranges::stable_sort(
        members, [this](const Member& a, const Member& b) { return CrewSortingKey(a) < CrewSortingKey(b); });
    return members;
}

void CrewManagementPanelViewPresenter::Setup() {
    // Comes first, because the buttons, the sorting key and the loops below all read crewData.
    crewData = runtimeCrewDataService->GetRuntimeCrewData();
    CleanUp();
    crewXpTierViewPresenter->Refresh();
    UpdateButtons();

    int index = 0;
    for (const Member& member : Sorted(crewData->activeCrewMembers)) {
        activeCrewCardViewPresenters.push_back(CreateCard(member, activeCrewsContainerTransform, true, index++));
    }
    // With five berths and three aboard this makes two slots; a full ship makes none. The cast
    // keeps the subtraction signed, so a crew larger than the ship gives a negative number and not
    // a huge one.
    for (int free = crewData->shipCrewSize - static_cast<int>(crewData->activeCrewMembers.size()); free > 0; --free) {
        crewEmptySlotViewPresenters.push_back(CreateEmptySlot());
    }

    // Members discovered but not yet hired; they get the card's not-hired face.
    std::vector<Member> met;
    for (const Member& member : crewData->discoveredCrewMembers) {
        if (!crewData->IsCrewMemberAvailable(member)) {
            met.push_back(member);
        }
    }
    // Hired members who are neither aboard nor in the depot. Those in the depot get no card in
    // either row.
    std::vector<Member> ashore;
    for (const Member& member : crewData->availableCrewMembers) {
        if (!crewData->IsCrewMemberActive(member) && !crewData->IsCrewMemberInDepot(member)) {
            ashore.push_back(member);
        }
    }
    // The index runs on through both loops: with two members to hire, they take places 0 and 1 and
    // the first hired one takes 2.
    index = 0;
    for (const Member& member : Sorted(met)) {
        availableCrewCardViewPresenters.push_back(CreateCard(member, availableCrewsContainerTransform, false, index++));
    }
    for (const Member& member : Sorted(ashore)) {
        availableCrewCardViewPresenters.push_back(CreateCard(member, availableCrewsContainerTransform, true, index++));
    }
    ShowWhetherAnyoneIsAshore();
}

// The list also holds cards of members not yet hired, so the notice shows only when the whole row
// is empty. Call it after every change to that list.
void CrewManagementPanelViewPresenter::ShowWhetherAnyoneIsAshore() {
    nobodyAshore->SetActive(availableCrewCardViewPresenters.empty());
}

CrewManagementPanelViewPresenter::Card CrewManagementPanelViewPresenter::CreateCard(const Member& member,
                                                                                    const Handle<Node>& container,
                                                                                    bool hired, int index) {
    const Card card =
        GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_CREW_CARD_COMPONENT, container)
            ->GetScript<CrewCardViewPresenter>();
    if (hired) {
        card->SetupHiredFront(member);
    } else {
        card->SetupNotHiredFront(member);
    }
    // CleanUp removes these three handlers by the same owner and names, so a name changed here has
    // to change there too.
    card->AddUnequipHandler(this, "UnequipCrew", [this](const Card& pressed) { UnequipCrew(pressed); });
    card->AddEquipHandler(this, "EquipCrew", [this](const Card& pressed) { EquipCrew(pressed); });
    card->AddInfoHandler(this, "OnInfoButton", [this](const Card& pressed) { OnInfoButton(pressed); });
    // The index counts among the container's children, which is why each row is numbered from
    // zero.
    card->GetNode().SetSiblingIndex(index);
    return card;
}

Handle<CrewEmptySlotViewPresenter> CrewManagementPanelViewPresenter::CreateEmptySlot() {
    return GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_CREW_EMPTY_SLOT_COMPONENT,
                                      activeCrewsContainerTransform)
        ->GetScript<CrewEmptySlotViewPresenter>();
}

// Reads the crew data afresh, so it has to follow the change that it is to show. With three aboard
// and five berths the count reads "3/5", and the button for more space goes dead once the ship has
// its maximum size.
void CrewManagementPanelViewPresenter::UpdateButtons() {
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    crewSpaceCountText->SetText(Format("{0}/{1}", crewData->activeCrewMembers.size(), crewData->shipCrewSize));
    addSpaceCostText->SetText(ToText(config->shipIncreaseCrewSizeCost));
    addSpaceButton->SetInteractable(crewData->shipCrewSize < config->shipMaxCrewSize);
    moreCrewSceneObject->SetActive(shopItemPanelSystem->IsUIEnabled());
}

void CrewManagementPanelViewPresenter::OnAddSpaceButton() {
    const int price = dataProviderSystem->GetGameConfig()->shipIncreaseCrewSizeCost;
    if (!runtimeCurrencyDataService->HasHC(price)) {
        ShowOutOfGems(*guiService, "increase_crew_size", "");
        return;
    }
    const int size = crewData->shipCrewSize;
    // The text names the present size, the next one and the price, for example 5, 6 and the cost.
    const std::string text =
        Format(Localization::Translate("General/IncreaseCrewSize"), ToText(size), ToText(size + 1), ToText(price));
    if (const auto confirmation =
            guiService->OpenPanelView<ConfirmationPanelViewPresenter>(Constants::PANEL_ID_CONFIRMATION)) {
        // The price is captured, so the player pays the sum that the text named.
        confirmation->SetData(
            Localization::Translate("General/Confirm"), text, [this, price] { BuySlot(price); },
            /*isHcSpendConfirmationPanel=*/true);
    }
}

// Tests the balance a second time, because it may have changed while the confirmation was open.
void CrewManagementPanelViewPresenter::BuySlot(int price) {
    if (!runtimeCurrencyDataService->HasHC(price)) {
        ShowOutOfGems(*guiService, "increase_crew_size", "");
        return;
    }
    // The spend saves the player's records, so the berth is counted first: one save then holds both.
    crewData->shipCrewSize += 1;
    crewData->purchasedCrewSlots += 1;
    runtimeCurrencyDataService->SpendHC(price);
    AnalyticTracker::TrackSpendHC(CrewSizeItem, price, CrewSizeItem, CrewSizeItem);
    UpdateButtons();
    // The new berth is empty, so one more slot keeps their number equal to the berths less the
    // crew aboard.
    crewEmptySlotViewPresenters.push_back(CreateEmptySlot());
}

void CrewManagementPanelViewPresenter::EquipCrew(const Card& card) {
    SwapAvailableWithEmptySlot(card);
}

// Moves a card into the first empty slot. Space is tested before hiring, so on a full ship even a
// member not yet hired gets the message about space. Nothing has changed when one of the tests
// fails.
void CrewManagementPanelViewPresenter::SwapAvailableWithEmptySlot(const Card& card) {
    if (!card) {
        return;
    }
    const Member member = card->GetPlayerCrewMember();
    if (crewEmptySlotViewPresenters.empty()) {
        ShowFloating(card, "General/NoSpace");
        return;
    }
    if (!crewData->IsCrewMemberAvailable(member)) {
        ShowFloating(card, "General/MustHire");
        return;
    }
    const Handle<CrewEmptySlotViewPresenter> slot = crewEmptySlotViewPresenters.front();
    crewEmptySlotViewPresenters.erase(crewEmptySlotViewPresenters.begin());
    Lists::RemoveFirst(availableCrewCardViewPresenters, card);
    ShowWhetherAnyoneIsAshore();
    activeCrewCardViewPresenters.push_back(card);
    // The slot's index has to be read while the slot still sits in the row; only then is the slot
    // detached, and the card takes its place.
    AnimateToPosition(card, slot->GetNode().SiblingIndex(), true);
    slot->GetNode().SetParent(nullptr, false);
    card->SetupHiredFront(member);
    // The member joins the list before the buttons are refreshed and the listeners called, as the
    // count is taken from this list.
    crewData->activeCrewMembers.push_back(member);
    AnalyticTracker::TrackCrew("add_crew_to_ship", member->id, "", "");
    slot->SetActive(false);
    crewObjectLoaderSystem->SpawnCrewMemberOnShip(member);
    runtimeShipDataService->UpdateShipBoosts(ShipBoostUpdateType::CrewAdded);
    RefreshTier();
    UpdateButtons();
    onActiveCrewChanged.Invoke();
    if (crewData->activeCrewMembers.size() >= ScrollFrom) {
        GameUtils::DelayedCall(
            this, ScrollDelay,
            [this, card] {
                // The card may have been released during the delay, so the handle is tested again
                // before the scroll.
                if (card) {
                    Utils::ScrollToTargetX(*activeCrewsScrollRect, *card->GetScript<RectTransform>());
                }
            },
            /*ignoreTimeScale=*/true);
    }
}

// The reverse of equipping. A card that is not in the active row is ignored, so a repeated call
// for the same card cannot add a second free slot.
void CrewManagementPanelViewPresenter::UnequipCrew(const Card& card) {
    if (!card || !Lists::Contains(activeCrewCardViewPresenters, card)) {
        return;
    }
    const Member member = card->GetPlayerCrewMember();
    Lists::RemoveFirst(activeCrewCardViewPresenters, card);
    // Counted before the card moves: with four children at 0 to 3 this gives 4, the place behind
    // the last one.
    const int last = static_cast<int>(availableCrewsContainerTransform->ChildCount());
    availableCrewCardViewPresenters.push_back(card);
    ShowWhetherAnyoneIsAshore();
    AnimateToPosition(card, last, false);
    card->SetupHiredFront(member);
    // Matches by value, since the card may hold a different object for the same member than the
    // list does.
    std::erase_if(crewData->activeCrewMembers, [&](const Member& each) { return *each == *member; });
    AnalyticTracker::TrackCrew("remove_crew_from_ship", member->id, "", "");
    crewObjectLoaderSystem->RemoveCrewMemberFromLevel(member);
    runtimeShipDataService->UpdateShipBoosts(ShipBoostUpdateType::CrewRemoved);
    RefreshTier();
    UpdateButtons();
    onActiveCrewChanged.Invoke();
    // The berth left behind becomes an empty slot again, which the next equip can take.
    crewEmptySlotViewPresenters.push_back(CreateEmptySlot());
}

// Refreshing the tier reports whether it rose: a rise plays its animation, and otherwise only the
// progress is redrawn.
void CrewManagementPanelViewPresenter::RefreshTier() {
    if (crewXPTierSystem->RefreshCrewTier()) {
        crewXpTierViewPresenter->TierUp();
    } else {
        crewXpTierViewPresenter->TierRefresh(crewXPTierSystem->GetTierProgress());
    }
}

// Decides what becomes of a fresh hire. With a free berth the member boards at once through
// EquipCrew; on a full ship the card stays in its row and only changes to the hired face.
void CrewManagementPanelViewPresenter::OnCrewInfoPanelHire(const Card& card) {
    if (!card) {
        return;
    }
    const Member member = card->GetPlayerCrewMember();
    const int free = std::max(0, crewData->shipCrewSize - static_cast<int>(crewData->activeCrewMembers.size()));
    // The member may have no figure in the level, so both branches test it. A full ship removes
    // the figure, and a free berth sends it the hire event instead.
    const Ref<GameEntity> pirate = sceneSystem->GetCrewMemberWithUniqueId(member->uniqueId);
    if (free == 0) {
        if (pirate) {
            pirate->Destroy();
        }
        card->SetupHiredFront(member);
        return;
    }
    if (pirate) {
        fsmSystem->SendEvent(pirate, Constants::STATE_EVENT_CREW_HIRE, *crewFSMProvider);
    }
    EquipCrew(card);
}

// Hides the button for more crew while the details are open. OnCrewInfoPanelBack brings it back,
// though only if the shop's interface is enabled at that time.
void CrewManagementPanelViewPresenter::OnInfoButton(const Card& card) {
    moreCrewSceneObject->SetActive(false);
    crewInfoManagementPanelViewPresenter->SetActive(true);
    crewInfoManagementPanelViewPresenter->Setup(card);
}

void CrewManagementPanelViewPresenter::OnCrewInfoPanelBack(const Card& /*card*/) {
    moreCrewSceneObject->SetActive(shopItemPanelSystem->IsUIEnabled());
}

void CrewManagementPanelViewPresenter::OnMoreCrewButton() {
    shopItemPanelSystem->ShowCrewPanel();
}

void CrewManagementPanelViewPresenter::ShowTierUpAnimation() {
    crewXpTierViewPresenter->TierUp();
}

// The direction picks the target row, and childIndex counts among that row's children. The lists
// of cards are not touched here, so the caller has to update them.
void CrewManagementPanelViewPresenter::AnimateToPosition(const Card& card, int childIndex, bool isEquipping) {
    CardMove::AnimateToPosition(&card->GetNode(), card->GetCrewCardContainer(),
                                isEquipping ? activeCrewsContainerTransform : availableCrewsContainerTransform,
                                childIndex);
}

void CrewManagementPanelViewPresenter::ShowFloating(const Card& card, const std::string& term) {
    factoryGUI->DisplayFloatingTextScreenPos(Localization::Translate(term), card->GetNode().Position());
}

// Closes the details and releases all slots and cards, so that Setup starts with empty rows.
void CrewManagementPanelViewPresenter::CleanUp() {
    crewInfoManagementPanelViewPresenter->SetActive(false);
    GameUtils::ReleaseComponents(crewEmptySlotViewPresenters);
    // Released cards can be used again, so this panel's handlers come off first; otherwise a tap
    // on a reused card could still reach it.
    const auto letGo = [this](const Card& card) {
        card->RemoveEquipHandler(this, "EquipCrew");
        card->RemoveInfoHandler(this, "OnInfoButton");
        card->RemoveUnequipHandler(this, "UnequipCrew");
    };
    GameUtils::ReleaseComponents(activeCrewCardViewPresenters, letGo);
    GameUtils::ReleaseComponents(availableCrewCardViewPresenters, letGo);
}

}  // namespace brinehold
