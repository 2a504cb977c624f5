#pragma once

#include <string>

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "ui/widgets/PooledRows.h"

namespace brinehold {

class DataProviderSystem;
class FleetService;
class GUIService;
class RewardService;
class SpriteAtlasService;

/// Every chest that the fleet's invasion can pay, with what may be inside.
class FleetInvasionRewardListViewPresenter : public Script {
public:
    void Setup();

private:
    void Awake() override;

    Child<Button> closeButton{this, "closeButton"};
    Child<Node> rewardContainer{this, "rewardContainer"};
    Injected<GUIService> guiService;
    Injected<FleetService> fleetService;
    Injected<DataProviderSystem> dataProvider;
    PooledRows cards;
};

/// One chest of the list: its name, its picture and the things it may hold.
class FleetInvasionRewardCardViewPresenter : public Script {
public:
    /// `threshold` is the share of the best score, in per cent, that wins the chest.
    void Setup(const std::string& packageId, int threshold);

private:
    Child<Text> titleText{this, "titleText"};
    Child<Image> chestIcon{this, "chestIcon"};
    Child<Node> rewardContainer{this, "rewardContainer"};
    Injected<DataProviderSystem> dataProvider;
    Injected<RewardService> rewardService;
    Injected<SpriteAtlasService> spriteAtlasService;
    PooledRows items;
};

}  // namespace brinehold
