#include "management_ui/stats/StatViewPresenter.h"

#include <string>

#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace brinehold {

REGISTER_SCRIPT(StatViewPresenter);

void StatViewPresenter::Setup(const std::string& name, const Ref<Sprite>& icon, const std::string& value) {
    boostNameText->SetText(name);
    boostIcon->SetSprite(icon);
    boostValueText->SetText(value);
}

}  // namespace brinehold
