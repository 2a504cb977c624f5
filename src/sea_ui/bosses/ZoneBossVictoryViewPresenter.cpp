/*
 * Shows the prize of a fallen boss and holds back the way onward until the prize is collected.
 * SetData fills the picture and keeps the callback; a tap then lights the mailbox, sends the
 * prize's sprite flying to it and runs the callback once the flight is over. The mailbox's active
 * flag doubles as the mark that the prize was taken, so it is cleared when new data comes and when
 * the panel is disabled.
 */
#include "sea_ui/bosses/ZoneBossVictoryViewPresenter.h"

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/routines/SceneAttachment.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/presentation/VFXData.h"
#include "data/records/sea/ZoneBossData.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/AllComponents.h"
#include "entities/factory/EntityFactory.h"
#include "platform/core/EnumNames.h"
#include "platform/render/world/Camera.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "sea_ui/map/ZoneBossTooltips.h"

namespace brinehold {
namespace {

constexpr char MailboxIcon[] = "zone_boss_victory_panel.mailbox_icon";

}  // namespace

REGISTER_SCRIPT(ZoneBossVictoryViewPresenter);

void ZoneBossVictoryViewPresenter::Awake() {
    tapToCollectButton->onClick.Add(this, [this] { OnTapToCollect(); });
}

void ZoneBossVictoryViewPresenter::OnDisable() {
    mailBox->SetActive(false);
}

void ZoneBossVictoryViewPresenter::SetData(const Ref<ZoneBossData>& zoneBossData, Action<> onComplete) {
    completionHandler = std::move(onComplete);
    mailBox->SetActive(false);
    if (zoneBossData) {
        ZoneBossActiveTooltipViewPresenter::ShowReward(zoneBossData->rewardObjectId, *rewardImage,
                                                       *rewardBackgroundRaysImage, *rewardRarityText,
                                                       *dataProviderSystem, *spriteAtlasService);
    }
}

void ZoneBossVictoryViewPresenter::OnTapToCollect() {
    if (mailBox->ActiveSelf()) {
        // A second tap during the flight would start another effect and run the handler twice.
        return;
    }
    mailBox->SetActive(true);
    float seconds = 0;
    // Without a row for the effect nothing flies, seconds stays 0 and only the buffer is waited
    // out.
    if (const Ref<VFXData> shared = dataProviderSystem->GetVFXData(Constants::DB_KEY_FLOATING_MAIL_VFX)) {
        // The rows are shared by every screen that mails something, so this flight goes from a copy of its own.
        const auto flight = MakeRef<VFXData>(*shared);
        flight->moveToPanel = MailboxIcon;
        flight->flashPanel = MailboxIcon;
        seconds = flight->activeTime;
        const Handle<Camera> camera = cameraService->activeCamera();
        const Vector3 from = rewardImage->GetNode().Position();
        // The prize sits on the screen but the effect flies in the world, so the start is
        // converted; with no active camera the position is used as it is.
        if (const Ref<GameEntity> effect =
                entityFactory->CreateVFX(flight, camera ? camera->ScreenToWorldPoint(from) : from);
            effect && effect->hasView()) {
            if (const Handle<Image> image = effect->viewObject()->GetScriptInChildren<Image>(true)) {
                image->SetSprite(rewardImage->GetSprite());
            }
        }
    }
    // The routine holds its own copy of the handler, so a later SetData does not change what this
    // wait ends in. A flight of 2 seconds makes a wait of 3.5.
    SceneAttachment::AttachRoutine(
        GameUtils::WaitForEngineSeconds(seconds + VFX_BUFFER, [handler = completionHandler] { Invoke(handler); }));
}

}  // namespace brinehold
