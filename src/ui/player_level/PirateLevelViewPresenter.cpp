#include "ui/player_level/PirateLevelViewPresenter.h"

namespace brinehold {

REGISTER_SCRIPT(PirateLevelViewPresenter);

}  // namespace brinehold
