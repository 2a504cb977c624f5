#include "ui/player_level/PirateLevelUpViewPresenter.h"

#include <string>

#include "platform/scene/templates/ScriptRegistry.h"

namespace brinehold {

REGISTER_SCRIPT(PirateLevelUpViewPresenter);

void PirateLevelUpViewPresenter::SetData(int level) {
    levelText->SetText(std::to_string(level));
}

}  // namespace brinehold
