/*
 * Declares the scene script that draws one mission slot, with separate child nodes for its active,
 * completed and inactive looks. Setup takes the slot record and three callbacks, so tooltip
 * opening and closing reach the owner without a pointer to it. The slot Ref and the callbacks are
 * kept as members, and the data, mission and sprite services come by injection.
 */
#pragma once

#include <functional>

#include "data/records/enums/MissionType.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"

namespace brinehold {

class ChestMissionSystem;
class DataProviderSystem;
class SpriteAtlasService;
struct MissionSlotData;

/// One slot of the chest-mission strip: the task and its progress, the chest that it pays, a collect button once it
/// is done, and while the slot rests the time left. A tap opens its tooltip.
class ChestMissionHudPresenter : public Script {
public:
    void Setup(const Ref<MissionSlotData>& missionSlotData, std::function<void()> tooltipOpen,
               std::function<void(MissionType)> tooltipCloseType, std::function<void()> toolTipCloseAll,
               bool isTutorialActive);
    void SetupActiveState();
    void SetupCooldownState();
    void CloseTooltip();
    void ToggleTooltip();
    void OnCollectButton();

    // Returns a reference to the member itself, so a holder sees another slot once the member is
    // reassigned; copy the Ref to keep hold of one slot.
    const Ref<MissionSlotData>& Slot() const { return currentMissionSlotData; }

private:
    void Awake() override;
    void Update() override;
    MissionType Type() const;

    Child<Node> activeState{this, "activeState"};
    Child<Node> completedState{this, "completedState"};
    Child<Node> inactiveState{this, "inactiveState"};
    Child<Node> fingerTutorial{this, "fingerTutorial"};
    Child<Node> toolTipParent{this, "toolTipParent"};
    Child<Button> toolTipButton{this, "toolTipButton"};
    Child<Text> missionTypeActiveText{this, "missionTypeActiveText"};
    Child<Text> missionProgressionActiveText{this, "missionProgressionActiveText"};
    Child<Slider> missionProgressionActiveSlider{this, "missionProgressionActiveSlider"};
    Child<Image> missionRewardActiveIcon{this, "missionRewardActiveIcon"};
    Child<Text> missionProgressionInactiveText{this, "missionProgressionInactiveText"};
    Child<Button> collectButton{this, "collectButton"};

    Injected<DataProviderSystem> dataProviderSystem;
    Injected<ChestMissionSystem> chestMissionSystem;
    Injected<SpriteAtlasService> spriteAtlasService;

    Ref<MissionSlotData> currentMissionSlotData;
    std::function<void()> tooltipOpenCallback;
    // Unlike the other two callbacks this one takes a mission type, so one handler can tell which
    // slot's tooltip it is about.
    std::function<void(MissionType)> tooltipCloseCallback;
    std::function<void()> tooltipCloseAllCallback;
};

}  // namespace brinehold
