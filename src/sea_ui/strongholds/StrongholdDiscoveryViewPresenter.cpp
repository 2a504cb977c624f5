/*
 * Fills the label with the translation found under "Forts/" plus the stronghold id, or clears it
 * when the id is empty.
 */
#include "sea_ui/strongholds/StrongholdDiscoveryViewPresenter.h"

#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"

namespace brinehold {

REGISTER_SCRIPT(StrongholdDiscoveryViewPresenter);

void StrongholdDiscoveryViewPresenter::SetData(const std::string& strongholdId) {
    strongholdLabel->SetText(strongholdId.empty() ? std::string() : Localization::Translate("Forts/" + strongholdId));
}

}  // namespace brinehold
