#include "island/grid/CloudBannerHUD.h"

#include "app/base/constants/WorldIds.h"
#include "data/records/island/CloudData.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "island/grid/GridCloudSystem.h"
#include "island/grid/SceneSystem.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

REGISTER_SCRIPT(CloudBannerHUD);

void CloudBannerHUD::Awake() {
    HUD_Object::Awake();
    confirmButton->onClick.Add(this, [this] { OnConfirmButton(); });
}

void CloudBannerHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    ShowBanner();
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
    cloudSystem->TryUnlockCloud(data->groupTag, data->levelId, /*forced=*/false);
}

}  // namespace brinehold
