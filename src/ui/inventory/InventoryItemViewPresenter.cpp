/*
 * Fills one inventory row with the icon found for its type, its name and its amount, so that 12
 * reads as "x12".
 */
#include "ui/inventory/InventoryItemViewPresenter.h"

#include "commands/utilities/ItemTypeViewHelper.h"
#include "platform/core/Format.h"
#include "platform/scene/templates/ScriptRegistry.h"

namespace brinehold {

REGISTER_SCRIPT(InventoryItemViewPresenter);

void InventoryItemViewPresenter::Setup(const std::string& type, int amount, const std::string& name) {
    iconImage->SetSprite(itemTypeViewHelper->GetIconSprite(type));
    amountText->SetText(Format("x{0}", amount));
    nameText->SetText(name);
}

}  // namespace brinehold
