#pragma once

#include <string>

#include "platform/scene/Script.h"

namespace brinehold {

class ISocialConnection;

/// The panel through which the cloud save talks to the player: progress, the choice between the device's and the
/// cloud's progress, another device taking the save over, and leaving a social log-in.
// TODO(online_ui): the screen itself: its objects, texts and buttons. Until then it only notes the state it is put in.
class CloudSavePanelViewPresenter : public Script {
public:
    void SetupCloudSaveStatusInProgressState(const std::string& message) { Note("in_progress", message); }
    void SetupCloudSaveStatusCloudLoadedState() { Note("cloud_loaded"); }
    void SetupCloudSaveStatusLocalLoadedState() { Note("local_loaded"); }
    void SetupCloudSaveStatusLocalFailedUploadState() { Note("local_failed_upload"); }
    void SetupCloudSaveStatusNoConnectionState() { Note("no_connection"); }
    void SetupCloudSaveStatusCorruptedState() { Note("corrupted"); }
    void SetupCloudSaveStatusErrorState() { Note("error"); }
    void SetupSaveSelectionState() { Note("save_selection"); }
    void SetupConfirmationState() { Note("confirmation"); }
    void SetupDeviceConflictState() { Note("device_conflict"); }
    void SetupDisconnectionConfirmationState(ISocialConnection* /*socialConnection*/) {
        Note("disconnection_confirmation");
    }

    /// Fetches the cloud's progress, and has the game reload once it is applied.
    void OnConfirmCloudSaveSelection();

    /// The state last shown, and its message.
    std::string state;
    std::string message;
    bool reloadGame = false;

private:
    void Note(std::string shown, std::string text = {}) {
        state = std::move(shown);
        message = std::move(text);
    }
};

}  // namespace brinehold
