#pragma once

#include <string>

#include "platform/core/Action.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class GUIService;

/// The practice store's payment sheet: what is bought and for how much, and plainly that no money is charged.
class PaymentSheetViewPresenter : public Script {
public:
    static constexpr char PanelId[] = "store_payment_sheet";

    /// `onAnswer` is told true for pay and false for cancel, once, after the sheet has closed.
    void Setup(const std::string& title, const std::string& price, Action<bool> onAnswer);

private:
    void Awake() override;
    void Answer(bool pay);

    Child<Text> productText{this, "productText"};
    Child<Text> priceText{this, "priceText"};
    Child<Button> payButton{this, "payButton"};
    Child<Button> cancelButton{this, "cancelButton"};
    Injected<GUIService> guiService;
    Action<bool> answer;
};

}  // namespace brinehold
