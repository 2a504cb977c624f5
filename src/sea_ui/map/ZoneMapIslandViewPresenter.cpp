/*
 * Chooses how an island looks on the chart and what a tap on it does. SetData looks up the
 * island's level and calls Refresh, which reads the saved progress and draws either the player's
 * own island or a stranger's or enemy's one. Update keeps the countdown to a tribe's attack
 * running, and the three picture buttons lead to the details panel, a floating text or the fort's
 * screen. Init comes before SetData, since it supplies the data provider, and its message
 * subscription lasts until OnDespawn.
 */
#include "sea_ui/map/ZoneMapIslandViewPresenter.h"

#include <algorithm>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/messages/IMessageBrokerService.h"
#include "app/base/messages/TutorialMessages.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/time/GameTimeSystem.h"
#include "app/base/time/TimeService.h"
#include "commands/logic/IGameDataProvider.h"
#include "commands/logic/IGameServices.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/FortArenaData.h"
#include "data/records/battles/SkirmishData.h"
#include "data/records/battles/TribeData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/records/sea/ZoneObjectData.h"
#include "data/runtime/ResourceGeneratorService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/factory/FactoryGUI.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/widgets/Localization.h"
#include "progression/tutorial/TutorialService.h"
#include "sea_ui/markers/IslandNotifications.h"
#include "sea_ui/markers/MarkerEntry.h"
#include "sea_ui/markers/SeaEntryScreens.h"
#include "ui/gui/GUIService.h"
#include "ui/island_details/IslandPanelViewPresenter.h"
#include "ui/panel_ids/island_details_panel.h"

