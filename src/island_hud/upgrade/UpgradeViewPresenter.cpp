#include "island_hud/upgrade/UpgradeViewPresenter.h"

namespace brinehold {

REGISTER_SCRIPT(UpgradeViewPresenter);

void UpgradeViewPresenter::Awake() {
    continueButton->onClick.Add(this, [this] { Invoke(completionHandler); });
}

}  // namespace brinehold
