/*
 * Declares the script behind the ship part panel. Setup looks the part up, writes the texts and
 * sprites and adds a stat row, and Close dismisses the panel and releases what Setup added.
 */
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Button;
class DataProviderSystem;
class GUIService;
class Image;
class RuntimeProgressionDataService;
class SpriteAtlasService;
class Text;
class UpgradedStatComponentViewPresenter;
struct ObjectDataComponent;
struct OrderListData;

/// Explains what the next upgrade of a ship part brings, and from which pirate level it can be built.
class ShipPartInfoViewPresenter : public Script {
public:
    // A null `orderListData` means that no pirate level is required. If `objectData` names no
    // known off-grid object, nothing changes.
    void Setup(const ObjectDataComponent& objectData, const Ref<OrderListData>& orderListData);
    void Close();

private:
    void Awake() override;

    Child<Button> closeButton{this, "closeButton"};
    Child<Text> titleLabel{this, "titleLabel"};
    Child<Text> descriptionLabel{this, "descriptionLabel"};
    Child<Text> requirementLevelLabel{this, "requirementLevelLabel"};
    Child<Image> upgradeImage{this, "upgradeImage"};
    Child<Image> upgradeIcon{this, "upgradeIcon"};
    Child<Node> upgradedStatComponentParent{this, "upgradedStatComponentParent"};
    Child<Node> requiredLevelStateObject{this, "requiredLevelStateObject"};
    Child<Node> maxLevelStateObject{this, "maxLevelStateObject"};
    Injected<GUIService> guiService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;

    // Stat rows added by Setup, held here so that Close can release them. They gather over
    // repeated calls to Setup, not just the latest one.
    std::vector<Handle<UpgradedStatComponentViewPresenter>> statPresenters;
};

}  // namespace brinehold
