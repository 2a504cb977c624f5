/*
 * Draws the plate over a pirate and hires the pirate when its button is clicked. Awake pairs look
 * nodes with crew states by node name, and ShowState lights the look that matches currentStateId
 * and sets the touch flags that go with it. FillView writes the pirate's data once per Setup,
 * while UpdateHUD follows just the state and the harvest progress. CleanUp has to run before the
 * HUD is set up again, or the icons of the last pirate stay beside the new ones. HireEntity takes
 * payment, records the new member, then sends the pirate aboard or to the collection.
 */
#include "island_hud/crew/CrewMemberHUD.h"

#include <string>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "commands/dispatch/CommandRecords.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/utilities/ConversionUtils.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/enums/CrewState.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "data/runtime/CrewXPTierSystem.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/runtime/TaskEvents.h"
#include "entities/GameEntity.h"
#include "entities/components/CrewComponents.h"
#include "entities/components/ObjectComponents.h"
#include "entities/factory/FactoryGUI.h"
#include "island/crew/CrewFSMProvider.h"
#include "island/crew/CrewService.h"
#include "island/crew/states/CrewHarvest.h"
#include "island/fsm/FSMSystem.h"
#include "island/fsm/IFSM.h"
#include "island_hud/OutOfCurrency.h"
#include "platform/core/EnumNames.h"
#include "platform/scene/Node.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "progression/tutorial/TutorialService.h"
#include "ui/gui/GUIService.h"
#include "ui/widgets/PriceFill.h"

namespace brinehold {

REGISTER_SCRIPT(CrewMemberHUD);

namespace {

// The level at which the star image is full: level 3 gives 3 / 5 = 0.6. Being a float, it also
// keeps the division from dropping the fraction.
constexpr float MaxStars = 5;

// Gives null without a state machine or when the current state is of another class. The pointer is
// borrowed from the state machine, so it is fetched afresh at each use and not kept.
const CrewHarvest* HarvestOf(const GameEntity& pirate) {
    return pirate.hasFSM() ? dynamic_cast<const CrewHarvest*>(pirate.fSM().currenState.Get()) : nullptr;
}

}  // namespace

void CrewMemberHUD::Awake() {
    HUD_Object::Awake();
    HireButton->onClick.Add(this, [this] { HireEntity(); });
    for (const Handle<Node>& look : stateLooks) {
        // A node name must spell a CrewState value. One that does not is reported and stays out of
        // the list, so ShowState neither shows nor hides that node.
        if (const auto state = TryParseEnum<CrewState>(look->name)) {
            states.push_back({*state, look});
        } else {
            ErrorReporting::RecordException("CrewMemberHUD", "No crew state is named " + look->name);
        }
    }
}

// Gives -1 without an entity, a state machine or a current state.
int CrewMemberHUD::StateOfEntity() const {
    return entity && entity->hasFSM() && entity->fSM().currenState ? entity->fSM().currenState->id : -1;
}

void CrewMemberHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    // ShowState reads currentStateId, so the id is set first. UpdateHUD then leaves the looks
    // alone until the state moves on.
    currentStateId = StateOfEntity();
    ShowState();
    FillView();
}

void CrewMemberHUD::CleanUp() {
    HUD_Object::CleanUp();
    // FillView adds icons under these parents on each Setup, so the old ones are switched off here
    // to keep them off the next pirate's plate.
    for (const auto& parents : {&CanEvolveParents, &workerIconContainer}) {
        for (const Handle<Node>& parent : *parents) {
            for (const Handle<Node>& icon : parent->Children()) {
                icon->SetActive(false);
            }
        }
    }
}

void CrewMemberHUD::ShowState() {
    // The looks go dark before one is lit, so a state with no look of its own leaves none showing.
    for (const CrewHUDState& look : states) {
        look.enable->SetActive(false);
    }
    for (const CrewHUDState& look : states) {
        if (static_cast<int>(look.state) == currentStateId) {
            look.enable->SetActive(true);
        }
    }
    if (currentStateId == static_cast<int>(CrewState::Harvest) && entity) {
        if (const CrewHarvest* harvest = HarvestOf(*entity)) {
            // The time left when the harvest is first seen serves as the whole span for the
            // progress fill in UpdateHUD.
            initHarvestTime = harvest->HarvestTimeLeft();
        }
    }
    // The selected card offers a pirate for hire; one who has joined shows its selection in this HUD instead, so a
    // tap must not swap it for a card with nothing on it.
    if (entity && entity->hasObjectHUD()) {
        entity->objectHUD().CanShowSelected = currentStateId == static_cast<int>(CrewState::IdleNotHired) ||
                                              currentStateId == static_cast<int>(CrewState::SelectedNotHired);
    }
    // A player reads the plate of a pirate for hire as the pirate, who wanders and is a small mark to hit: a tap on
    // the plate opens the pirate's card. The card itself takes no tap for its pirate, so a touch on it lands on it.
    tapsOwner = currentStateId == static_cast<int>(CrewState::IdleNotHired);
}

