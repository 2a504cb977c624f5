#pragma once

#include <string>
#include <vector>

#include "app/base/events/IEventListener.h"
#include "platform/core/Ref.h"
#include "platform/core/Variant.h"
#include "platform/inject/Injected.h"
#include "sea_ui/battle/BattleHudPresenter.h"

namespace brinehold {

class Button;
class ChallengeProgressViewPresenter;
class FortMarker;
class GameEntity;
class HpBarView;
class Image;
class ReloadSlotHUD;
class SkirmishSystem;
class SpriteAtlasService;
class Text;
struct SkirmishData;

/// The screen over a battle map. By the kind of battle it shows the boss's health, resistance and gun, the ships still
/// to rescue, or the foes left; in a stronghold it adds the battle clock and the timed challenges. From it the player
/// may surrender, look up what the icons mean, or open the quests. Where a stronghold's keep is fought, a sign shows
/// where it lies while it is out of view. It only reads the referee, save on surrender.
class SkirmishHudViewPresenter : public BattleHudPresenter, public IEventListener<Variant> {
public:
    static constexpr float CHALLENGE_OBJECTIVE_REFRESH_TIME = 4.0F;

    void OnAppear() override;
    void OnDisappear() override;
    void OnTearDown() override;
    using BattleHudPresenter::Receive;
    void Receive(const std::string& eventId, const std::string& value) override;
    void Receive(const std::string& eventId, const QuestUpdatedEventData& value) override;
    void Receive(const std::string& eventId, const Variant& value) override;

    void OnSurrender();
    void OnIconLegend();
    void OnSessionEnding() override;

private:
    void Awake() override;
    void Update() override;
    void Unsubscribe() override;

    void SetUpBossHud();
    void UpdateBossHud();
    void UpdateRescueHud();
    /// What is left to beat, by the kind of battle.
    void UpdateCounts();
    void UpdateBattleHud();
    void RefreshChallengeHud();
    void MarkTheKeep();
    void ConfirmSurrender();
    std::string ScreenName() const;

    Child<Node> challengeHudSceneObject{this, "challengeHudSceneObject"};
    Child<Node> challengeRoot{this, "challengeRoot"};
    Child<Node> bossHudSceneObject{this, "bossHudSceneObject"};
    Child<HpBarView> bossHealthBarView{this, "bossHealthBarView"};
    Child<Text> bossNameText{this, "bossNameText"};
    Child<ReloadSlotHUD> bossReloadSlotHud{this, "bossReloadSlotHud"};
    Child<Image> resistanceImage{this, "resistanceImage"};
    Child<Node> rescueHudSceneObject{this, "rescueHudSceneObject"};
    Child<Text> rescueEnemyCountText{this, "rescueEnemyCountText"};
    Child<Text> rescueAlliesCountText{this, "rescueAlliesCountText"};
    Child<Node> battleHudSceneObject{this, "battleHudSceneObject"};
    Child<Text> battleEnemyCountText{this, "battleEnemyCountText"};
    Child<Button> surrenderButton{this, "surrenderButton"};
    Child<Button> iconLegendButton{this, "iconLegendButton"};
    Child<Text> timerText{this, "timerText"};
    Child<FortMarker> fortMarker{this, "fortMarker"};

    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<SkirmishSystem> skirmishSystem;

    Ref<SkirmishData> skirmishData;
    Ref<GameEntity> bossEntity;
    bool hasBossMinions = false;
    float refreshTimeLeft = 0;
    std::vector<Handle<ChallengeProgressViewPresenter>> listChallenges;
};

}  // namespace brinehold
