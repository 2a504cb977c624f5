#pragma once

#include <functional>

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class DataProviderSystem;
class GUIService;
class RuntimeCurrencyDataService;
struct MissionSlotData;

/// The tooltip of a resting chest-mission slot: what it costs in gems to end the rest now. The price falls with the
/// time left, to one gem at the end.
class ChestMissionToolTipInactiveHudPresenter : public Script {
public:
    void Setup(const Ref<MissionSlotData>& missionSlotData, std::function<void()> closeTooltip);
    void OnSkipButton();
    void TooltipCloseOnCompleteHandler();
    int CurrentSkipCost() const { return currentSkipCost; }

private:
    void Awake() override;
    void Update() override;
    void RefreshCost();

    Child<Button> speedUpButton{this, "speedUpButton"};
    Child<Text> costText{this, "costText"};
    Injected<RuntimeCurrencyDataService> runtimeCurrencyDataService;
    Injected<GUIService> guiServices;
    Injected<DataProviderSystem> dataProviderSystem;
    Ref<MissionSlotData> currentMissionSlotData;
    int currentSkipCost = 0;
    std::function<void()> closeTooltipCompletion;
};

}  // namespace brinehold