namespace brinehold {

REGISTER_SCRIPT(ZoneMapIslandViewPresenter);

void ZoneMapIslandViewPresenter::Awake() {
    visitedButton->onClick.Add(this, [this] { OnVisited(); });
    unvisitedButton->onClick.Add(this, [this] { OnUnvisited(); });
    enemyIslandButton->onClick.Add(this, [this] { OnEnemy(); });
    // The name answers as the picture of the state that shows, and keeps any lock put on that picture.
    nameButton->onClick.Add(this, [this] {
        for (Button* picture : {&*visitedButton, &*unvisitedButton, &*enemyIslandButton}) {
            if (picture->GetNode().ActiveInHierarchy()) {
                picture->Click();
                // Stopping at the first active picture keeps one tap on the name from clicking two
                // buttons.
                return;
            }
        }
    });
}

void ZoneMapIslandViewPresenter::Init(IGameServices& gameServices, IGameDataProvider& gameDataProvider) {
    services = &gameServices;
    dataProvider = &gameDataProvider;
    // Drops the level of an earlier use, so until SetData runs a Refresh hides the view and
    // OnEnemy returns at once.
    islandLevelDetails = nullptr;
    services->MessageBrokerService().Subscribe(this, &ZoneMapIslandViewPresenter::OnIslandDetailsLock);
}

void ZoneMapIslandViewPresenter::OnIslandDetailsLock(const IslandDetailsPanelTutorialEvent& message) {
    // Only the button of an own island is locked; the unvisited and enemy buttons go on answering.
    visitedButton->SetInteractable(!message.IsLocked);
}

void ZoneMapIslandViewPresenter::OnDespawn() {
    // The timer text's parent is the balloon that OnVisited toggles. Closing it here keeps it from
    // still being open when the view is spawned again.
    brokenFortTimerText->GetNode().Parent()->SetActive(false);
    // The services are null if Init never ran, and then there is no subscription to end.
    if (services) {
        services->MessageBrokerService().Unsubscribe(this, &ZoneMapIslandViewPresenter::OnIslandDetailsLock);
    }
    GetNode().SetActive(false);
}

void ZoneMapIslandViewPresenter::SetData(const std::string& zoneLevelId, const std::string& newIslandObjectId,
                                         Vector2 position) {
    zoneId = zoneLevelId;
    islandObjectId = newIslandObjectId;
    // The lookup may give null for an object without a level; Refresh deals with that by hiding
    // the view.
    islandLevelDetails = dataProvider->GetLevelDetailsFromZoneObjectId(islandObjectId);
    rectTransform().SetAnchoredPosition(position);
    Refresh();
}

int ZoneMapIslandViewPresenter::PirateLevel() {
    return progressionService->GetRuntimeProgressionData()->pirateLevel;
}

// Null means that no attack is on its way. Otherwise the result points into the player's own data
// and is no copy, so callers use it at once and search again next time.
const float* ZoneMapIslandViewPresenter::AutoInvasionLeft() {
    if (!islandLevelDetails) {
        return nullptr;
    }
    for (const auto& [levelId, seconds] : playerService->GetRuntimePlayerData()->autoInvadeIslandsRemainingTimes) {
        if (levelId == islandLevelDetails->id) {
            return &seconds;
        }
    }
    return nullptr;
}

void ZoneMapIslandViewPresenter::Refresh() {
    if (!islandLevelDetails) {
        // An island without a level has nothing to show or open.
        GetNode().SetActive(false);
        return;
    }
    const std::string& levelId = islandLevelDetails->id;
    const bool visited = Lists::Contains(progressionService->GetRuntimeProgressionData()->visitedIslands, levelId);
    const bool invaded = playerService->GetRuntimePlayerData()->tribesInvadedIslands.contains(levelId);
    // Set before the state is drawn, because both Show methods read it for the broken fort. Update
    // and OnVisited go on using this stored value until the next Refresh.
    isAutoInvaded = AutoInvasionLeft() != nullptr;

    islandNameText->SetTerm("Islands/" + levelId);
    islandNameText->SetActive(visited);
    // Without a zone object or an icon name, both images keep the sprite they already have.
    if (const Ref<ZoneObjectData> zoneObject = dataProviderSystem->GetZoneObjectData(islandObjectId);
        zoneObject && !zoneObject->mapUIIcon.empty()) {
        const Ref<Sprite> sprite = spriteAtlasService->GetSprite(zoneObject->mapUIIcon);
        visitedStateImage->SetSprite(sprite);
        unvisitedStateImage->SetSprite(sprite);
    }
    // An invasion outweighs a visit: an island the player has visited but a tribe now holds is
    // drawn as a fort.
    if (!visited || invaded) {
        ShowEnemyOrStranger(invaded);
    } else {
        ShowOwn();
    }
    // This has to follow the Show methods, as ShowOwn may have just switched the badge on. It can
    // only take the badge away, when saved level data exists and its generators are not full.
    Ref<RuntimeLevelData> saved;
    if (levelDataService->TryGetRunTimeLevelData(levelId, saved) && saved &&
        !resourceGenerators->IsLevelResourceGeneratorsFull(saved)) {
        harvestNotification->SetActive(false);
    }
    const IslandType type = islandLevelDetails->islandType;
    // The type equals at most one of these values, so one decoration shows at most; the
    // comparisons also switch off what an earlier island left on.
    woodDecoration->SetActive(type == IslandType::Wood);
    ropeDecoration->SetActive(type == IslandType::Rope);
    clothDecoration->SetActive(type == IslandType::Cloth);
    ironDecoration->SetActive(type == IslandType::Iron);
    toolDecoration->SetActive(type == IslandType::Tool);
    saltDecoration->SetActive(type == IslandType::Salt);
    wheatDecoration->SetActive(type == IslandType::Wheat);
    // The visit alone decides here, so a quick travel island keeps this badge even while a tribe
    // holds it.
    quickTravelNotification->SetActive(type == IslandType::QuickTravel && visited);
}

void ZoneMapIslandViewPresenter::ShowEnemyOrStranger(bool invaded) {
    const std::string& levelId = islandLevelDetails->id;
    // An arena's fort counts as an enemy even when no tribe has invaded the island.
    const bool arena = dataProviderSystem->IsFortArena(levelId);
    const bool enemy = invaded || arena;
    // The level itself is enough: with shipLevelUnlock at 8, pirate level 7 is locked and 8 is
    // open.
    const bool locked = PirateLevel() < islandLevelDetails->shipLevelUnlock;
    unvisitedState->SetActive(!enemy);
    unvisitedLockedState->SetActive(!enemy && locked);
    unvisitedLockedLevelText->SetText(std::to_string(islandLevelDetails->shipLevelUnlock));
    enemyFortLockedLevelText->SetText(std::to_string(islandLevelDetails->shipLevelUnlock));
    // A fort uses visitedState as well, although the player may never have been there; only a
    // stranger's island switches it off.
    visitedState->SetActive(enemy);
    enemyFortState->SetActive(enemy);
    enemyFortLockedState->SetActive(enemy && locked);
    fortHolderImage->SetActive(!locked);
    brokenFortState->SetActive(isAutoInvaded);
    harvestNotification->SetActive(false);
    callToActionNotification->SetActive(false);
    // With this button off, a click on the name passes over it and reaches the enemy or unvisited
    // button.
    visitedButton->SetActive(false);

    const std::string holder = IslandNotifications::FortHolderIcon(
        levelId, invaded, arena, *playerService->GetRuntimePlayerData(), *dataProviderSystem);
    // An empty name means there is no icon to load, so the image keeps its present sprite.
    if (!holder.empty()) {
        fortHolderImage->SetSprite(spriteAtlasService->GetSprite(holder));
    }
}

void ZoneMapIslandViewPresenter::ShowOwn() {
    // Orders are left out of the count, so the call to action here comes from the other things
    // that Of looks at.
    const IslandNotifications notes =
        IslandNotifications::Of(islandLevelDetails->id, PirateLevel(), /*countsOrders=*/false, *dataProvider,
                                *backgroundCalculator, *levelDataService, *resourceGenerators);
    unvisitedState->SetActive(false);
    unvisitedLockedState->SetActive(false);
    visitedState->SetActive(true);
    enemyFortState->SetActive(false);
    enemyFortLockedState->SetActive(false);
    brokenFortState->SetActive(isAutoInvaded);
    // The two badges never show together: if all containers are full and something also calls for
    // action, only the call to action appears.
    harvestNotification->SetActive(notes.hasContainers && notes.allContainersFull && !notes.callToAction);
    callToActionNotification->SetActive(notes.callToAction);
    visitedButton->SetActive(true);
}

void ZoneMapIslandViewPresenter::Update() {
    // The stored flag spares islands without an attack a search of the list on every frame.
    if (!isAutoInvaded) {
        return;
    }
    // The entry may have gone since the last Refresh set the flag, so the pointer is tested before
    // it is read.
    if (const float* left = AutoInvasionLeft()) {
        brokenFortTimerText->SetText(TimeService::GetFormattedTime(*left, /*showSeconds=*/true));
    }
}

void ZoneMapIslandViewPresenter::OnVisited() {
    // While an attack is on its way the tap only opens or closes the countdown balloon. The return
    // comes before the tutorial is told, so such a tap does not count as its next step.
    if (isAutoInvaded) {
        Node& balloon = *brokenFortTimerText->GetNode().Parent();
        balloon.SetActive(!balloon.ActiveSelf());
        return;
    }
    tutorialService->Notify("move_next");
    guiService->OpenPanelView<IslandPanelViewPresenter>(Constants::PANEL_ID_ISLAND_DETAILS_PANEL)
        ->SetData(zoneId, islandObjectId, "");
}

void ZoneMapIslandViewPresenter::OnUnvisited() {
    MarkerEntry::SayUnvisitedAtPointer(*factoryGui);
}

void ZoneMapIslandViewPresenter::OnEnemy() {
    if (!islandLevelDetails) {
        return;
    }
    // The chart opens no screen for a fort that is locked or for an arena's fort, which is fought where it lies; the
    // tap says so, as every other mark on the chart answers.
    if (PirateLevel() < islandLevelDetails->shipLevelUnlock) {
        // The text names the level needed, the same shipLevelUnlock that the lock on the picture
        // shows.
        factoryGui->DisplayFloatingTextAtTouch(
            Format(Localization::Translate("SeaMap/FortLocked"), islandLevelDetails->shipLevelUnlock));
        return;
    }
    const std::string& levelId = islandLevelDetails->id;
    const auto& invasions = playerService->GetRuntimePlayerData()->tribesInvadedIslands;
    // A fort without an invasion entry is here because ShowEnemyOrStranger also draws arenas as
    // forts. Leaving now also ensures that the key exists for the at() below.
    if (!invasions.contains(levelId)) {
        factoryGui->DisplayFloatingTextAtTouch(Localization::Translate("SeaMap/FortArena"));
        return;
    }
    const auto& [tribeId, skirmishId] = invasions.at(levelId);
    const Ref<SkirmishData> skirmish = dataProviderSystem->GetSkirmish(skirmishId);
    // A type other than Fort is recorded and the method carries on to OpenFort. A null skirmish
    // skips the report, since there is no type to read, and is passed on as null.
    if (skirmish && skirmish->skirmishType != SkirmishType::Fort) {
        ErrorReporting::RecordException(
            "Skirmish type not supported",
            "Skirmish is trying to enter a " + std::string(EnumName(skirmish->skirmishType)) +
                " which is not supported, must be " + std::string(EnumName(SkirmishType::Fort)) + ".");
    }
    SeaEntryScreens::OpenFort(*guiService, dataProviderSystem->GetTribeData(tribeId), skirmish, 0, levelId);
}

}  // namespace brinehold
