#pragma once

#include <string>

#include "app/base/events/IEventListener.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/scene/templates/Fields.h"

namespace brinehold {

class ApplicationInfoDataModel;
class AsyncProgressBar;
class BootstrapService;

/// The root of the game's scene. It shows the loading bar until a start-up completes, and from then until the next
/// reload runs the systems in every frame.
class Main : public Script, public IEventListener<> {
public:
    void Receive(const std::string& eventId) override;

private:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    void ShowLoading();
    void ReloadBootstrap(bool userLoggedOut);
    void OnStartGameCompleted();

    Child<AsyncProgressBar> asyncProgressBar{this, "asyncProgressBar"};
    Injected<BootstrapService> bootstrapService;
    Injected<ApplicationInfoDataModel> applicationInfoDataModel;
    bool executeFrame = false;
};

}  // namespace brinehold
