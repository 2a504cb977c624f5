#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"

namespace brinehold {

class Animator;
class CameraService;
class DataProviderSystem;
class EntityFactory;
class GUIService;
class LevelLoaderSystem;
class PvpRewardHelper;
class RuntimePlayerDataService;
class RuntimeShipDataService;
class SpriteAtlasService;
struct PvpLeagueData;

/// What a won battle's screen animates: the chest bar filling by one win, and, when that fills the chest, the chest
/// opening and flying to the mailbox. Its animation calls `OnRewardProgressFillAnimationStarted` when the bar may move.
class PvpWinContentViewPresenter : public Script {
public:
    static constexpr char UNLOCKED_SUFFIX[] = "_unlocked";
    static constexpr char UNLOCK_REWARD_TRIGGER[] = "UnlockReward";
    static constexpr char FILL_STARTED_EVENT[] = "RewardProgressFillStarted";

    void Setup(const Ref<PvpLeagueData>& currentLeagueData);
    void OnRewardProgressFillAnimationStarted();
    void OnConfirmButton();
    void OnChestRewardButton();
    void ShowClaimButton();
    /// Puts back the hit points from before the battle and sails home.
    void ClosePanel();
    void OnCompleteMailboxAnimation();

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    Child<Node> mailBox{this, "mailBox"};
    Child<Slider> chestProgressFill{this, "chestProgressFill"};
    Child<Text> chestProgressText{this, "chestProgressText"};
    Setting<float> chestProgressFillSpeed{this, "chestProgressFillSpeed", 3};
    Child<Button> chestRewardClaimButton{this, "chestRewardClaimButton"};
    Child<Button> confirmButton{this, "confirmButton"};
    Child<Image> chestRewardIcon{this, "chestRewardIcon"};
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<LevelLoaderSystem> levelLoaderSystem;
    Injected<PvpRewardHelper> pvpRewardHelper;
    Injected<EntityFactory> entityFactory;
    Injected<CameraService> cameraService;
    Injected<GUIService> guiService;
    Handle<Animator> animator;
    float chestProgressFillMaxValue = 0;
    std::string currentLeagueRewardId;
    bool isRewardUnlocked = false;
};

/// The screen of a won PvP battle: the trophies won and the chest of wins, and the league gained where the win took
/// the captain into a new one.
class PvpWinViewPresenter : public Script {
public:
    /// `pvpWinsCount` counts this win, before a full chest empties the count.
    void Setup(const Ref<PvpLeagueData>& currentLeagueData, int pvpWinsCount, int trophiesWon);

private:
    void OnEnable() override;
    void OnDisable() override;

    Child<Text> trophiesWonText{this, "trophiesWonText"};
    Child<Text> chestProgressText{this, "chestProgressText"};
    Child<Slider> chestProgressSlider{this, "chestProgressSlider"};
    Child<PvpWinContentViewPresenter> pvpWinContentViewPresenter{this, "pvpWinContentViewPresenter"};
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<GUIService> guiService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<PvpRewardHelper> pvpRewardHelper;
};

}  // namespace brinehold
