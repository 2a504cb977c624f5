/*
 * Fills a payment sheet with a title and a price, then hands the player's choice to the callback
 * that the latest Setup stored.
 */
#include "store/purchases/PaymentSheetViewPresenter.h"

#include "ui/gui/GUIService.h"

namespace brinehold {

REGISTER_SCRIPT(PaymentSheetViewPresenter);

void PaymentSheetViewPresenter::Awake() {
    payButton->onClick.Add(this, [this] { Answer(true); });
    cancelButton->onClick.Add(this, [this] { Answer(false); });
}

void PaymentSheetViewPresenter::Setup(const std::string& title, const std::string& price, Action<bool> onAnswer) {
    answer = std::move(onAnswer);
    productText->SetText(title);
    priceText->SetText(price);
}

void PaymentSheetViewPresenter::Answer(bool pay) {
    // The field is emptied before the callback runs, so a second tap finds no answer to repeat and
    // a Setup made from inside the callback is kept.
    const Action<bool> then = std::exchange(answer, {});
    guiService->ClosePanelView(PanelId, false);
    Invoke(then, pay);
}

}  // namespace brinehold
