#pragma once

#include <string>

#include "platform/core/Action.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class SpriteAtlasService;

/// A fleet's emblem: the name of its sprite, which the server keeps as the fleet's avatar.
struct FleetEmblemData {
    std::string emblemImageName;
};

/// Shows a fleet's emblem, and in the flag panel lets the player pick it.
class FleetEmblemViewPresenter : public Script {
public:
    using SelectionHandler = Action<FleetEmblemViewPresenter*>;

    void Setup(Ref<FleetEmblemData> data, bool isSelected = false, SelectionHandler selectionHandler = {});
    /// Shows the empty emblem: none is chosen.
    void ResetEmblem();
    void SelectEmblem(bool isSelected);
    Ref<FleetEmblemData> GetFleetEmblemData() const { return emblemData; }

private:
    void Awake() override;

    OptionalChild<Button> selectButton{this, "selectButton"};
    OptionalChild<Node> selectionImage{this, "selectionImage"};
    Child<Image> emblemImage{this, "emblemImage"};
    Injected<SpriteAtlasService> spriteAtlasService;
    Ref<FleetEmblemData> emblemData;
    SelectionHandler selectionHandler;
};

}  // namespace brinehold
