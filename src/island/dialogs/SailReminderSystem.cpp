/*
 * Shows a reminder at the sail button after a spell without taps or drags. Execute counts down and
 * tests the conditions, while the event handlers hide the reminder and start the wait again
 * through ResetReminderSceneObject. That method also decides whether the player's level qualifies,
 * and Execute relies on the stored answer until the next reset.
 */
#include "island/dialogs/SailReminderSystem.h"

#include "app/base/constants/EventIds.h"
#include "app/base/constants/ViewIds.h"
#include "app/base/constants/WorldIds.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/ObjectContainerComponent.h"
#include "entities/components/OrderListComponent.h"
#include "island/grid/SceneSystem.h"
#include "platform/async/Time.h"
#include "platform/core/Lists.h"
#include "progression/tutorial/TutorialService.h"
#include "ui/gui/GUIPanelView.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/level_hud.h"

namespace brinehold {

namespace {

// A generator that still has stock does not count as a blocker, even if its type is on the
// configured list.
bool HoldsSeeds(const GameEntity& entity) {
    return entity.hasSeedGenerator() && entity.hasObjectContainer() && entity.objectContainer().currentAmount > 0;
}

}  // namespace

void SailReminderSystem::Initialize() {
    const Handle<GUIPanelView> hud = guiService->GetPanelView(Constants::PANEL_ID_LEVEL_HUD);
    reminder = &hud->GetView("sail_reminder")->GetNode();
    sailButton = &hud->GetView(Constants::GUI_VIEW_ID_GOTO_ZONE_BUTTON)->GetNode();
    // Must come after the reminder node is fetched, because the reset hides that node.
    ResetReminderSceneObject();
    EventDispatcherService<Ref<GameEntity>>::Subscribe(this, Constants::EVENT_ENTITY_TAP_UP);
    EventDispatcherService<Ref<GameEntity>>::Subscribe(this, Constants::EVENT_ENTITY_START_DRAG);
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_UPDATE_SHIP);
}

void SailReminderSystem::Execute() {
    // Once shown, the reminder stays up without further checks until an event resets it.
    if (!fulfillsDisplayRequisites || displayReminder) {
        return;
    }
    // Time runs on while objects block the reminder, so it can appear in the very frame in which
    // the last of them is gone.
    reminderTime -= Time::DeltaTime();
    const bool isShipReady = IsPlayerShipReadyForUpgrade();
    // A ship that is ready skips the search for blockers and still reaches the notification below,
    // but it can never bring up the reminder.
    if (!isShipReady && HasAnyBlockObjectsInScene()) {
        return;
    }
    // Sent on each frame that gets this far, whether or not the wait is over, and before asking if
    // a tutorial is active, so one that starts in response can hold the reminder back.
    tutorialService->Notify("sail_reminder_unblocked");
    if (!tutorialService->IsTutorialActive() && !isShipReady && sailButton->ActiveInHierarchy() && reminderTime <= 0) {
        SetDisplayReminder(true);
    }
}

void SailReminderSystem::TearDown() {
    EventDispatcherService<Ref<GameEntity>>::Unsubscribe(this);
    EventDispatcherService<std::string>::Unsubscribe(this);
    playerShip = nullptr;
}

void SailReminderSystem::Receive(const std::string& /*eventId*/, const Ref<GameEntity>& value) {
    // Outside the level range, taps and drags are ignored, so after start-up only a ship update
    // makes the level be read again.
    if (value && fulfillsDisplayRequisites) {
        ResetReminderSceneObject();
    }
}

void SailReminderSystem::Receive(const std::string& /*eventId*/, const std::string& /*value*/) {
    ResetReminderSceneObject();
}

void SailReminderSystem::ResetReminderSceneObject() {
    SetDisplayReminder(false);
    const Ref<GameConfig> config = dataProvider->GetGameConfig();
    reminderTime = config->sailReminderDelayTime;
    const int pirateLevel = runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel;
    const IntRange& levels = config->sailReminderMinMaxLevelActive;
    // Both ends count: with a range of 2 to 5, levels 2 and 5 qualify and 6 does not.
    fulfillsDisplayRequisites = levels.min <= pirateLevel && pirateLevel <= levels.max;
}

void SailReminderSystem::SetDisplayReminder(bool display) {
    displayReminder = display;
    reminder->SetActive(display);
}

bool SailReminderSystem::HasAnyBlockObjectsInScene() {
    // A type with no entity in the scene does not block, and an empty list blocks nothing.
    return Lists::Any(dataProvider->GetGameConfig()->sailReminderBlockersObjectTypeIds, [&](const std::string& type) {
        const Ref<GameEntity> entity = sceneSystem->GetEntityWithTypeId(type);
        return entity && !HoldsSeeds(*entity);
    });
}

bool SailReminderSystem::IsPlayerShipReadyForUpgrade() {
    // An upgrade replaces the ship's entity.
    if (!playerShip || !playerShip->isEnabled()) {
        playerShip = sceneSystem->GetEntityWithTypeIdOnGrid(Constants::OBJECT_TYPE_SHIP);
    }
    // With no ship or no order list the answer is false; the order list is read only after its
    // presence is checked, and it must be both filled and purchased.
    return playerShip && playerShip->hasOrderList() && playerShip->orderList().Filled() &&
           playerShip->orderList().hasPurchased;
}

}  // namespace brinehold
