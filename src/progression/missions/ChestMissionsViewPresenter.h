#pragma once

#include <map>
#include <string>

#include "app/base/events/IEventListener.h"
#include "data/records/enums/MissionType.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/controls/Button.h"
#include "progression/missions/MissionValidator.h"

namespace brinehold {

class ChestMissionHudPresenter;
class DataProviderSystem;
class RuntimeChestMissionDataService;

/// The strip of the three chest-mission slots. It builds the slots from the saved missions whenever a task is drawn,
/// and refreshes them on every update. Like the missions themselves it is not on the HUD yet.
class ChestMissionsViewPresenter : public Script,
                                   public IEventListener<std::string>,
                                   public IEventListener<MissionUpdatedEventData> {
public:
    void Receive(const std::string& eventId, const std::string& value) override;
    void Receive(const std::string& eventId, const MissionUpdatedEventData& value) override;

    void SetupSlots();
    void UpdateHudPresenters();
    void TurnOnTooltip();
    void TurnOffHudTooltips(MissionType type);
    void TurnOffAllHudTooltips();
    Handle<ChestMissionHudPresenter> SlotForType(MissionType type) const;

    std::map<MissionType, Handle<ChestMissionHudPresenter>> allMissionHuds;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Child<ChestMissionHudPresenter> missionSlotShips{this, "missionSlotShips"};
    Child<ChestMissionHudPresenter> missionSlotPvp{this, "missionSlotPvp"};
    Child<ChestMissionHudPresenter> missionSlotForts{this, "missionSlotForts"};
    Child<Button> dismissTooltipButton{this, "dismissTooltipButton"};
    Injected<RuntimeChestMissionDataService> runtimeChestMissionDataService;
    Injected<DataProviderSystem> dataProviderSystem;
};

}  // namespace brinehold
