#pragma once

#include "platform/core/Action.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class GUIService;

/// The short wait after an online request failed: it counts down, then offers to try the request again. The count
/// runs on real time, so it goes on while the game clock is stopped.
class ReconnectPanelViewPresenter : public Script {
public:
    /// `onRetryButton` may be empty; then retrying only closes the notice.
    void Setup(float timer, Action<> onRetryButton);
    void OnRetryButton();
    void OnCloseButton();

    float currentTime = 0;

private:
    void Awake() override;
    void Update() override;
    void WriteTime();

    Child<Button> timerButton{this, "timerButton"};
    Child<Text> timerText{this, "timerText"};
    Child<Button> retryButton{this, "retryButton"};
    Child<Button> closeButton{this, "closeButton"};
    Action<> onRetryButton;
    Injected<GUIService> guiService;
};

}  // namespace brinehold
