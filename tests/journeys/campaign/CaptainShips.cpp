#include <algorithm>

#include "app/base/constants/WorldIds.h"
#include "data/records/island/GridObjectData.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/AllComponents.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/GridService.h"
#include "island/grid/SceneSystem.h"
#include "island_hud/converters/ConverterHudPresenterHelper.h"
#include "journeys/campaign/Captain.h"
#include "platform/core/Lists.h"
#include "platform/core/Strings.h"

namespace brinehold {

namespace {

constexpr char Port[] = "camp_island_level";

}  // namespace

bool Captain::OpenTheCardOfPart(const Ref<GameEntity>& part) {
    if (HudOf(part) == "order_list_expand_hud") {
        return true;
    }
    // A part's card is one of the ship's: the ship's card opens first, and its arrows turn to the part.
    Ref<GameEntity> ship;
    for (const Ref<GameEntity>& cell : Grid().GetAllOccupiedCells()) {
        if (const Ref<GameEntity> object = cell->cell().occupant; object && object->isShip()) {
            ship = object;
        }
    }
    if (!ship) {
        return false;
    }
    LookAt(ship);
    Tap(ship);
    player.Wait(1);
    for (int turn = 0; turn < 4 && HudOf(part) != "order_list_expand_hud" && player.Sees("rightNavigationButton");
         ++turn) {
        player.Tap("rightNavigationButton");
        player.Wait(1);
    }
    return HudOf(part) == "order_list_expand_hud";
}

bool Captain::WorkTheCardOf(const Ref<GameEntity>& object) {
    // What is ready is collected, what the grid holds is pulled in, and a full order is started with its fee.
    const bool filled = object->hasOrderList() && object->orderList().Filled();
    for (const char* button :
         {"order_list_expand_hud/complete", "order_list_expand_hud/collect", "order_list_expand_hud/payButton"}) {
        if (player.Sees(button) && (filled || !Strings::Contains(button, "payButton"))) {
            player.Tap(button);
            player.Wait(1);
            return true;
        }
    }
    if (player.Sees("order_list_expand_hud/remainingTimeText")) {
        player.Wait(5);
        return true;
    }
    return false;
}

bool Captain::MakeInAWorkshop(const std::string& goodsType) {
    for (const Ref<GameEntity>& workshop : Get<SceneSystem>().GetAllEntitiesWithTypeOnGrid("converter")) {
        if (!workshop->isEnabled() || !workshop->hasView()) {
            continue;
        }
        const Ref<GridObjectData> data = Tables().GetGridObjectData(workshop->objectId());
        const std::string made = data ? Get<ConverterHudPresenterHelper>().GetResource(*data).first : "";
        const Ref<GridObjectData> product = made.empty() ? nullptr : Tables().GetGridObjectData(made);
        if (product && product->typeId == goodsType) {
            return WorkTheWorkshop(workshop);
        }
    }
    // The workshops stand in the port.
    return GoHome();
}

bool Captain::MountAFigurehead() {
    const auto bows = Grid().GetAllCellsWithTypeId(Constants::TILE_FIGUREHEAD_ID);
    const auto bare = std::find_if(bows.begin(), bows.end(), [](const auto& bow) { return !bow->cell().occupant; });
    if (bare == bows.end()) {
        return false;
    }
    for (const Ref<GameEntity>& carving :
         Get<SceneSystem>().GetAllEntitiesWithTypeOnGrid(Constants::OBJECT_TYPE_FIGUREHEAD)) {
        if (carving->hasGrid() && carving->grid().pivot && !Lists::Contains(bows, carving->grid().pivot)) {
            Trace("  mounting " + carving->objectId() + " from " + std::to_string(carving->grid().pivot->row()) + "," +
                  std::to_string(carving->grid().pivot->column()));
            Drag(carving, *bare);
            player.Wait(1);
            return true;
        }
    }
    return false;
}

void Captain::LearnTheShipSkills() {
    skills[TaskType::ReachShipPartLevel] = [this](const TaskData& task, const RuntimeTaskData& progress) {
        if (progress.currentProgress >= static_cast<float>(task.amount)) {
            // The part is fitted; the story counts it once its showing is over.
            player.Wait(1);
            return true;
        }
        if (Here() != Port) {
            return LandOn(Port);
        }
        // The parts sit on the moored ship, each with an order of its own.
        const Ref<GameEntity> part = Get<SceneSystem>().GetEntityWithTypeId(task.target);
        auto& cameras = Get<CameraService>();
        if ((part && !part->isEnabled()) || cameras.activeCamera() == cameras.HighlightCamera) {
            // A new part is being shown off, and its card comes in a moment.
            player.Wait(1);
            return true;
        }
        if (!part || !part->hasOrderList()) {
            return false;
        }
        if (OpenTheCardOfPart(part) && WorkTheCardOf(part)) {
            return true;
        }
        // The grid lacks what the order wants: it is grown, fetched or tapped out of a chest, each of which puts the
        // card away.
        for (const Ref<OrderListComponent::Order>& order : part->orderList().orderList) {
            if (order->amount < order->target && (Harvest(order->id) || FetchTheMail() || TapASource())) {
                return true;
            }
        }
        return false;
    };
    skills[TaskType::HaveEquippedFigurehead] = [this](const TaskData&, const RuntimeTaskData&) {
        if (Here() != Port) {
            return LandOn(Port);
        }
        // Carvings come by mail.
        return MountAFigurehead() || FetchTheMail();
    };
}

}  // namespace brinehold
