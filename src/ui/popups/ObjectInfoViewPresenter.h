/*
 * Declares a popup that Setup fills with a name, a description and a sprite, its widgets being
 * child nodes looked up by the names in the strings below.
 */
#pragma once

#include <string>

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

// A forward declaration is enough for the Injected member; code that calls the service needs its
// full header.
class GUIService;

/// The name, picture and description of one kind of object.
class ObjectInfoViewPresenter : public Script {
public:
    void Setup(const std::string& itemName, const std::string& itemDescription, const Ref<Sprite>& itemIcon);

private:
    void Awake() override;
    void Close();

    Child<Text> nameText{this, "nameText"};
    Child<Text> descriptionText{this, "descriptionText"};
    Child<Image> objectIcon{this, "objectIcon"};
    Child<Button> closeButton{this, "closeButton"};
    Child<Button> closeBackground{this, "closeBackground"};
    Injected<GUIService> guiService;
};

}  // namespace brinehold
