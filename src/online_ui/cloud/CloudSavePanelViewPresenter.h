#pragma once

#include <string>

#include "accounts/social/ISocialConnection.h"
#include "app/base/events/IEventListener.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class CancellationTokenService;
class CloudSystem;
class GUIService;

/// The panel through which the cloud save talks to the captain: the progress of an upload or a download and its
/// outcome, the choice between the device's and the cloud's progress, another device taking the save over, and the
/// question before a social log-in is dropped.
class CloudSavePanelViewPresenter : public Script, public IEventListener<>, public IEventListener<std::string> {
public:
    static constexpr char ANALYTICS_SCREEN_NAME[] = "cloud_save_panel";

    void SetupCloudSaveStatusInProgressState(const std::string& message);
    void SetupCloudSaveStatusCloudLoadedState();
    void SetupCloudSaveStatusLocalLoadedState();
    void SetupCloudSaveStatusLocalFailedUploadState();
    void SetupCloudSaveStatusNoConnectionState();
    void SetupCloudSaveStatusCorruptedState();
    void SetupCloudSaveStatusErrorState();
    void SetupSaveSelectionState();
    void SetupConfirmationState();
    void SetupDeviceConflictState();
    void SetupDisconnectionConfirmationState(ISocialConnection* socialConnection);

    /// Fetches the cloud's progress, and has the game reload once it is applied.
    void OnConfirmCloudSaveSelection();

    void Receive(const std::string& eventId) override;
    void Receive(const std::string& eventId, const std::string& value) override;

    /// The state last shown, and its message.
    std::string state;
    std::string message;
    bool reloadGame = false;
    bool saveConflictCloudSelected = false;
    bool cloudSaveFileIsCorrupted = false;
    bool cloudSaveFileFailedDownloading = false;

private:
    enum class Icon { Connected, Error, InProgress };
    enum class Section { Selection, Confirmation, Status, DeviceConflict, Disconnection };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Every state but the corrupted one forgets that the download was corrupted, so that a later confirm cannot
    /// upload the device's progress over the cloud's.
    void Show(Section section, std::string name, std::string text = {});
    void ShowStatus(std::string name, const std::string& description, const std::string& status, Icon icon, bool retry,
                    bool cancel, bool confirm);
    void OnConfirmationConfirm();
    void BeginUpload();
    void OnStatusConfirm();
    void OnStatusCancel();
    void OnDeviceConflictCancel();

    Child<Button> closeButton{this, "closeButton"};
    Child<Node> saveConflictStateSceneObject{this, "saveConflictStateSceneObject"};
    Child<Node> saveSelectionStateSceneObject{this, "saveSelectionStateSceneObject"};
    Child<Node> conflictStateSceneObject{this, "conflictStateSceneObject"};
    Child<Node> saveConfirmationStateSceneObject{this, "saveConfirmationStateSceneObject"};
    Child<Node> cloudSaveStateSceneObject{this, "cloudSaveStateSceneObject"};
    Child<Node> disconnectionConfirmationStateSceneObject{this, "disconnectionConfirmationStateSceneObject"};
    Child<Text> localPiratePowerText{this, "localPiratePowerText"};
    Child<Text> localDateTimeText{this, "localDateTimeText"};
    Child<Button> localChoiceButton{this, "localChoiceButton"};
    Child<Text> cloudPiratePowerText{this, "cloudPiratePowerText"};
    Child<Text> cloudDateTimeText{this, "cloudDateTimeText"};
    Child<Button> cloudChoiceButton{this, "cloudChoiceButton"};
    Child<Button> conflictCancelButton{this, "conflictCancelButton"};
    Child<Button> conflictConfirmButton{this, "conflictConfirmButton"};
    Child<Text> confirmationPiratePowerText{this, "confirmationPiratePowerText"};
    Child<Text> confirmationDateTimeText{this, "confirmationDateTimeText"};
    Child<Text> confirmationGameNameText{this, "confirmationGameNameText"};
    Child<Button> confirmationCancelButton{this, "confirmationCancelButton"};
    Child<Button> confirmationConfirmButton{this, "confirmationConfirmButton"};
    Child<Text> statusDescriptionText{this, "statusDescriptionText"};
    Child<Text> statusText{this, "statusText"};
    Child<Node> connectedIcon{this, "connectedIcon"};
    Child<Node> errorIcon{this, "errorIcon"};
    Child<Node> inProgressIcon{this, "inProgressIcon"};
    Child<Button> statusRetryButton{this, "statusRetryButton"};
    Child<Button> statusCancelButton{this, "statusCancelButton"};
    Child<Button> statusConfirmButton{this, "statusConfirmButton"};
    Child<Button> disconnectionCancelButton{this, "disconnectionCancelButton"};
    Child<Button> disconnectionConfirmButton{this, "disconnectionConfirmButton"};
    Injected<CancellationTokenService> cancellationTokenService;
    Injected<CloudSystem> cloudSystem;
    Injected<GUIService> guiService;
    bool timeStoppedOnEnable = false;
    /// Only the kind of the log-in is kept: the connection itself belongs to the cloud save.
    SocialProviderType socialProvider = SocialProviderType::None;
    Lifetime reload;
};

}  // namespace brinehold
