#pragma once

#include <string>

#include "app/base/events/IEventListener.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class CloudSystem;
class DatabaseService;
class DataProviderSystem;
class GUIService;
class RuntimeProgressionDataService;
class TutorialService;

/// The HUD's corner with the settings and the cloud save: the cloud's button shows whether the progress is safe in
/// the cloud, on its way there, or only on this device.
class SettingsHudViewPresenter : public Script,
                                 public IEventListener<>,
                                 public IEventListener<std::string>,
                                 public IEventListener<bool> {
public:
    void OpenSettings();
    void OpenCloudSettings();
    /// Shown once the cloud save is on and the captain has been to Brinehold.
    void ToggleCloudSettingsButton();

    void Receive(const std::string& eventId) override;
    void Receive(const std::string& eventId, const std::string& value) override;
    void Receive(const std::string& eventId, const bool& value) override;

private:
    enum class CloudIcon { NotConnected, Uploading, Connected, Offline };

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    void ShowCloudIcon(CloudIcon icon);

    Child<Button> settingsButton{this, "settingsButton"};
    Child<Button> cloudSettingsButton{this, "cloudSettingsButton"};
    Child<Node> cloudNotConnectedIcon{this, "cloudNotConnectedIcon"};
    Child<Node> cloudUploadingIcon{this, "cloudUploadingIcon"};
    Child<Node> cloudConnectedIcon{this, "cloudConnectedIcon"};
    Child<Node> supportNotificationMark{this, "supportNotificationMark"};
    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<TutorialService> tutorialService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<DatabaseService> databaseService;
    Injected<CloudSystem> cloudSystem;
    Injected<GUIService> guiService;
};

}  // namespace brinehold
