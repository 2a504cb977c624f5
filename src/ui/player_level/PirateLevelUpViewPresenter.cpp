#include "ui/player_level/PirateLevelUpViewPresenter.h"

#include <string>

#include "platform/scene/templates/ScriptRegistry.h"
#include "ui/player_level/LevelUnlocks.h"

namespace brinehold {

REGISTER_SCRIPT(PirateLevelUpViewPresenter);

void PirateLevelUpViewPresenter::SetData(int level) {
    levelText->SetText(std::to_string(level));
    // A level that opens nothing by name keeps the popup's own words.
    const std::string opens = LevelUnlocks::Sentence(*dataProvider, level);
    if (opens.empty()) {
        descriptionText->SetTerm("PirateLevel/LevelUpDescription");
    } else {
        descriptionText->SetText(opens);
    }
}

}  // namespace brinehold
