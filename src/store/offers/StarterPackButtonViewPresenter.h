#pragma once

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class GUIService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class TimeService;
class TutorialService;

/// The HUD's button for the starter pack, with the time left on the offer. It appears once the player has found the
/// shop, and goes for good when the offer is over.
class StarterPackButtonViewPresenter : public Script {
public:
    /// The pirate level from which the offer is made, that at which the shop opens.
    static constexpr int OfferLevel = 3;

    void Open();

private:
    void Awake() override;
    void Update() override;
    bool OfferIsOver() const;
    /// The pack's goods come by mail to Brinehold: it is offered once the shop is open and the player has been there.
    bool IsWithinReach() const;
    /// No screen is open over the HUD, and no new level waits to be celebrated.
    bool IsScreenClear();
    void Dismiss();

    Child<Button> OpenButton{this, "OpenButton"};
    Child<Text> timerLabel{this, "timerLabel"};
    Injected<GUIService> guiService;
    Injected<RuntimePlayerDataService> playerService;
    Injected<RuntimeProgressionDataService> progression;
    Injected<TimeService> timeService;
    Injected<TutorialService> tutorialService;

    float timeRemaining = 0;
    bool dismissed = false;
};

}  // namespace brinehold
