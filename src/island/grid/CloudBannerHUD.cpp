#include "island/grid/CloudBannerHUD.h"

#include "app/base/constants/WorldIds.h"
#include "data/records/island/CloudData.h"
#include "data/records/presentation/SceneObjectHUDData.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/GridComponents.h"
#include "entities/components/ObjectComponents.h"
#include "island/grid/GridCloudSystem.h"
#include "island/grid/SceneSystem.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

REGISTER_SCRIPT(CloudBannerHUD);

namespace {

/// How long the camera takes to the ground that a fog gave up.
constexpr float ShowLiftedSeconds = 0.6f;

}  // namespace

void CloudBannerHUD::Awake() {
    HUD_Object::Awake();
    confirmButton->onClick.Add(this, [this] { OnConfirmButton(); });
}

void CloudBannerHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    ShowBanner();
}

bool CloudBannerHUD::LiftsNext() const {
    if (!IsOnCloud()) {
        return false;
    }
    const int level = entity->cloud().data->unlockAtShipLevel;
    constexpr Matcher Clouds = GameMatcher::AllOf(GameMatcher::Grid, GameMatcher::Cloud);
    for (const Ref<GameEntity>& cloud : Contexts::sharedInstance().game.GetEntities(Clouds)) {
        const bool carriesThisMarker =
            cloud->hasObjectHUD() && cloud->objectHUD().HudsData && cloud->objectHUD().HudsData->idleHUD == id;
        if (carriesThisMarker && cloud->cloud().data->unlockAtShipLevel < level) {
            return false;
        }
    }
    return true;
}

void CloudBannerHUD::UpdateHUD() {
    // A group lifted elsewhere hands the glow on to the one after it.
    if (LiftsNext() != showsNext) {
        ShowWhetherNext();
    }
    // The tutorial may have taken the marker's face away.
    standsOut->SetActive(showsNext && (locked->ActiveSelf() || unlocked->ActiveSelf()));
}

void CloudBannerHUD::UpdateLockState() {
    CloudLevelBannerHUD::UpdateLockState();
    ShowWhetherNext();
}

void CloudBannerHUD::ShowWhetherNext() {
    if (!IsOnCloud()) {
        return;
    }
    showsNext = LiftsNext();
    standsOut->SetActive(showsNext && (locked->ActiveSelf() || unlocked->ActiveSelf()));
    plate->SetSpriteNamed(showsNext ? "kit_round_go" : "kit_round_quiet");
}

void CloudBannerHUD::OnConfirmButton() {
    if (!IsOnCloud()) {
        return;
    }
    if (LevelsToGo() > 0) {
        const Ref<GameEntity> ship = sceneSystem->GetEntityWithTypeIdOnGrid(Constants::OBJECT_TYPE_SHIP);
        objectSelectorHudSystem->ShowSelectedHUDForEntity(ship, /*moveCamera=*/true, /*forceMoveCamera=*/true);
        return;
    }
    const Ref<CloudData> data = entity->cloud().data;
    const Ref<GameEntity> banner = entity;
    // A group reaches further than its banner, often under the buttons at the screen's edge, where it lifted unseen:
    // the camera goes to the middle of what the fog gave up.
    Vector3 middle;
    int clouds = 0;
    constexpr Matcher Clouds = GameMatcher::AllOf(GameMatcher::Grid, GameMatcher::Cloud);
    for (const Ref<GameEntity>& cloud : Contexts::sharedInstance().game.GetEntities(Clouds)) {
        if (cloud->cloud().data->groupTag == data->groupTag) {
            middle += cloud->position();
            ++clouds;
        }
    }
    cloudSystem->TryUnlockCloud(data->groupTag, data->levelId, /*forced=*/false);
    // The banner's own cloud goes with its group; a group that stayed is not shown.
    if (clouds > 0 && !banner->isEnabled()) {
        middle = middle * (1.0f / static_cast<float>(clouds));
        cameraService->LerpPosition(middle.WithY(cameraService->position().y), ShowLiftedSeconds);
    }
}

}  // namespace brinehold
