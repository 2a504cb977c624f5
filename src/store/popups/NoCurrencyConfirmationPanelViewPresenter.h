#pragma once

#include <string>

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class GUIService;

/// Tells the player that they cannot pay, and offers the shop. Whoever opens it says where it was opened from, so
/// that the shop can tell analytics what sent the player there. The game waits while it is shown.
class NoCurrencyConfirmationPanelViewPresenter : public Script {
public:
    static constexpr char TRACK_UI_BUTTON_CONFIRMATION[] = "confirm_button";
    static constexpr char TRACK_UI_BUTTON_DENIAL[] = "denial_button";
    static constexpr char TRACK_UI_CONFIRMATION_PANEL[] = "confirmation_panel";

    void SetData(const std::string& originScreenId, const std::string& originObjectId);
    /// With `forceContinueGameTime` the game goes on behind the popup.
    void Setup(const std::string& originScreenId, const std::string& originObjectId, bool forceContinueGameTime);
    void OnCloseButton();
    virtual void OnGoToShopButton() = 0;

    const std::string& OriginScreen() const { return originScreen; }
    const std::string& OriginObject() const { return originObject; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void CloseOwnPanel() = 0;

    Child<Button> closeButton{this, "closeButton"};
    Injected<GUIService> guiService;
    std::string originScreen;
    std::string originObject;
};

}  // namespace brinehold
