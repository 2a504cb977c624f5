#pragma once

#include "platform/scene/Script.h"

namespace brinehold {

/// A veil over the screen after a purchase, with the mailbox into which a pack's letter flies.
class PremiumPurchaseOverlayViewPresenter : public Script {
public:
    void Setup(bool showMailbox);

private:
    Child<Node> mailboxHolder{this, "mailboxHolder"};
};

}  // namespace brinehold
