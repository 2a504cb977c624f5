#pragma once

#include "compliance/dialogs/ComplianceDialog.h"

namespace brinehold {

/// Asks the player to accept the terms of service. It has no other way out.
class NoticeDialog : public ComplianceDialog {
public:
    NoticeDialog() : ComplianceDialog(ComplianceDialogType::Notice) {}

    bool RequestShow(const DialogOptionValues& options) override;
    void Retranslate() override;

private:
    void Awake() override;
    std::string Body() const;

    Child<Text> noticeTitle{this, "noticeTitle"};
    Child<Text> noticeBody{this, "noticeBody"};
    Child<Button> acceptButton{this, "acceptButton"};
    OptionalChild<Image> logo{this, "logo"};
    bool isExistingOrvoUserAfterHalvorn = false;
    bool isLegalAmendedSinceClientAccepts = false;
};

}  // namespace brinehold
