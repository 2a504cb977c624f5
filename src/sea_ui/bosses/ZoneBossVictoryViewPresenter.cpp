#include "sea_ui/bosses/ZoneBossVictoryViewPresenter.h"

namespace brinehold {

REGISTER_SCRIPT(ZoneBossVictoryViewPresenter);

}  // namespace brinehold
