/*
 * Declares a panel with two halves, one for warnings and one for mutes and bans, which Setup fills
 * from a single state record that Update goes on reading.
 */
#pragma once

#include "online/moderation/PlayerStateData.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class CustomerSupportService;
class GUIService;
class TimeService;

/// Tells the captain of a warning, a mute or a ban that the moderators placed on the account: why, and for how long.
class BanPanelViewPresenter : public Script {
public:
    // Fills the panel from the current moderation state; Awake only connects the buttons.
    void Setup();

private:
    void Awake() override;
    void Update() override;
    std::int64_t ServerNow() const;

    Child<Node> warningState{this, "warningState"};
    Child<Node> muteAndBanState{this, "muteAndBanState"};
    Child<Text> titleText{this, "titleText"};
    Child<Text> firstDescriptionText{this, "firstDescriptionText"};
    Child<Text> secondDescriptionText{this, "secondDescriptionText"};
    // Warnings have a reason text of their own, because the other one belongs to the half for
    // mutes and bans.
    Child<Text> warningReasonText{this, "warningReasonText"};
    Child<Text> muteAndBanReasonText{this, "muteAndBanReasonText"};
    Child<Text> timeText{this, "timeText"};
    Child<Button> warningConfirmButton{this, "warningConfirmButton"};
    Child<Button> muteAndBanConfirmButton{this, "muteAndBanConfirmButton"};
    Child<Button> supportButton{this, "supportButton"};
    Injected<CustomerSupportService> customerSupportService;
    Injected<TimeService> timeService;
    Injected<GUIService> guiService;
    // Starts as cleared, so that an Update before the first Setup has a defined state to test.
    PlayerStateData playerStateData = PlayerStateData::Cleared();
};

}  // namespace brinehold
