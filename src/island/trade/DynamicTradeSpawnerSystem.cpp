/*
 * Sends one trader from a configured rotation to the home camp, once at start and again whenever a
 * background calculator session begins. CanInstantiateDynamicTrader holds the conditions,
 * SelectValidTraderIndex walks the rotation past traders who are already on the grid, and
 * TryInstantiateDynamicTrader places the choice on a free cell of row 0. The place in the rotation
 * is kept in the database and the pause in the player's data; both change only after a spawn has
 * been ordered, so an attempt that stops early uses up neither.
 */
#include "island/trade/DynamicTradeSpawnerSystem.h"

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/WorldIds.h"
#include "commands/dispatch/CommandRecords.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/store/DatabaseService.h"
#include "entities/GameEntity.h"
#include "framework/events/EventDispatcher.h"
#include "island/grid/GridService.h"
#include "island/grid/SceneSystem.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/core/Random.h"
#include "progression/tutorial/TutorialService.h"

namespace brinehold {

namespace {

// The cap is tested before a spawn: with two traders on the grid 2 < 3 holds and a third may come,
// with three nobody does.
constexpr std::size_t MaxTraders = 3;

}  // namespace

void DynamicTradeSpawnerSystem::Initialize() {
    EventDispatcher::AddEventListener(
        Constants::EVENT_GAME_BACKGROUND_CALCULATOR_SESSION_STARTED, this,
        [this](const std::string&, const VariantMap&) { BackgroundCalculatorSessionStarted(); });
    TryInstantiateDynamicTrader();
}

void DynamicTradeSpawnerSystem::TearDown() {
    // The handler registered in Initialize captures this system by plain pointer, so it has to be
    // gone before the system is destroyed.
    EventDispatcher::RemoveEventListener(Constants::EVENT_GAME_BACKGROUND_CALCULATOR_SESSION_STARTED, Owner(this));
}

void DynamicTradeSpawnerSystem::BackgroundCalculatorSessionStarted() {
    TryInstantiateDynamicTrader();
}

void DynamicTradeSpawnerSystem::TryInstantiateDynamicTrader() {
    if (!CanInstantiateDynamicTrader()) {
        return;
    }
    std::string traderId;
    const int index = SelectValidTraderIndex(database->Get<int>(Constants::DB_KEY_DYNAMIC_TRADE_INDEX), traderId);
    if (index < 0) {
        ErrorReporting::RecordException("DynamicTradeSpawnerException", "Unable to find new trader to spawn");
        return;
    }
    const Ref<GridObjectData> trader = dataProvider->GetGridObjectData(traderId);
    if (!trader) {
        ErrorReporting::RecordException("DynamicTradeSpawnerException",
                                        Format("The trader {0} is no grid object.", traderId));
        return;
    }
    // A cell must be in the first row, free, and of a type this trader may stand on. With none,
    // the trader keeps its turn and no pause starts.
    const GridService::Entities cells = gridService->GetAllCells([&](const Ref<GameEntity>& cell) {
        return cell->row() == 0 && !gridService->IsOccupied(cell) &&
               Lists::Contains(trader->positionOnTypeCells, cell->typeId());
    });
    if (cells.empty()) {
        return;
    }
    const Ref<CommandData> spawn = CommandRecords::SpawnOnGrid(traderId);
    spawn->animate = false;
    commandSystem->Execute({}, spawn, Random::Pick(cells), nullptr);

    // One past the trader just sent, and possibly one past the end: after the last of four traders
    // 4 is stored, which SelectValidTraderIndex takes as 0.
    database->Set(Constants::DB_KEY_DYNAMIC_TRADE_INDEX, index + 1, /*persist=*/true);
    runtimePlayerDataService->GetRuntimePlayerData()->dynamicTradeCooldown =
        static_cast<float>(dataProvider->GetGameConfig()->dynamicTradeCoolodown);
}

bool DynamicTradeSpawnerSystem::CanInstantiateDynamicTrader() {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    const Ref<LevelDetailsData> level = dataProvider->GetLevelDetailsData(player->currentLevelId);
    // The level lookup may give nothing, so it is tested before its fields are read.
    const bool isHome = level && level->isIsland && !level->isTavern && level->id == Constants::CAMP_LEVEL_ID;
    if (!isHome || player->dynamicTradeCooldown > 0) {
        return false;
    }
    const int pirateLevel = runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel;
    return pirateLevel >= dataProvider->GetGameConfig()->dynamicTradeMinShipLevel &&
           !tutorialService->IsTutorialActive() && !database->Get<bool>(Constants::DB_KEY_DID_COMPLETE_ARENA) &&
           sceneSystem->GetAllEntitiesWithTypeOnGrid(Constants::OBJECT_TYPE_DYNAMIC_TRADE).size() < MaxTraders;
}

// At most one full round is made. With four traders and a stored 3, the indexes tried are 3, 0, 1
// and 2. An empty rotation skips the loop and gives -1 with an empty id.
int DynamicTradeSpawnerSystem::SelectValidTraderIndex(int tradeIndex, std::string& traderId) {
    const std::vector<std::string> rotation = dataProvider->GetGameConfig()->dynamicTradeIds;
    const int count = static_cast<int>(rotation.size());
    const int start = tradeIndex >= 0 && tradeIndex < count ? tradeIndex : 0;
    for (int step = 0; step < count; ++step) {
        const int index = (start + step) % count;
        if (!IsTraderOnGrid(rotation.at(index))) {
            traderId = rotation.at(index);
            return index;
        }
    }
    traderId.clear();
    return -1;
}

bool DynamicTradeSpawnerSystem::IsTraderOnGrid(const std::string& traderId) {
    return Lists::Any(sceneSystem->GetAllEntitiesWithTypeOnGrid(Constants::OBJECT_TYPE_DYNAMIC_TRADE),
                      [&](const Ref<GameEntity>& trader) { return trader->objectId() == traderId; });
}

}  // namespace brinehold
