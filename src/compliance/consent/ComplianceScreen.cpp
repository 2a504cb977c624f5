#include "compliance/consent/ComplianceScreen.h"

#include "platform/net/Network.h"
#include "platform/render/Screen.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/Canvas.h"

namespace brinehold {

namespace {

constexpr char CanvasName[] = "ComplianceCanvas";
constexpr char StandardCanvas[] = "compliance/ComplianceCanvas";
/// A game may bring a canvas of its own here.
constexpr char CustomCanvas[] = "GDPRAssets/ComplianceCanvas_Spec";

constexpr Vector2 Landscape{1920, 1080};
constexpr Vector2 Portrait{1080, 1920};

bool IsQuestion(ComplianceDialogType type) {
    return type == ComplianceDialogType::Notice || type == ComplianceDialogType::CCPAConsent ||
           type == ComplianceDialogType::GDPRConsent;
}

}  // namespace

ComplianceScreen::ComplianceScreen(Ref<Logger> logger)
    : logger(std::move(logger)), isLandscape(Screen::Width() > Screen::Height()) {}

bool ComplianceScreen::CreateDialog() {
    const char* address = Templates::Exists(CustomCanvas) ? CustomCanvas : StandardCanvas;
    if (!Templates::Exists(address)) {
        logger->Debug("No Resources found as {0}", CanvasName);
        return false;
    }
    const Handle<Node> root = Templates::Instantiate(address);
    const Handle<Canvas> canvas = root->GetScriptInChildren<Canvas>(/*includeInactive=*/true);
    dialogController = root->GetScript<ComplianceDialogController>();
    if (!canvas || !dialogController) {
        logger->Debug("Cannot instantiate {0} object.", CanvasName);
        root->Destroy();
        return false;
    }
    canvas->SetReferenceSize(isLandscape ? Landscape : Portrait);
    // Touches reach every canvas through the engine's own pointer routing, so no input dispatcher is set up here.
    return true;
}

void ComplianceScreen::DelayedActionWithRegularWait(float delay, Action<> action) {
    CallAfterSeconds(this, delay, std::move(action));
}

void ComplianceScreen::ShowLater(ComplianceDialogType dialogType, DialogOptionValues options) {
    DelayedActionWithRegularWait(0, [this, dialogType, options] { dialogController->ShowDialog(dialogType, options); });
}

void ComplianceScreen::ShowOutcome(ComplianceDialogType dialogType, DialogOptionValues options) {
    DelayedActionWithRegularWait(0, [this, dialogType, options] {
        dialogController->ShowDialog(dialogType, options);
        dialogController->HideLoading();
    });
}

bool ComplianceScreen::ConnectionErrorOccured() {
    if (Network::IsReachable()) {
        return false;
    }
    DelayedActionWithRegularWait(0, [this] {
        if (IsQuestion(dialogController->CurrentDialogType())) {
            dialogController->PromoteCurrentIntoQueue();
        }
        ShowConnectionError();
    });
    return true;
}

void ComplianceScreen::ShowConnectionError() {
    dialogController->ShowDialog(ComplianceDialogType::Error, {{DialogOptions::ConnectionError, true}});
}

}  // namespace brinehold
