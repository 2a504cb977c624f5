#include "sea_ui/results/SkirmishLoseViewPresenter.h"

namespace brinehold {

REGISTER_SCRIPT(SkirmishLoseViewPresenter);

}  // namespace brinehold
