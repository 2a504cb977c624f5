#include "sea_ui/hud/TapNerbyShipHUD.h"

#include <cmath>

#include "app/base/sprites/SpriteAtlasService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/records/sea/ZoneObjectData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/GameEntity.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/SceneSystem.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Widgets.h"

namespace brinehold {

REGISTER_SCRIPT(TapNerbyShipHUD);

void TapNerbyShipHUD::Awake() {
    HUD_Object::Awake();
    gameConfig = dataProvider->GetGameConfig();
}

void TapNerbyShipHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    playerShip = sceneSystem->GetPlayerShip();
    const Ref<ZoneObjectData> record = dataProvider->GetZoneObjectData(owner->objectId());
    const bool hasIcon = record && !record->icon.empty();
    icon->SetActive(hasIcon);
    if (hasIcon) {
        icon->SetSprite(atlasService->GetSprite(record->icon));
    }
    // A battle's waters are left when it ends: there a crate that the hold refused does not wait, but comes home with
    // the spoils of a win, or, from a fleet's invasion, which has no spoils, by mail however it ends.
    const Ref<LevelDetailsData> level =
        dataProvider->GetLevelDetailsData(runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId);
    const bool stage = level && (level->isSkirmish || level->isArena);
    const bool invasion = level && level->isFleetInvasion;
    // A bottle is read, not stowed, and its balloon has no such words.
    const auto say = [this](const char* name, const char* term) {
        if (const Handle<Node> words = GetNode().FindDescendant(name)) {
            words->GetScript<Text>()->SetTerm(term);
        }
    };
    say("fullText", stage || invasion ? "SeaMap/HoldFullInBattle" : "SeaMap/HoldFull");
    const char* fate = "SeaMap/CargoWaits";
    if (stage) {
        fate = "SeaMap/CargoWithSpoils";
    } else if (invasion) {
        fate = "SeaMap/CargoByMail";
    }
    say("waitsText", fate);
}

void TapNerbyShipHUD::UpdateHUD() {
    if (!entity || !entity->hasView()) {
        return;
    }
    if (!playerShip || !playerShip->hasView()) {
        playerShip = sceneSystem->GetPlayerShip();
        return;
    }
    const Vector3 a = entity->position();
    const Vector3 b = playerShip->position();
    const bool near = std::hypot(a.x - b.x, a.z - b.z) < gameConfig->minShipTapCollectDistance;
    const bool full = runtimeShipDataService->GetRuntimeShipData()->AvailableCellsCount < 1;
    tapContainer->SetActive(near && !full);
    noSpaceContainer->SetActive(near && full);
    if (near) {
        StayClearOfTheShipsLabel();
    }
}

Vector2 TapNerbyShipHUD::ShiftClearOf(Rect balloon, Rect label, float gap) {
    const Rect around = label.Expanded(gap);
    if (balloon.width <= 0 || label.width <= 0 || !balloon.Overlaps(around)) {
        return {};
    }
    const Vector2 ways[] = {
        {0, around.YMax() - balloon.y},
        {0, around.y - balloon.YMax()},
        {around.x - balloon.XMax(), 0},
        {around.XMax() - balloon.x, 0},
    };
    Vector2 least = ways[0];
    for (const Vector2& way : ways) {
        if (way.Magnitude() < least.Magnitude()) {
            least = way;
        }
    }
    return least;
}

void TapNerbyShipHUD::StayClearOfTheShipsLabel() {
    const Handle<HUD_Object> label = hudService->GetHUD(playerShip);
    if (!label || !label->Container->ActiveInHierarchy() || !Container->ActiveInHierarchy()) {
        return;
    }
    // The service puts the balloon back over its cargo every frame before this, so the shift never adds up.
    const Vector2 shift =
        ShiftClearOf(Widgets::OutlineOf(*Container).drawn, Widgets::OutlineOf(*label->Container).drawn, LABEL_GAP);
    if (shift != Vector2{}) {
        GetNode().SetPosition(GetNode().Position() + Vector3(shift.x, shift.y, 0));
    }
}

}  // namespace brinehold