void CrewMemberHUD::UpdateHUD() {
    if (!entity) {
        return;
    }
    const int state = StateOfEntity();
    // ShowState runs on a change alone; running it on each update would reset initHarvestTime and
    // hold the harvest fill at zero.
    if (state != currentStateId) {
        currentStateId = state;
        ShowState();
    }
    // A span above zero is needed because the fill divides by it.
    if (currentStateId == static_cast<int>(CrewState::Harvest) && initHarvestTime > 0) {
        if (const CrewHarvest* harvest = HarvestOf(*entity)) {
            // With a span of 40 and 10 left, the fill is 1 - 10 / 40 = 0.75.
            harvestFillImage->SetFillAmount(1 - harvest->HarvestTimeLeft() / initHarvestTime);
        }
    }
}

// Answers from the state last shown rather than the live one, and so agrees with tapsOwner.
bool CrewMemberHUD::KeepsApart() const {
    return currentStateId == static_cast<int>(CrewState::IdleNotHired);
}

void CrewMemberHUD::FillView() {
    if (!entity || !entity->hasCrewMember() || !entity->crewMember().data) {
        return;
    }
    const CrewMemberComponent& member = entity->crewMember();
    const CrewMemberData& record = *member.data;
    for (const Handle<Text>& name : names) {
        name->SetText(member.name);
    }
    for (const Handle<Image>& stars : starLevels) {
        stars->SetFillAmount(record.starLevel / MaxStars);
    }
    for (const Handle<Text>& age : ages) {
        age->SetText(std::to_string(member.age) + " " + Localization::Translate("Crew/Age"));
    }
    const bool evolves = !record.mergeables.empty();
    for (const Handle<Node>& container : CanEvolveContainer) {
        container->SetActive(evolves);
    }
    // An item without a record or an icon is skipped. The others get one icon under each parent,
    // so two items and three parents make six icons.
    for (const std::string& objectId : record.mergeables) {
        const Ref<GridObjectData> item = dataProviderSystem->GetGridObjectData(objectId);
        if (!item || item->icon.empty()) {
            continue;
        }
        for (const Handle<Node>& parent : CanEvolveParents) {
            const Handle<Node> icon =
                GameUtils::CreateComponent(*dataProviderSystem, Constants::HUD_ITEM_ICON_COMP_HUD, parent);
            // Position and scale are set outright, so the icon sits at its parent's origin
            // whatever transform it arrives with.
            icon->SetLocalPosition(Vector3::Zero);
            icon->SetLocalScale(Vector3::One);
            icon->GetScript<Image>()->SetSprite(spriteAtlasService->GetSprite(item->icon));
        }
    }
    // A free pirate has the cost block hidden, though its text is still written.
    HireCostContainer->SetActive(record.hiringCost > 0);
    HireCostText->SetText(ConversionUtils::FormatCost(record.hiringCost));
    for (const Handle<Node>& coin : scIcons) {
        coin->SetActive(record.currencyType == CurrencyType::Soft);
    }
    for (const Handle<Node>& gem : hcIcons) {
        gem->SetActive(record.currencyType == CurrencyType::Hard);
    }
    WearPriceFill(*HireButton, record.currencyType);
    // A pirate who can both harvest and merge gets two icons in each container, the harvest one
    // first.
    for (const Handle<Node>& container : workerIconContainer) {
        if (record.canHarvest) {
            GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_ICON_HARVEST_WORKER_32, container);
        }
        if (evolves) {
            GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_ICON_EVOLVE_WORKER_32, container);
        }
    }
    // The layout is rebuilt last, when the texts and icons that affect its size are in place.
    if (const Handle<RectTransform> layout = Container->GetScript<RectTransform>()) {
        layout->RebuildLayout();
    }
}

