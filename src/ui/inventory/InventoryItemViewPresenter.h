#pragma once

#include <string>

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace brinehold {

class ItemTypeViewHelper;

/// One kind of material in the inventory, and how much of it there is.
class InventoryItemViewPresenter : public Script {
public:
    void Setup(const std::string& type, int amount, const std::string& name);
    Ref<Sprite> Icon() const { return iconImage->GetSprite(); }

private:
    Child<Image> iconImage{this, "iconImage"};
    Child<Text> amountText{this, "amountText"};
    Child<Text> nameText{this, "nameText"};
    Injected<ItemTypeViewHelper> itemTypeViewHelper;
};

}  // namespace brinehold
