/*
 * Fills the three mission slots from the saved chest-mission record and ties their tooltips to one
 * shared dismiss button. While enabled it listens for mission events: a created mission leads to a
 * full setup, which also decides which slots are visible, and the other events hand the slots
 * their data again. Each slot gets callbacks that lead back here, so that opening a tooltip in one
 * slot can close those of the others. The map of slots is filled in Awake, and the closing methods
 * and OnDisable rely on it.
 */
#include "progression/missions/ChestMissionsViewPresenter.h"

#include "app/base/constants/EventIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/save/MissionSlotData.h"
#include "data/records/save/RuntimeChestMissionsProgressionData.h"
#include "data/runtime/RuntimeChestMissionDataService.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "progression/missions/ChestMissionHudPresenter.h"

namespace brinehold {

REGISTER_SCRIPT(ChestMissionsViewPresenter);

void ChestMissionsViewPresenter::Awake() {
    dismissTooltipButton->SetActive(false);
    dismissTooltipButton->onClick.Add(this, [this] { TurnOffAllHudTooltips(); });
    allMissionHuds = {{MissionType::Ships, missionSlotShips.Get()},
                      {MissionType::PvP, missionSlotPvp.Get()},
                      {MissionType::Forts, missionSlotForts.Get()}};
}

void ChestMissionsViewPresenter::OnEnable() {
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_MISSION_CREATED);
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_MISSION_COOLDOWN_SKIPPED);
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_MISSION_COOLDOWN_COMPLETE);
    EventDispatcherService<MissionUpdatedEventData>::Subscribe(this, Constants::EVENT_MISSION_UPDATED);
    // Slots are set up on every enabling because OnDisable hides them, and because events sent
    // while this was disabled did not reach it.
    SetupSlots();
}

void ChestMissionsViewPresenter::OnDisable() {
    for (const auto& [type, slot] : allMissionHuds) {
        if (slot) {
            slot->SetActive(false);
        }
    }
    EventDispatcherService<std::string>::Unsubscribe(this);
    EventDispatcherService<MissionUpdatedEventData>::Unsubscribe(this);
}

void ChestMissionsViewPresenter::Receive(const std::string& eventId, const std::string& /*value*/) {
    if (eventId == Constants::EVENT_MISSION_CREATED) {
        SetupSlots();
    } else {
        UpdateHudPresenters();
    }
}

void ChestMissionsViewPresenter::Receive(const std::string& /*eventId*/, const MissionUpdatedEventData& /*value*/) {
    UpdateHudPresenters();
}

Handle<ChestMissionHudPresenter> ChestMissionsViewPresenter::SlotForType(MissionType type) const {
    switch (type) {
        case MissionType::Ships:
            return missionSlotShips.Get();
        case MissionType::Forts:
            return missionSlotForts.Get();
        case MissionType::PvP:
            return missionSlotPvp.Get();
    }
    // Reached only by a value outside the three named types; callers take the null as a sign to
    // skip that entry.
    return nullptr;
}

void ChestMissionsViewPresenter::SetupSlots() {
    const Ref<RuntimeChestMissionsProgressionData> record =
        runtimeChestMissionDataService->GetRuntimeChestMissionData();
    if (!record) {
        return;
    }
    // The finger is offered to one slot at most: the first in the record that is unlocked and has
    // a presenter. If the first entry is locked, the second gets true and the third false.
    bool fingerDue = !dataProviderSystem->IsTutorialComplete(Constants::CHEST_MISSION_TUTORIAL_ID);
    for (const auto& [type, slotData] : record->slots) {
        const Handle<ChestMissionHudPresenter> slot = SlotForType(type);
        if (!slot) {
            continue;
        }
        if (slotData->CurrentMissionState == MissionState::Locked) {
            slot->SetActive(false);
            continue;
        }
        slot->SetActive(true);
        slot->Setup(
            slotData, [this] { TurnOnTooltip(); }, [this](MissionType shown) { TurnOffHudTooltips(shown); },
            [this] { TurnOffAllHudTooltips(); }, fingerDue);
        fingerDue = false;
    }
}

void ChestMissionsViewPresenter::UpdateHudPresenters() {
    const Ref<RuntimeChestMissionsProgressionData> record =
        runtimeChestMissionDataService->GetRuntimeChestMissionData();
    if (!record) {
        return;
    }
    // Visibility is not touched here, unlike in SetupSlots, and the finger flag is false so that a
    // mere refresh never asks for it.
    for (const auto& [type, slotData] : record->slots) {
        if (const Handle<ChestMissionHudPresenter> slot = SlotForType(type)) {
            slot->Setup(
                slotData, [this] { TurnOnTooltip(); }, [this](MissionType shown) { TurnOffHudTooltips(shown); },
                [this] { TurnOffAllHudTooltips(); }, false);
        }
    }
}

void ChestMissionsViewPresenter::TurnOnTooltip() {
    dismissTooltipButton->SetActive(true);
}

// Closes the tooltips of the other slots and leaves the one of the given type alone. The dismiss
// button is hidden in either case, so a slot whose tooltip stays open has to call TurnOnTooltip
// after this, not before.
void ChestMissionsViewPresenter::TurnOffHudTooltips(MissionType type) {
    for (const auto& [slotType, slot] : allMissionHuds) {
        if (slotType != type && slot) {
            slot->CloseTooltip();
        }
    }
    dismissTooltipButton->SetActive(false);
}

void ChestMissionsViewPresenter::TurnOffAllHudTooltips() {
    for (const auto& [type, slot] : allMissionHuds) {
        if (slot) {
            slot->CloseTooltip();
        }
    }
    dismissTooltipButton->SetActive(false);
}

}  // namespace brinehold