// Takes the cost and returns true, or shows the matching out-of-currency screen and returns false
// with nothing spent. The balance is checked before the spending, and any currency other than Soft
// is charged as hard. The entity must be bound, as its id goes into the screens and the tracking.
bool CrewMemberHUD::Pay(const CrewMemberData& record) {
    const int cost = record.hiringCost;
    if (record.currencyType == CurrencyType::Soft) {
        if (!runtimeCurrencyDataService->HasSC(cost)) {
            ShowOutOfGold(*guiService, ORIGIN_SCREEN, entity->objectId());
            return false;
        }
        runtimeCurrencyDataService->SpendSC(cost);
        AnalyticTracker::TrackSpendSC("crew", cost, record.objectId, entity->objectId());
        return true;
    }
    if (!runtimeCurrencyDataService->HasHC(cost)) {
        ShowOutOfGems(*guiService, ORIGIN_SCREEN, entity->objectId());
        return false;
    }
    runtimeCurrencyDataService->SpendHC(cost);
    AnalyticTracker::TrackSpendHC("crew", cost, entity->objectId(), entity->objectId());
    return true;
}

// Has to run before the pirate is destroyed, since it needs the view and the HUD pivot. Without a
// reward or a view it does nothing.
void CrewMemberHUD::AddPirateXpCommand(const CrewMemberData& record) {
    if (record.hireRewardXp <= 0 || !entity->hasView()) {
        return;
    }
    commandSystem->Execute({}, CommandRecords::AddXp(record.hireRewardXp, record.objectId), entity->HUDPivot(),
                           nullptr);
}

void CrewMemberHUD::HireEntity() {
    if (!entity || !entity->isEnabled() || !entity->hasCrewMember() || !entity->crewMember().data) {
        return;
    }
    // Held locally so the steps below keep to one pirate and one record, even if a call among them
    // changes entity.
    const Ref<GameEntity> pirate = entity;
    const Ref<CrewMemberData> record = pirate->crewMember().data;
    const Ref<RuntimeCrewData> crew = runtimeCrewDataService->GetRuntimeCrewData();
    // One who has joined already is not charged again.
    if (crew->IsCrewMemberAvailable(pirate->objectId(), pirate->uniqueId())) {
        return;
    }
    // Payment is the last step that can refuse; from here on the hire is carried through.
    if (!Pay(*record)) {
        return;
    }
    // This is a copy, so later changes to the entity's component do not reach it.
    const CrewMemberComponent member = pirate->crewMember();
    const auto hired =
        MakeRef<RuntimePlayerCrewMemberData>(pirate->objectId(), pirate->uniqueId(), member.description, member.name,
                                             member.age, GameUtils::BuildSkillsFromPool(record), 0);
    AnalyticTracker::TrackCrew("hire", pirate->objectId(), "island", "");
    // The same member object goes on both lists, and on activeCrewMembers too when there is a
    // place, so a change made through one list shows in the others.
    crew->availableCrewMembers.push_back(hired);
    crew->newCrewMembers.push_back(hired);
    // Sent after the member is on the lists, so a listener that looks there finds it.
    TaskEvents::Dispatch(TaskType::HireCrew, hired->id);
    // With a ship crew size of 4, three active members leave a place and four do not.
    if (static_cast<int>(crew->activeCrewMembers.size()) < crew->shipCrewSize) {
        // The event goes out before the state is read again, so the plate changes at once and not
        // at the next update.
        fsmSystem->SendEvent(pirate, "hire", *crewFSMProvider);
        currentStateId = StateOfEntity();
        ShowState();
        crew->activeCrewMembers.push_back(hired);
        runtimeShipDataService->UpdateShipBoosts(ShipBoostUpdateType::CrewAdded);
        crewXPTierSystem->RefreshCrewTier();
        AnalyticTracker::TrackCrew("add_crew_to_ship", hired->id, "", "");
        AddPirateXpCommand(*record);
    } else {
        factoryGUI->DisplayFloatingTextWorldPos(Constants::TEXT_HIRED, pirate->position());
        crewService->ShowJoining(*record, pirate->position());
        // The reward starts from the pirate's HUD pivot, so it goes out before Destroy.
        AddPirateXpCommand(*record);
        pirate->Destroy();
    }
    // Both paths end here, so the tutorial hears of the hire whether the pirate went aboard or to
    // the collection.
    tutorialService->Notify("crew_hire");
}

}  // namespace brinehold
