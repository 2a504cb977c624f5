#pragma once

#include <string>

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class NavigationHUDSystem;
class SpriteAtlasService;

/// One building's tab in a navigation strip. The look of a finished order lies over either of the other two.
class HudNavigationTabComponentViewPresenter : public Script {
public:
    void Setup(const std::string& typeId, bool selected, bool complete, const std::string& sprite);

private:
    void Awake() override;
    void Select();

    Child<Button> selectedState{this, "selectedState"};
    Child<Button> normalState{this, "normalState"};
    Child<Button> completedState{this, "completedState"};
    Child<Image> iconImage{this, "iconImage"};
    Injected<NavigationHUDSystem> navigation;
    Injected<SpriteAtlasService> spriteAtlasService;
    std::string hudTypeId;
};

}  // namespace brinehold
