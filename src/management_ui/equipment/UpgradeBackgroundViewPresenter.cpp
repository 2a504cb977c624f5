/*
 * Registers the script of the highlight backdrop, whose class is header-only.
 */
#include "management_ui/equipment/UpgradeBackgroundViewPresenter.h"

namespace brinehold {

REGISTER_SCRIPT(UpgradeBackgroundViewPresenter);

}  // namespace brinehold
