#include "sea_ui/results/SkirmishWinViewPresenter.h"

namespace brinehold {

REGISTER_SCRIPT(SkirmishWinViewPresenter);

}  // namespace brinehold
