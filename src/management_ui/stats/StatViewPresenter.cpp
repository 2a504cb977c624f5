/*
 * Fills a row with a name, an icon and a value, taken either ready-made or from a crew skill's
 * settings, which are first resolved to a translated name and a sprite.
 */
#include "management_ui/stats/StatViewPresenter.h"

#include <string>

#include "app/base/sprites/SpriteAtlasService.h"
#include "data/records/config/CrewSkillSettings.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"

namespace brinehold {

REGISTER_SCRIPT(StatViewPresenter);

void StatViewPresenter::Setup(const CrewSkillSettings& crewSkillSettings, const std::string& boostValue) {
    Setup(Localization::Translate(crewSkillSettings.name), spriteAtlasService->GetSprite(crewSkillSettings.icon),
          boostValue);
}

// Texts are shown as given, so a caller that comes here directly has to translate the name itself.
void StatViewPresenter::Setup(const std::string& name, const Ref<Sprite>& icon, const std::string& value) {
    boostNameText->SetText(name);
    boostIcon->SetSprite(icon);
    boostValueText->SetText(value);
}

}  // namespace brinehold
