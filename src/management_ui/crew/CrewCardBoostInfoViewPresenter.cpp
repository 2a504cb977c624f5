/*
 * Fills the small views that show a pirate's skills and the items it can merge. A skill's type
 * selects the settings that give its icon, and CrewSkillTexts works out the value and its wording.
 * The values are written once per Setup, so a change of fusion level shows only after another
 * call.
 */
#include "management_ui/crew/CrewCardBoostInfoViewPresenter.h"

#include "app/base/sprites/SpriteAtlasService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/CrewSkillSettings.h"
#include "data/records/crew/CrewSkillData.h"
#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "management_ui/crew/CrewSkillTexts.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"

namespace brinehold {

REGISTER_SCRIPT(CrewCardBoostInfoViewPresenter);
REGISTER_SCRIPT(CrewCardBoostInfoIconViewPresenter);
REGISTER_SCRIPT(CrewBoostInfoViewPresenter);
REGISTER_SCRIPT(CrewEvolvableItemViewPresenter);

// Both references are dereferenced at once and must not be null. The value is first raised for the
// member's current fusion level, then worded to suit the skill.
void CrewCardBoostInfoViewPresenter::Setup(const Ref<CrewSkillData>& skill,
                                           const Ref<RuntimePlayerCrewMemberData>& member) {
    icon->SetSprite(spriteAtlasService->GetSprite(dataProviderSystem->GetCrewSkillSettings(skill->type).icon));
    valueText->SetText(CrewSkillTexts::ValueText(
        *skill, CrewSkillTexts::BuffedValue(*dataProviderSystem, skill, *member, member->fusionLevel)));
}

// Needs no pirate, because the icon depends on the skill's type alone.
void CrewCardBoostInfoIconViewPresenter::Setup(const Ref<CrewSkillData>& skill) {
    icon->SetSprite(spriteAtlasService->GetSprite(dataProviderSystem->GetCrewSkillSettings(skill->type).icon));
}

void CrewBoostInfoViewPresenter::Setup(const Ref<CrewSkillData>& skill,
                                       const Ref<RuntimePlayerCrewMemberData>& member) {
    const CrewSkillSettings settings = dataProviderSystem->GetCrewSkillSettings(skill->type);
    icon->SetSprite(spriteAtlasService->GetSprite(settings.icon));
    // The settings hold a translation key, not the text to show.
    nameText->SetText(Localization::Translate(settings.name));
    valueText->SetText(CrewSkillTexts::ValueText(
        *skill, CrewSkillTexts::BuffedValue(*dataProviderSystem, skill, *member, member->fusionLevel)));
}

void CrewEvolvableItemViewPresenter::Setup(const Ref<Sprite>& sprite) {
    icon->SetSprite(sprite);
}

}  // namespace brinehold
