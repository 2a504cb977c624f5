/*
 * Shows or hides the mailbox on the purchase overlay, as the caller asks.
 */
#include "store/offers/PremiumPurchaseOverlayViewPresenter.h"

namespace brinehold {

REGISTER_SCRIPT(PremiumPurchaseOverlayViewPresenter);

void PremiumPurchaseOverlayViewPresenter::Setup(bool showMailbox) {
    mailboxHolder->SetActive(showMailbox);
}

}  // namespace brinehold
