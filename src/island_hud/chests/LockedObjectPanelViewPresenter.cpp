/*
 * Fills the full chest page, either for a chest entity or for a black market offer, and runs its
 * buttons. Both entries begin with CleanUp, so nothing of the previous content is mixed in, and
 * both end by closing the loading screen. For a chest, Draw picks the state and ShowContents turns
 * the loot's ids into cards; for an offer, entity stays null, which idles Update and the chest
 * buttons. While a timer runs, Update redraws its text and bar. Closing the page wipes the
 * members, so handlers that act afterwards copy what they need first.
 */
#include "island_hud/chests/LockedObjectPanelViewPresenter.h"

#include <algorithm>
#include <string>
#include <vector>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/AnalyticNames.h"
#include "app/base/constants/CommandTypes.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/time/TimeService.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/rewards/RewardService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/economy/LootData.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/island/LockedGridObjectData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/LootHolderComponent.h"
#include "entities/components/ObjectComponents.h"
#include "entities/factory/FactorySteps.h"
#include "island_hud/OutOfCurrency.h"
#include "island_hud/chests/LockedObjectContentViewPresenters.h"
#include "island_hud/chests/PremiumChestUnlock.h"
#include "island_hud/speed_up/SpeedUpTypeDetails.h"
#include "island_hud/speed_up/SpeedUpTypeDetailsFactory.h"
#include "platform/scene/Node.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/loading_opaque.h"
#include "ui/panel_ids/locked_object_panel.h"

namespace brinehold {

REGISTER_SCRIPT(LockedObjectPanelViewPresenter);

void LockedObjectPanelViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] { OnCloseButton(); });
    timedIdleStateButton->onClick.Add(this, [this] { OnTimedIdleStateButton(); });
    timedInProgressStateButton->onClick.Add(this, [this] { OnTimedInProgressStateButton(); });
    premiumStateButton->onClick.Add(this, [this] { OnPremiumStateButton(); });
}

void LockedObjectPanelViewPresenter::Setup(const Ref<GameEntity>& chest) {
    CleanUp();
    // A null or disabled chest still has to close the loading screen, or it would stay up. CleanUp
    // has run by now, so the members are null and the chest buttons do nothing.
    if (!chest || !chest->isEnabled()) {
        guiService->ClosePanelView(Constants::PANEL_ID_LOADING_OPAQUE);
        return;
    }
    entity = chest;
    gridObjectData = dataProviderSystem->GetGridObjectData(chest->objectId());
    lockedGridObjectData = dataProviderSystem->GetLockedGridObjectData(chest->objectId());
    Draw();
}

// Expects entity and both records to be set already, by Setup or by OnTimedIdleStateButton. Each
// way out closes the loading screen.
void LockedObjectPanelViewPresenter::Draw() {
    if (!gridObjectData || !lockedGridObjectData) {
        ErrorReporting::RecordException("LockedObjectPanelViewPresenter",
                                        "No locked object data for " + (entity ? entity->objectId() : ""));
        guiService->ClosePanelView(Constants::PANEL_ID_LOADING_OPAQUE);
        return;
    }
    ShowRarity(lockedGridObjectData->rarity);
    // Made before the state is drawn, as ShowTimedState asks the details for the cost.
    speedUpTypeDetails = speedUpTypeDetailsFactory->Create(lockedGridObjectData->speedUpType, gridObjectData);
    if (gridObjectData->onTimeoutCommand.empty()) {
        ShowPremiumState();
    } else {
        ShowTimedState();
    }
    // The cards go in before the loading screen closes, so the page is uncovered complete.
    ShowContents();
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING_OPAQUE);
}

// Takes the rarity as an argument because an offer has no lockedGridObjectData to read it from.
// The node whose index equals the enum's number is on, the others are off.
void LockedObjectPanelViewPresenter::ShowRarity(RarityType rarity) {
    for (std::size_t index = 0; index < raritySceneObjects.size(); ++index) {
        raritySceneObjects.at(index)->SetActive(static_cast<int>(index) == static_cast<int>(rarity));
    }
}

