#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"
#include "ui/widgets/PooledRows.h"

namespace brinehold {

class DataProviderSystem;
class GUIService;
class SpriteAtlasService;
struct FleetData;
struct Sprite;

/// The fleet's score against the best it could score, with the chests that it wins on the way.
class FleetInvasionRewardViewPresenter : public Script {
public:
    static constexpr float ONE_FIFTH = 0.2F;

    /// Each step between two thresholds fills a fifth of the bar, the one under way in proportion.
    static float SliderValue(const std::vector<std::pair<std::string, int>>& rewards, float normalised);

    void Setup(Ref<FleetData> fleetData);

private:
    void Awake() override;

    Child<Button> infoButton{this, "infoButton"};
    Child<Text> titleText{this, "titleText"};
    Child<Text> fleetScoreText{this, "fleetScoreText"};
    Child<Text> possibleScoreText{this, "possibleScoreText"};
    Child<Slider> progressSlider{this, "progressSlider"};
    Child<Node> chestContainer{this, "chestContainer"};
    Injected<DataProviderSystem> dataProvider;
    Injected<GUIService> guiService;
    Injected<SpriteAtlasService> spriteAtlasService;
    PooledRows chests;
};

/// One chest on the reward bar: still ahead, passed, or the one that the fleet has won.
class FleetInvasionChestViewPresenter : public Script {
public:
    void Setup(bool passed, bool obtained, const Ref<Sprite>& rewardSprite, const Ref<Sprite>& rewardObtainedSprite);

private:
    Child<Node> unobtainedObject{this, "unobtainedObject"};
    Child<Image> unobtainedImage{this, "unobtainedImage"};
    Child<Node> passedObject{this, "passedObject"};
    Child<Image> passedImage{this, "passedImage"};
    Child<Node> obtainedObject{this, "obtainedObject"};
    Child<Image> obtainedImage{this, "obtainedImage"};
};

}  // namespace brinehold
