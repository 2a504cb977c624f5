#pragma once

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class FleetEmblemViewPresenter;
class GUIService;
struct FleetData;

/// One fleet in the finder's or the search's list: its name, crew, score and emblem, and a way to join.
class FleetCardItemViewPresenter : public Script {
public:
    void Setup(Ref<FleetData> data);

private:
    void Awake() override;

    Child<Text> fleetNameText{this, "fleetNameText"};
    Child<Text> memberCountText{this, "memberCountText"};
    Child<Text> scoreText{this, "scoreText"};
    Child<Button> joinButton{this, "joinButton"};
    Child<Node> fullMarker{this, "fullMarker"};
    Child<FleetEmblemViewPresenter> emblemView{this, "emblemView"};
    Injected<GUIService> guiService;
    Ref<FleetData> fleetData;
};

}  // namespace brinehold