// The record is passed in, since an offer's record is never stored in gridObjectData. It must not
// be null.
std::string LockedObjectPanelViewPresenter::Description(const Ref<GridObjectData>& data) const {
    return GameUtils::UpdateGridObjectDescriptionText(
        data, Localization::Translate("GridObjectsDescription/" + data->objectId));
}

void LockedObjectPanelViewPresenter::ShowPremiumState() {
    timedStateSceneObject->SetActive(false);
    premiumStateSceneObject->SetActive(true);
    // SetupBlackMarketItem hides this button, so a chest shown on the page after an offer has to
    // switch it on again.
    premiumStateButton->GetNode().SetActive(true);
    premiumStateNameText->SetText(Localization::Translate("GridObjects/" + gridObjectData->objectId));
    premiumStateObjectImage->SetSprite(spriteAtlasService->GetSprite(gridObjectData->icon));
    premiumStateDescriptionText->SetText(Description(gridObjectData));
    premiumStateCostText->SetText(std::to_string(gridObjectData->hardCurrencyPrice));
}

void LockedObjectPanelViewPresenter::ShowTimedState() {
    premiumStateSceneObject->SetActive(false);
    timedStateSceneObject->SetActive(true);
    timedStateNameText->SetText(Localization::Translate("GridObjects/" + gridObjectData->objectId));
    timedStateObjectImage->SetSprite(spriteAtlasService->GetSprite(gridObjectData->icon));
    const bool running = HasRunningTimer();
    timedIdleStateSceneObject->SetActive(!running);
    timedInProgressStateSceneObject->SetActive(running);
    // An idle chest stops here: the lines below read the timed command, which only a running timer
    // guarantees.
    if (!running) {
        timedIdleStateDescriptionText->SetText(Description(gridObjectData));
        return;
    }
    timedInProgressStateTimerText->SetText(TimeService::GetFormattedTime(entity->timedCommand().remainingTime));
    timedInProgressStateProgressSlider->SetValue(TimerFill());
    timedInProgressStateCostText->SetText(std::to_string(speedUpTypeDetails->CalculateCost(entity)));
    const bool halving = lockedGridObjectData->speedUpType == SpeedUpType::HalveTime;
    timedUnlockText->SetActive(!halving);
    timedHalveTimeText->SetActive(halving);
}

// Each test makes the next one valid to ask, so their order matters. After CleanUp the answer is
// false, because entity is null.
bool LockedObjectPanelViewPresenter::HasRunningTimer() const {
    return entity && entity->isEnabled() && entity->hasTimedCommand() && entity->timedCommand().enabled;
}

// Call it only when the timer is known to exist. The bar shows the time left: 45 of 60 gives 0.75.
// A halving cuts remainingTime but not maxTime, so 40 of 60 drops from about 0.67 to 0.33. A
// maxTime of zero gives 0.
float LockedObjectPanelViewPresenter::TimerFill() const {
    const TimedCommandComponent& timer = entity->timedCommand();
    return timer.maxTime > 0 ? timer.remainingTime / timer.maxTime : 0;
}

// Keeps the ids that have an equipment record and drops the rest. reportOthers says whether a
// dropped id is an error: it is for an equipment chest, but an offer may mix its contents and
// deals with the others itself.
std::vector<Ref<EquipmentData>> LockedObjectPanelViewPresenter::EquipmentByRarity(const std::vector<std::string>& ids,
                                                                                  bool reportOthers) {
    std::vector<Ref<EquipmentData>> equipment;
    for (const std::string& id : ids) {
        if (const Ref<EquipmentData> piece = dataProviderSystem->GetEquipmentData(id)) {
            equipment.push_back(piece);
        } else if (reportOthers) {
            ErrorReporting::RecordException(
                "NullReferenceException",
                "Only equipments can be rewarded from equipment chests, but this one is trying to reward " + id + ".");
        }
    }
    // Highest rarity first. The sort is stable, so equals keep the loot's order: rarities 1, 3, 1
    // become 3, 1, 1 with the two 1s as they stood.
    std::ranges::stable_sort(equipment, [](const auto& a, const auto& b) {
        return static_cast<int>(a->rarity) > static_cast<int>(b->rarity);
    });
    return equipment;
}

