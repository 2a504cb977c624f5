#pragma once

#include <string>

#include "app/base/constants/DataKeys.h"
#include "app/base/events/IEventListener.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class AudioService;
class AudioSource;
class CloudSystem;
class DatabaseService;
class DataProviderSystem;
class GUIService;

/// The settings of this device: sound, music and vibration, the way to the cloud save, the captain's id, and the
/// links to the privacy settings and to the support desk.
class SettingsPanelViewPresenter : public Script,
                                   public IEventListener<>,
                                   public IEventListener<std::string>,
                                   public IEventListener<bool> {
public:
    static constexpr char USER_ID_PREFIX[] = "MXG:";

    void Setup();
    void SetupCloudConnectButton();
    void OpenCloudSettings();
    void Close();
    void OnRestorePurchases();
    void OnPrivacy();
    void OnContactUs();
    /// For a toggle of the scene that plays or pauses the panel's own sound.
    void OnAudioToggle(bool value);

    void Receive(const std::string& eventId) override;
    void Receive(const std::string& eventId, const std::string& value) override;
    void Receive(const std::string& eventId, const bool& value) override;

    /// Whether a social log-in holds the cloud save: then the panel says it is connected.
    static bool IsCloudConnected(CloudSystem& cloudSystem);

private:
    struct Switch {
        Child<Button>& on;
        Child<Button>& off;
        const char* key;
        bool defaultValue;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ShowSwitch(const Switch& setting, bool value);
    void Flip(const Switch& setting, bool value);

    Child<Text> mistraelIdText{this, "mistraelIdText"};
    Child<Node> cloudSaveSection{this, "cloudSaveSection"};
    OptionalChild<Button> cloudConnectButton{this, "cloudConnectButton"};
    OptionalChild<Button> cloudConnectedButton{this, "cloudConnectedButton"};
    Child<Button> restorePurchasesButton{this, "restorePurchasesButton"};
    Child<Button> contactUsButton{this, "contactUsButton"};
    Child<Button> privacyButton{this, "privacyButton"};
    Child<Button> closeButton{this, "closeButton"};
    Child<Button> soundOnButton{this, "soundOnButton"};
    Child<Button> soundOffButton{this, "soundOffButton"};
    Child<Button> musicOnButton{this, "musicOnButton"};
    Child<Button> musicOffButton{this, "musicOffButton"};
    Child<Button> vibrationOnButton{this, "vibrationOnButton"};
    Child<Button> vibrationOffButton{this, "vibrationOffButton"};
    Child<Node> supportNotificationMark{this, "supportNotificationMark"};
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<DatabaseService> databaseService;
    Injected<AudioService> audioService;
    Injected<CloudSystem> cloudSystem;
    Injected<GUIService> guiService;
    Handle<AudioSource> audioSource;
    Switch sound{soundOnButton, soundOffButton, Constants::DB_KEY_SOUND_SETTING, true};
    Switch music{musicOnButton, musicOffButton, Constants::DB_KEY_MUSIC_SETTING, true};
    Switch vibration{vibrationOnButton, vibrationOffButton, Constants::DB_KEY_VIBRATION_SETTING, false};
};

}  // namespace brinehold
