#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "ui/widgets/PooledRows.h"

namespace brinehold {

class DataProviderSystem;
class GUIService;
class RewardService;
class RuntimePlayerDataService;
class SpriteAtlasService;
struct Sprite;

/// A small league badge with its name.
class PvpLeagueIconViewPresenter : public Script {
public:
    void Setup(const std::string& leagueName, const Ref<Sprite>& leagueSprite);

private:
    Child<Image> leagueImage{this, "leagueImage"};
    Child<Text> levelText{this, "levelText"};
};

/// One league in the league info panel: where it begins, its badge, its prize chest and what the chest may hold. The
/// league that the captain sails in is marked.
class PvpLeagueRewardCardViewPresenter : public Script {
public:
    void Setup(const std::string& leagueName, int currentTrophyCount);
    bool isTargetRewardCard() const;

private:
    void AddRewardItem(const std::string& lootId);

    Child<Text> titleText{this, "titleText"};
    Child<Text> trophyText{this, "trophyText"};
    Child<Node> currentLeagueIndicator{this, "currentLeagueIndicator"};
    Child<Image> leagueIcon{this, "leagueIcon"};
    Child<Node> rewardItemContainer{this, "rewardItemContainer"};
    Child<Text> rewardNameText{this, "rewardNameText"};
    Child<Image> rewardIcon{this, "rewardIcon"};
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<RewardService> rewardService;
    std::vector<Handle<PvpLeagueIconViewPresenter>> leagueIconViews;
    PooledRows rewardItems;
};

/// The league info panel: every league's threshold and prize, the captain's own marked.
class PvpLeagueInfoCardViewPresenter : public Script {
public:
    void Setup();

private:
    void Awake() override;

    Child<Button> closeButton{this, "closeButton"};
    Child<Node> rewardCardContainer{this, "rewardCardContainer"};
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<GUIService> guiService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    PooledRows rewardCards;
};

}  // namespace brinehold