void LockedObjectPanelViewPresenter::ShowContents() {
    // A chest without loot shows no cards, and that is not reported as an error. The holder is
    // asked for before its id is read.
    if (!entity->hasLootHolder() || entity->lootHolder().triggerLootId.empty()) {
        return;
    }
    const Ref<LootData> loot = dataProviderSystem->GetLootData(entity->lootHolder().triggerLootId);
    const std::vector<std::string> ids = rewardService->GetUniqueLootDataItemIds(loot);
    // The chest's type decides both the kind of card and the container: Timed fills the timed
    // container, the other three the premium one.
    switch (lockedGridObjectData->lockedObjectType) {
        case LockedObjectType::Equipment:
            for (const Ref<EquipmentData>& piece : EquipmentByRarity(ids, true)) {
                AddEquipmentCard(*piece);
            }
            break;
        case LockedObjectType::Crew:
            // In a crew chest an id names a tier, not a pirate, so a single id can add several
            // cards.
            for (const std::string& tier : ids) {
                AddCrewCards(tier);
            }
            break;
        case LockedObjectType::Premium:
            for (const std::string& id : ids) {
                AddPlainCard(id, premiumStateItemsContainerTransform);
            }
            break;
        case LockedObjectType::Timed:
            for (const std::string& id : ids) {
                AddPlainCard(id, timedStateItemsContainerTransform);
            }
            break;
    }
}

// The template has to carry the script type asked for here. The card also goes into its list,
// which is how CleanUp finds it; one left out would stay on the page when the next chest is shown.
void LockedObjectPanelViewPresenter::AddEquipmentCard(const EquipmentData& equipment) {
    const auto card =
        GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_EQUIPMENT_LOCKED_OBJECT_CONTENT_COMPONENT,
                                   premiumStateItemsContainerTransform)
            ->GetScript<EquipmentLockedObjectContentViewPresenter>();
    card->Setup(equipment);
    equipmentChestContentViewPresenters.push_back(card);
}

// A tier with no members adds nothing. An offer passes in each id that is not equipment, whether
// or not it names a tier.
void LockedObjectPanelViewPresenter::AddCrewCards(const std::string& tierId) {
    for (const auto& member : dataProviderSystem->GetCrewMembersDataInTier(tierId)) {
        const auto card =
            GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_CREW_LOCKED_OBJECT_CONTENT_COMPONENT,
                                       premiumStateItemsContainerTransform)
                ->GetScript<CrewLockedObjectContentViewPresenter>();
        card->Setup(member->objectId);
        crewChestContentViewPresenters.push_back(card);
    }
}

// The parent is an argument because plain cards are used in both states, while the other two kinds
// have one fixed container.
void LockedObjectPanelViewPresenter::AddPlainCard(const std::string& objectId, const Handle<Node>& parent) {
    const auto card =
        GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_LOCKED_OBJECT_CONTENT_COMPONENT, parent)
            ->GetScript<LockedObjectContentViewPresenter>();
    card->Setup(objectId);
    chestContentViewPresenters.push_back(card);
}

