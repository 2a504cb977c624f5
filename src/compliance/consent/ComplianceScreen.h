#pragma once

#include "compliance/dialogs/ComplianceDialogController.h"
#include "framework/logging/Logger.h"

namespace brinehold {

/// The consent service's hold on the dialogs' canvas.
///
/// The controller hides an answering dialog after its listeners have returned, and would hide a follow-up with it. So
/// whatever is shown in reply to an answer goes through `ShowLater`.
class ComplianceScreen : public LifetimeOwner {
public:
    explicit ComplianceScreen(Ref<Logger> logger);

    /// False when the game has no canvas.
    bool CreateDialog();
    /// Empty until the canvas was created.
    const Handle<ComplianceDialogController>& Controller() const { return dialogController; }

    void DelayedActionWithRegularWait(float delay, Action<> action);
    void ShowLater(ComplianceDialogType dialogType, DialogOptionValues options = {});
    /// Ends a wait for the server with this dialog.
    void ShowOutcome(ComplianceDialogType dialogType, DialogOptionValues options = {});
    /// Without a network, tells the player so and answers true. A question that this interrupts comes back afterwards.
    bool ConnectionErrorOccured();
    void ShowConnectionError();

private:
    Ref<Logger> logger;
    bool isLandscape;
    Handle<ComplianceDialogController> dialogController;
};

}  // namespace brinehold
