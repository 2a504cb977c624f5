/*
 * Makes the empty marker script known to the script registry.
 */
#include "sea_ui/battle/SkirmishLevelViewPresenter.h"

#include "platform/scene/templates/ScriptRegistry.h"

namespace brinehold {

REGISTER_SCRIPT(SkirmishLevelViewPresenter);

}  // namespace brinehold