void LockedObjectPanelViewPresenter::SetupBlackMarketItem(const std::string& blackMarketObjectId,
                                                          const Ref<Sprite>& sprite, RarityType rarity,
                                                          const Ref<LootData>& lootData) {
    // From here on entity stays null, so Update and the timed and premium handlers return at once;
    // the close button still works.
    CleanUp();
    ShowRarity(rarity);
    timedStateSceneObject->SetActive(false);
    premiumStateSceneObject->SetActive(true);
    premiumStateButton->GetNode().SetActive(false);
    premiumStateNameText->SetText(Localization::Translate("GridObjects/" + blackMarketObjectId));
    premiumStateObjectImage->SetSprite(sprite);
    const Ref<GridObjectData> offered = dataProviderSystem->GetGridObjectData(blackMarketObjectId);
    // An offer without a record of its own gets an empty text, as Description would dereference
    // the null.
    premiumStateDescriptionText->SetText(offered ? Description(offered) : "");

    const std::vector<std::string> ids = rewardService->GetUniqueLootDataItemIds(lootData);
    // Ids without an equipment record, in the loot's order. They are gathered first because two
    // passes below read them.
    std::vector<std::string> others;
    for (const std::string& id : ids) {
        if (!dataProviderSystem->GetEquipmentData(id)) {
            others.push_back(id);
        }
    }
    // False, because other ids are expected here and get their cards below.
    for (const Ref<EquipmentData>& piece : EquipmentByRarity(ids, false)) {
        AddEquipmentCard(*piece);
    }
    for (const std::string& id : others) {
        AddCrewCards(id);
    }
    // A pass of its own, so that all pirates stand before all plain items. Loot of a plain item, a
    // tier and a sword is shown as the sword, the tier's pirates, then the item.
    for (const std::string& id : others) {
        // A tier of crew has its pirates on cards already, and no picture of its own.
        if (dataProviderSystem->GetGridObjectData(id)) {
            AddPlainCard(id, premiumStateItemsContainerTransform);
        }
    }
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING_OPAQUE);
}

// Redraws only what moves with the clock; the rest of the page stays as Draw left it.
void LockedObjectPanelViewPresenter::Update() {
    if (!HasRunningTimer()) {
        return;
    }
    timedInProgressStateTimerText->SetText(TimeService::GetFormattedTime(entity->timedCommand().remainingTime));
    timedInProgressStateProgressSlider->SetValue(TimerFill());
}

// Wipes the members before the panel closes, so a handler that calls this must not read entity or
// the records afterwards.
void LockedObjectPanelViewPresenter::OnCloseButton() {
    CleanUp();
    guiService->ClosePanelView(Constants::PANEL_ID_LOCKED_OBJECT_PANEL);
}

void LockedObjectPanelViewPresenter::OnTimedIdleStateButton() {
    // Only a timer that exists and has not been started passes, so a second press has no effect.
    if (!entity || !entity->isEnabled() || !entity->hasTimedCommand() || entity->timedCommand().enabled) {
        return;
    }
    if (entity->hasView()) {
        FactorySteps::SetViewState(*entity, "inProgress");
    }
    // Set before Draw, which shows the in-progress state because of it.
    entity->timedCommand().enabled = true;
    // Draw adds a full set of cards, so CleanUp has to release the old set first or each item
    // would show twice. CleanUp also nulls the members, hence the copies that are put back after
    // it. speedUpTypeDetails is not kept, since Draw makes it anew.
    const Ref<GameEntity> chest = entity;
    const Ref<GridObjectData> data = gridObjectData;
    const Ref<LockedGridObjectData> locked = lockedGridObjectData;
    CleanUp();
    entity = chest;
    gridObjectData = data;
    lockedGridObjectData = locked;
    Draw();
    // Comes after the flag is set, so the timer is already started when the save is triggered. It
    // reads the local copy of the record.
    if (locked->triggersSave) {
        commandSystem->Execute({}, MakeRef<CommandData>(CommandData{.type = Constants::COMMAND_TRIGGER_CLOUD_SAVE}),
                               nullptr);
    }
}

