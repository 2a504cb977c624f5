#pragma once

#include <string>

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Button;
class DataProviderSystem;
class IGameServices;
class RuntimeProgressionDataService;
class Slider;
class Text;

/// The panel of a won fort arena: the reputation that the win brought, and the way back to the freed island.
class FortArenaWinViewPresenter : public Script {
public:
    void SetData(const std::string& wonFortArenaId);
    void OnCollect();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Child<Button> collectButton{this, "collectButton"};
    Child<Node> rewardsSceneObject{this, "rewardsSceneObject"};
    Child<Text> reputationRewardText{this, "reputationRewardText"};
    Child<Text> reputationHUDText{this, "reputationHUDText"};
    Child<Slider> reputationHUDSlider{this, "reputationHUDSlider"};

    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<IGameServices> services;

    std::string fortArenaId;
};

}  // namespace brinehold
