/*
 * Runs the confirmation for reporting a chat message. SetData must come first: it keeps the
 * message, names its sender in the question and loads the possible reasons. Confirming checks with
 * the moderation service whether the message and its sender can be reported, sends both reports if
 * so, and ends in a thank-you notice either way.
 */
#include "online_ui/moderation/ReportPanelViewPresenter.h"

#include "accounts/moderation/IQuaylithService.h"
#include "analytics/AnalyticTracker.h"
#include "framework/game/GameServices.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Format.h"
#include "platform/device/Locale.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/notification_panel.h"
#include "ui/panel_ids/report_panel.h"
#include "ui/popups/NotificationPanelViewPresenter.h"

namespace brinehold {

REGISTER_SCRIPT(ReportPanelViewPresenter);

void ReportPanelViewPresenter::Awake() {
    confirmButton->onClick.Add(this, [this] { OnConfirm(); });
    cancelButton->onClick.Add(this, [this] { guiService->ClosePanelView(Constants::PANEL_REPORT); });
}

void ReportPanelViewPresenter::SetData(const Ref<ChatMessageData>& messageData) {
    chatMessageData = messageData;
    // A missing message or missing content gives an empty name, so the question can still be
    // built.
    const std::string sender =
        messageData && messageData->chatMessageContentData ? messageData->chatMessageContentData->playerName : "";
    descriptionText->SetText(Format(Localization::Translate("Report & Banning/ReportConfirmation"), sender));
    const Ref<IQuaylithService> moderation = GameServices::QuaylithService();
    // Without a moderation service the list is emptied, which also clears the reasons of an
    // earlier message; OnConfirm then sends nothing.
    reportReasons = moderation ? moderation->GetReportMessageReasons() : std::vector<ReportReason>{};
}

void ReportPanelViewPresenter::OnConfirm() {
    const Ref<IQuaylithService> moderation = GameServices::QuaylithService();
    const std::string senderId = chatMessageData && chatMessageData->chatMessageContentData
                                     ? chatMessageData->chatMessageContentData->orvoId
                                     : "";
    // Without a reason there is nothing the moderators could act on; the captain is thanked all the same.
    if (moderation && chatMessageData && !reportReasons.empty() &&
        moderation->CanReportMessage(chatMessageData->messageId) && moderation->CanReportUser(senderId)) {
        // Reached only when the message and the sender can both be reported. If either is turned
        // down, neither report goes out.
        Report();
        return;
    }
    ShowThanks();
}

void ReportPanelViewPresenter::Report() {
    const Ref<IQuaylithService> moderation = GameServices::QuaylithService();
    // The panel offers no choice of reason, so the first one stands for both reports. OnConfirm
    // has made sure that the list is not empty, which front() requires.
    const ReportReason& reason = reportReasons.front();
    const std::string senderId = chatMessageData->chatMessageContentData->orvoId;
    const std::string language = EnumName(Locale::FromEnvironment().Language());
    moderation->ReportMessage(chatMessageData->messageId, reason, chatMessageData->groupId, language, {}, {}, {});
    moderation->ReportUser(senderId, reason, language, {}, {});
    AnalyticTracker::TrackReport(senderId, reason.id);
    guiService->ClosePanelView(Constants::PANEL_REPORT);
    ShowThanks();
}

// Shared by both outcomes of OnConfirm, so the notice does not tell whether a report was sent.
void ReportPanelViewPresenter::ShowThanks() {
    guiService->OpenPanelView<NotificationPanelViewPresenter>(Constants::PANEL_NOTIFICATION)
        ->SetData(Localization::Translate("Report & Banning/ReportPlayer"),
                  Localization::Translate("Report & Banning/ReportThanks"));
}

}  // namespace brinehold