void LockedObjectPanelViewPresenter::OnTimedInProgressStateButton() {
    if (!HasRunningTimer() || !lockedGridObjectData) {
        return;
    }
    if (!speedUpTypeDetails) {
        speedUpTypeDetails = speedUpTypeDetailsFactory->Create(lockedGridObjectData->speedUpType, gridObjectData);
    }
    // Validation and balance are both settled before SpendHC. After that there is no early return,
    // so a paid press reaches one of the cases below.
    if (!speedUpTypeDetails->Validate()) {
        return;
    }
    const std::string objectId = entity->objectId();
    // Worked out once, so the amount checked, spent and tracked is the same.
    const int cost = speedUpTypeDetails->CalculateCost(entity);
    if (!runtimeCurrencyDataService->HasHC(cost)) {
        ShowOutOfGems(*guiService, TIMED_ORIGIN_SCREEN, objectId);
        return;
    }
    runtimeCurrencyDataService->SpendHC(cost);
    // A reference, so writes reach the chest itself. The cases that write do so before
    // OnCloseButton, which drops the page's Ref to the chest.
    TimedCommandComponent& timer = entity->timedCommand();
    switch (lockedGridObjectData->speedUpType) {
        case SpeedUpType::HalveTime:
            AnalyticTracker::TrackSpendHC("halve_time", cost, "time", objectId);
            // Compares the time left before the halving: 30 ends the timer and closes the page,
            // while 31 goes on with 15.5 and the page stays open.
            if (timer.remainingTime < SHORTEST_HALVED_TIME) {
                timer.remainingTime = SpeedUpTypeDetails::TimeIsUp;
                OnCloseButton();
            } else {
                timer.remainingTime *= 0.5f;
            }
            break;
        case SpeedUpType::HCForceComplete: {
            // The paid unlock, as the chest's own card runs it; the timer would only let the chest expire.
            AnalyticTracker::TrackSpendHC(speedUpTypeDetails->DefaultSpendHCTrackingType, cost, "time", objectId);
            // Both are held here because OnCloseButton nulls the members that Execute would
            // otherwise need.
            const Ref<GameEntity> chest = entity;
            const Ref<SpeedUpTypeDetails> details = speedUpTypeDetails;
            OnCloseButton();
            details->Execute(chest);
            break;
        }
        // Any other type is finished by marking the timer as up; no command is run from here.
        default:
            AnalyticTracker::TrackSpendHC(Constants::ANALYTIC_COMPLETE_TIME, cost, "time", objectId);
            timer.remainingTime = SpeedUpTypeDetails::TimeIsUp;
            OnCloseButton();
            break;
    }
}

// Pays at once, without the confirmation that the chest's card asks for.
void LockedObjectPanelViewPresenter::OnPremiumStateButton() {
    if (!entity || !entity->isEnabled() || !gridObjectData) {
        return;
    }
    if (!PremiumChestUnlock::CanAfford(*gridObjectData, PREMIUM_ORIGIN_SCREEN)) {
        return;
    }
    const Ref<GameEntity> chest = entity;
    const std::string command = gridObjectData->onPremiumUnlockCommand;
    // Pay reads gridObjectData, so it has to come before OnCloseButton nulls it. If it fails, the
    // page stays open and nothing is unlocked. The command runs last, on the local copies.
    if (!PremiumChestUnlock::Pay(*gridObjectData, command, "LockedObjectPanelViewPresenter")) {
        return;
    }
    OnCloseButton();
    commandSystem->Execute({}, command, chest);
}

// Brings the page back to holding no chest and no cards. Anyone who needs the old members
// afterwards must copy them first, as OnTimedIdleStateButton does.
void LockedObjectPanelViewPresenter::CleanUp() {
    entity = nullptr;
    gridObjectData = nullptr;
    lockedGridObjectData = nullptr;
    speedUpTypeDetails = nullptr;
    // Generic, because the three lists hold handles of different types.
    const auto release = [](auto& cards) { GameUtils::ReleaseComponents(cards); };
    release(equipmentChestContentViewPresenters);
    release(crewChestContentViewPresenters);
    release(chestContentViewPresenters);
}

}  // namespace brinehold
