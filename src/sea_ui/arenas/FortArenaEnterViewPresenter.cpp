/*
 * Fills the entry panel of a fort arena, stops game time while the panel is enabled and starts the
 * arena on request. SetData must come before OnEnter, since it stores the arena id that OnEnter
 * reports and loads. The reward cells are built anew on each SetData, and Clear hides the old ones
 * there as well as on closing and entering.
 */
#include "sea_ui/arenas/FortArenaEnterViewPresenter.h"

#include <utility>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/time/GameTimeSystem.h"
#include "commands/logic/IGameDataProvider.h"
#include "commands/logic/IGameServices.h"
#include "commands/logic/levels/IFortArenaLogic.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/FortArenaData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "island/travel/LoaderService.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "progression/quests/QuestRewardViewPresenter.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/equipment_info_panel.h"
#include "ui/panel_ids/fort_arena_enter_panel.h"

namespace brinehold {
namespace {

constexpr char Enter[] = "enter";

}  // namespace

REGISTER_SCRIPT(FortArenaEnterViewPresenter);

void FortArenaEnterViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] { OnClose(); });
    exitButton->onClick.Add(this, [this] { OnClose(); });
    enterButton->onClick.Add(this, [this] { OnEnter(); });
    infoButton->onClick.Add(this, [this] { OnInfo(); });
}

void FortArenaEnterViewPresenter::OnEnable() {
    GameTimeSystem::Stop();
}

void FortArenaEnterViewPresenter::OnDisable() {
    GameTimeSystem::Resume();
}

void FortArenaEnterViewPresenter::SetData(const std::string& id) {
    // Drops the cells of an earlier call, which would otherwise stay in the container beside the
    // new ones.
    Clear();
    const FortArenaInfo info = dataProvider->FortArenaDataProvider().GetFortArenaInfo(id);
    fortArenaId = id;
    fortArenaNameText->SetText(Localization::Translate("Islands/" + id));
    shipAmountText->SetText("x" + std::to_string(info.ShipCount));
    fortAmountText->SetText("x1");
    // An arena without a data record shows level 0.
    recommendedLevelText->SetText(std::to_string(info.FortArenaData ? info.FortArenaData->recommendedPirateLevel : 0));
    DataProviderSystem& data = dataProvider->DataProviderSystem();
    fortRewardItem = GameUtils::CreateComponent(data, Constants::TEMPLATE_FORT_REWARD_ITEM_COMPONENT, rewardContainer);
    const Ref<GameConfig> config = dataProvider->GameConfig();
    // The win panel pays reputation under this same test, so the cell appears only when a win
    // would bring the points. At an unlock level of 5, a player of level 5 already sees it.
    if (runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel >=
        config->reputationPirateLevelUnlock) {
        const Handle<Node> view =
            GameUtils::CreateComponent(data, Constants::TEMPLATE_QUEST_REWARD_ITEM_COMPONENT, rewardContainer);
        // The view may be missing or lack the script. The cell is then left out and the rest of
        // the panel still fills.
        if (const Handle<QuestRewardViewPresenter> cell =
                view ? view->GetScript<QuestRewardViewPresenter>() : nullptr) {
            cell->Setup(spriteAtlasService->GetSprite(Constants::SPRITE_UI_ICON_REPUTATION),
                        config->tribesFortsWinReputationPoints);
            questRewardViewPresenters.push_back(cell);
        }
    }
    // A weapon sets the weapon icon and equipment of any other type sets the resistance icon. With
    // several pieces of one kind, the last in the list is the one shown.
    for (const auto& [equipmentId, level] : info.FortEquipment) {
        const Ref<EquipmentData> equipment = data.GetEquipmentData(equipmentId);
        if (!equipment) {
            continue;
        }
        const Ref<Sprite> icon = spriteAtlasService->GetEquipmentRpsTypeIcon(*equipment);
        (equipment->type == EquipmentType::Weapon ? weaponIcon : resistIcon)->SetSprite(icon);
    }
}

void FortArenaEnterViewPresenter::Clear() {
    // The exchange empties the member before the loop, so a second Clear finds nothing to do. Each
    // handle is tested because its node may be gone by then.
    for (const Handle<QuestRewardViewPresenter>& cell : std::exchange(questRewardViewPresenters, {})) {
        if (cell) {
            cell->SetActive(false);
        }
    }
    if (const Handle<Node> item = std::exchange(fortRewardItem, {})) {
        item->SetActive(false);
    }
}

void FortArenaEnterViewPresenter::OnClose() {
    Clear();
    services->UiService().ClosePanelView(Constants::PANEL_FORT_ARENA_ENTER, true);
}

void FortArenaEnterViewPresenter::OnInfo() {
    GameTimeSystem::Stop();
    services->UiService().OpenPanelView(Constants::PANEL_EQUIPMENT_INFO);
}

void FortArenaEnterViewPresenter::OnEnter() {
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    // Noted before the arena loads, as the value that surrendering puts back: a ship that enters
    // with 80 points and surrenders with 30 leaves with 80.
    ship->PreviousHp = ship->CurrentHp;
    Clear();
    AnalyticTracker::SendFortArenaEvent(Enter, fortArenaId);
    services->LoaderService().LoadFortArena(fortArenaId);
}

}  // namespace brinehold
