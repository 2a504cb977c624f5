#pragma once

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class DatabaseService;
class GUIService;

/// Asks the player to rate the game in the store. Once they have gone to rate it, it is not asked again.
class ReviewPanelViewPresenter : public Script {
public:
    /// Stays open, so that the player finds the game where they left it.
    void OnRateButton();
    void OnCloseButton();

private:
    void Awake() override;

    Child<Button> rateButton{this, "rateButton"};
    Child<Button> closeButton{this, "closeButton"};
    Injected<DatabaseService> database;
    Injected<GUIService> guiService;
};

}  // namespace brinehold
