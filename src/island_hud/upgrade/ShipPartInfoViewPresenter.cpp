/*
 * Fills the information panel for one ship part. The object's id leads to its part record, whose
 * type then picks the text key, icon and image from mappings in the game config. Setup also adds a
 * stat row and compares the player's pirate level with the one required. Close shuts the panel and
 * releases the rows.
 */
#include "island_hud/upgrade/ShipPartInfoViewPresenter.h"

#include <string>

#include "app/base/constants/TemplateIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/economy/OrderListData.h"
#include "data/records/island/OffGridObjectData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/components/ObjectComponents.h"
#include "management_ui/stats/UpgradedStatComponentViewPresenter.h"
#include "platform/scene/Node.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/ship_part_info_panel.h"

namespace brinehold {

REGISTER_SCRIPT(ShipPartInfoViewPresenter);

namespace {

// Searches in order, so the first of two equal keys wins, and an unmapped key gives an empty
// string instead of failing.
std::string Lookup(const std::vector<std::pair<std::string, std::string>>& mapping, const std::string& key) {
    for (const auto& [from, to] : mapping) {
        if (from == key) {
            return to;
        }
    }
    return "";
}

}  // namespace

void ShipPartInfoViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] { Close(); });
}

void ShipPartInfoViewPresenter::Setup(const ObjectDataComponent& objectData, const Ref<OrderListData>& orderListData) {
    const Ref<OffGridObjectData> part = dataProviderSystem->GetOffGridObject(objectData.objectId);
    // An unknown part leaves before any widget is touched, so the panel keeps what it showed.
    if (!part) {
        return;
    }
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    const std::string key = Lookup(config->shipPartKeyMapping, part->typeId);
    titleLabel->SetText(Localization::Translate("GridObjects/" + objectData.objectId));
    // A mapped key of "Hull" would ask for "General/HullDesc".
    descriptionLabel->SetText(Localization::Translate("General/" + key + "Desc"));
    upgradeIcon->SetSprite(spriteAtlasService->GetSprite(Lookup(config->shipPartIconMapping, part->typeId)));
    upgradeImage->SetSprite(spriteAtlasService->GetSprite(Lookup(config->shipPartImageMapping, part->typeId)));
    const auto row = GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_UPGRADED_STAT_COMPONENT,
                                                upgradedStatComponentParent)
                         ->GetScript<UpgradedStatComponentViewPresenter>();
    row->Setup(part);
    // Each Setup adds a row and Close is what releases it, so close the panel before setting it up
    // again.
    statPresenters.push_back(row);
    // Without an order list the requirement is 0. The comparison is strict: with 5 required, level
    // 4 shows the notice and level 5 hides it.
    const int required = orderListData ? orderListData->minShipLevel : 0;
    requiredLevelStateObject->SetActive(runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel <
                                        required);
    requirementLevelLabel->SetText(std::to_string(required));
    maxLevelStateObject->SetActive(false);
}

void ShipPartInfoViewPresenter::Close() {
    guiService->ClosePanelView(Constants::PANEL_ID_SHIP_PART_INFO_PANEL, false);
    GameUtils::ReleaseComponents(statPresenters);
}

}  // namespace brinehold
