#pragma once

#include <string>

#include "app/base/events/IEventListener.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Slider.h"

namespace brinehold {

class PvpRewardHelper;
class PvpService;

/// The HUD's button that leads to PvP. It wears the captain's league badge and shows how full the chest of PvP wins
/// is, and follows the captain's server profile while it is on screen.
class PvpButtonViewPresenter : public Script, public IEventListener<> {
public:
    /// Keeps what it shows until the server profile exists.
    void Setup();
    /// The profile service announces an upload without a payload.
    void Receive(const std::string& eventId) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Child<Image> leagueIcon{this, "leagueIcon"};
    Child<Text> leagueText{this, "leagueText"};
    Child<Slider> chestProgressSlider{this, "chestProgressSlider"};
    Child<Text> chestProgressText{this, "chestProgressText"};
    Injected<PvpService> pvpService;
    Injected<PvpRewardHelper> pvpRewardHelper;
};

}  // namespace brinehold
