/*
 * Runs the screen of a won PvP battle, from the trophy text to the trip home. The outer
 * presenter's Setup opens the rank overlay if the league changed, puts the chest bar where it
 * stood before the win, and sets up the content presenter. There an animation event sets the bar's
 * target and Update eases towards it. If the chest is full, confirming swaps in the claim button,
 * and claiming plays a mail effect whose end closes the screen; otherwise confirming closes it
 * directly.
 */
#include "online_ui/pvp/PvpWinViewPresenter.h"

#include <algorithm>
#include <cmath>

#include "app/base/constants/DataKeys.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/time/GameTimeSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/PvpLeagueData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "entities/cameras/CameraService.h"
#include "entities/factory/EntityFactory.h"
#include "online_ui/pvp/PvpLoseViewPresenter.h"
#include "online_ui/pvp/PvpRankChangePanelViewPresenter.h"
#include "online_ui/pvp/PvpRewardHelper.h"
#include "platform/async/Time.h"
#include "platform/core/Format.h"
#include "platform/render/world/Camera.h"
#include "platform/scene/animation/Animator.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "ui/gui/BattleResultPanels.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/pvp_rank_up_overlay.h"
#include "ui/panel_ids/pvp_win_panel.h"

namespace brinehold {

REGISTER_SCRIPT(PvpWinViewPresenter);
REGISTER_SCRIPT(PvpWinContentViewPresenter);

void PvpWinViewPresenter::OnEnable() {
    HoldTheBattleForItsResult();
}

void PvpWinViewPresenter::OnDisable() {
    // Resuming here covers every way the panel can be disabled, not just the buttons.
    GameTimeSystem::Resume();
}

void PvpWinViewPresenter::Setup(const Ref<PvpLeagueData>& currentLeagueData, int pvpWinsCount, int trophiesWon) {
    trophiesWonText->SetText(Format("+{0}", trophiesWon));
    const int trophies = runtimePlayerDataService->GetRuntimePlayerData()->pvpTrophieCount;
    // The saved trophies are taken to include this win already, so the earlier league is found by
    // subtracting it: 1010 now with 25 won looks up 985. The floor of 0 keeps the lookup from
    // getting a negative count.
    PvpRankChangePanelViewPresenter::OpenIfChanged(
        Constants::PANEL_PVP_RANK_UP_OVERLAY,
        dataProviderSystem->GetLeagueDataForTrophyCount(std::max(trophies - trophiesWon, 0)), currentLeagueData);
    // The bar starts where it stood before this win.
    const PvpRewardHelper::Progress before = pvpRewardHelper->GetProgress(pvpWinsCount - 1, /*showFullBar=*/false);
    // With 5 ticks, the fifth win starts the bar at 4/5.
    chestProgressSlider->SetValue(before.fraction);
    chestProgressText->SetText(before.text);
    pvpWinContentViewPresenter->Setup(currentLeagueData);
}

void PvpWinContentViewPresenter::Awake() {
    animator = GetNode().GetScript<Animator>();
    if (animator) {
        animator->OnEvent(FILL_STARTED_EVENT, this, [this] { OnRewardProgressFillAnimationStarted(); });
    }
    confirmButton->onClick.Add(this, [this] { OnConfirmButton(); });
    chestRewardClaimButton->onClick.Add(this, [this] { OnChestRewardButton(); });
}

void PvpWinContentViewPresenter::Setup(const Ref<PvpLeagueData>& currentLeagueData) {
    // The referee empties a full chest before the screen opens, so no wins means that this one filled it.
    isRewardUnlocked = runtimePlayerDataService->GetRuntimePlayerData()->pvpWinsCount == 0;
    currentLeagueRewardId = currentLeagueData ? currentLeagueData->RewardId : "";
    // If the id leads to no object, the icon stays as it was.
    if (const Ref<GridObjectData> reward = dataProviderSystem->GetGridObjectData(currentLeagueRewardId)) {
        chestRewardIcon->SetSprite(spriteAtlasService->GetSprite(reward->icon));
    }
}

void PvpWinContentViewPresenter::OnRewardProgressFillAnimationStarted() {
    // This reads the saved count, not the one given to the screen. With 5 ticks, a chest just
    // emptied to 0 gives the target 5/5, and a count of 3 gives 3/5.
    const PvpRewardHelper::Progress target = pvpRewardHelper->GetCurrentProgress(/*showFullBar=*/true);
    chestProgressFillMaxValue = target.fraction;
    chestProgressText->SetText(target.text);
}

void PvpWinContentViewPresenter::Update() {
    // A target of zero means that the fill has not started; OnDisable puts it back to that.
    if (chestProgressFillMaxValue == 0) {
        return;
    }
    const float value = chestProgressFill->Value();
    // The easing below only creeps up on its target, so within 0.01 counts as arrived. With no
    // reward unlocked the bar just goes on easing.
    if (std::abs(value - chestProgressFillMaxValue) <= 0.01F && isRewardUnlocked) {
        if (animator) {
            animator->SetTrigger(UNLOCK_REWARD_TRIGGER);
        }
        return;
    }
    // Each frame covers a share of the remaining gap. At speed 3 a frame of 0.02 s gives 0.06, so
    // a bar at 0.6 heading for 0.8 moves to 0.612. The clamp stops a long frame from overshooting:
    // 0.5 s would give 1.5 and is cut to 1, landing on the target. Unscaled time keeps the bar
    // independent of the game clock's speed.
    const float step = std::clamp(chestProgressFillSpeed * Time::UnscaledDeltaTime(), 0.0F, 1.0F);
    chestProgressFill->SetValue(value + (chestProgressFillMaxValue - value) * step);
}

void PvpWinContentViewPresenter::OnConfirmButton() {
    if (!isRewardUnlocked) {
        ClosePanel();
        return;
    }
    // The player may confirm before the bar has arrived, so the trigger is set here too.
    if (animator) {
        animator->SetTrigger(UNLOCK_REWARD_TRIGGER);
    }
    ShowClaimButton();
}

void PvpWinContentViewPresenter::ShowClaimButton() {
    if (const Ref<GridObjectData> reward = dataProviderSystem->GetGridObjectData(currentLeagueRewardId)) {
        // An icon named "chest" is looked up as "chest_unlocked"; without such a sprite the
        // ordinary icon stays.
        Ref<Sprite> opened = spriteAtlasService->FindSprite(reward->icon + UNLOCKED_SUFFIX);
        chestRewardIcon->SetSprite(opened ? opened : spriteAtlasService->GetSprite(reward->icon));
    }
    chestRewardClaimButton->SetActive(true);
    confirmButton->SetActive(false);
}

void PvpWinContentViewPresenter::OnChestRewardButton() {
    mailBox->SetActive(true);
    Vector3 position = GetNode().Position();
    if (const Handle<Camera> camera = cameraService->activeCamera()) {
        // The node's position is used as a screen point and turned into a world point for the
        // effect. With no active camera it is passed on unchanged.
        position = camera->ScreenToWorldPoint(position);
    }
    const Ref<GameEntity> effect = entityFactory->CreateVFX(Constants::DB_KEY_FLOATING_MAIL_VFX, position, {},
                                                            Owner(this).Bind([this] { OnCompleteMailboxAnimation(); }));
    // Without the effect nothing would ever close the screen.
    if (!effect) {
        ClosePanel();
    }
}

void PvpWinContentViewPresenter::OnCompleteMailboxAnimation() {
    ClosePanel();
}

void PvpWinContentViewPresenter::ClosePanel() {
    PvpLoseViewPresenter::SailHome(Constants::PANEL_PVP_WIN_PANEL);
}

void PvpWinContentViewPresenter::OnDisable() {
    // Puts the view back for the next win. The zero target keeps Update idle until the next fill
    // event, and the trigger is reset so that one left over cannot open the next chest early. The
    // reward flag and id are left alone, since Setup writes both.
    chestProgressFillMaxValue = 0;
    chestRewardClaimButton->SetActive(false);
    if (animator) {
        animator->ResetTrigger(UNLOCK_REWARD_TRIGGER);
    }
    mailBox->SetActive(false);
    confirmButton->SetActive(true);
}

}  // namespace brinehold
