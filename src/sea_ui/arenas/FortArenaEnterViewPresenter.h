#pragma once

#include <string>
#include <vector>

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Button;
class IGameDataProvider;
class IGameServices;
class Image;
class QuestRewardViewPresenter;
class RuntimeProgressionDataService;
class RuntimeShipDataService;
class SpriteAtlasService;
class Text;

/// The gate of a tribe's fort arena: how many ships and forts wait inside, the pirate level it suits, the guns and
/// armour of the fort, and the reputation that a win brings. Entering notes the ship's hit points, which every way
/// out of the arena gives back.
class FortArenaEnterViewPresenter : public Script {
public:
    void SetData(const std::string& fortArenaId);
    void OnEnter();
    void OnClose();
    void OnInfo();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Clear();

    Child<Button> closeButton{this, "closeButton"};
    Child<Button> exitButton{this, "exitButton"};
    Child<Button> enterButton{this, "enterButton"};
    Child<Button> infoButton{this, "infoButton"};
    Child<Text> fortArenaNameText{this, "fortArenaNameText"};
    Child<Text> recommendedLevelText{this, "recommendedLevelText"};
    Child<Text> shipAmountText{this, "shipAmountText"};
    Child<Text> fortAmountText{this, "fortAmountText"};
    Child<Node> rewardContainer{this, "rewardContainer"};
    Child<Image> weaponIcon{this, "weaponIcon"};
    Child<Image> resistIcon{this, "resistIcon"};

    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<IGameDataProvider> dataProvider;
    Injected<IGameServices> services;

    std::string fortArenaId;
    std::vector<Handle<QuestRewardViewPresenter>> questRewardViewPresenters;
    Handle<Node> fortRewardItem;
};

}  // namespace brinehold
