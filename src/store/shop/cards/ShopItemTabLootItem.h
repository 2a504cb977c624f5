#pragma once

#include <string>

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace brinehold {

class DataProviderSystem;

/// A row under a shop offer that tells what a chest of equipment holds: a rarity and its share or count.
class ShopItemTabLootItem : public Script {
public:
    /// `rarityName` is the rarity's own name, which the row shows as it is.
    void SetData(const std::string& rarityName, const std::string& amount);

private:
    Child<Image> background{this, "background"};
    Child<Text> amountText{this, "amountText"};
    Child<Text> rarityText{this, "rarityText"};
    Injected<DataProviderSystem> dataProvider;
};

/// The same for a chest of pirates, whose rarity is a number of stars.
class ShopCrewItemTabLootItem : public Script {
public:
    void SetData(int stars, const std::string& amount);

private:
    Child<Text> amountText{this, "amountText"};
    ChildList<Node> rarities{this, "rarities"};
};

}  // namespace brinehold
