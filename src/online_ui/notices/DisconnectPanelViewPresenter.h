#pragma once

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class CancellationTokenService;
class CloudService;
class DialogSystem;
class GUIService;
class LevelGestureService;
class ZoneGestureService;

/// Stops play after the game lost its online services. While it is up, neither the island nor the sea takes a touch
/// and dialogs stay still; the only way on is to try again, which starts the game over.
class DisconnectPanelViewPresenter : public Script {
public:
    void OnTryAgainButton();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void BlockPlay(bool blocked);
    void Restart();

    Child<Button> tryAgainButton{this, "tryAgainButton"};
    Injected<CancellationTokenService> cancellationTokenService;
    Injected<LevelGestureService> levelGestureService;
    Injected<ZoneGestureService> zoneGestureService;
    Injected<DialogSystem> dialogSystem;
    Injected<CloudService> cloudService;
    Injected<GUIService> guiService;
};

}  // namespace brinehold
