#pragma once

#include <optional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/InputField.h"
#include "ui/gui/PanelPresenter.h"

namespace brinehold {

class DataProviderSystem;
class FleetEmblemViewPresenter;
class FleetService;
class GUIService;
class RuntimeCurrencyDataService;
class SceneSystem;
struct FleetData;
struct FleetEmblemData;
struct GameConfig;

/// Founds a fleet, or lets its leader change its name, description and emblem. Both cost gold.
class FleetCreatePanelViewPresenter : public PanelPresenter {
public:
    /// The term of the first rule that the fleet's texts and emblem break, if any.
    static std::optional<std::string> ValidationError(const std::string& name, const std::string& description,
                                                      bool hasEmblem, const GameConfig& config);

    /// No fleet: founding a new one. A fleet: editing it.
    void Setup(Ref<FleetData> fleetData);
    void UpdateEmblem(Ref<FleetEmblemData> emblemData);

private:
    void Awake() override;
    void SetupMainButton();
    void CheckForChanges();
    bool Validate();
    void ShowOutOfGold(const std::string& originObject);
    void CreateFleet();
    void UpdateFleet();
    void Close();

    Child<Text> titleText{this, "titleText"};
    Child<InputField> nameInput{this, "nameInput"};
    Child<InputField> descriptionInput{this, "descriptionInput"};
    Child<Button> chooseFlagButton{this, "chooseFlagButton"};
    Child<FleetEmblemViewPresenter> emblemView{this, "emblemView"};
    Child<Button> closeButton{this, "closeButton"};
    Child<Button> mainButton{this, "mainButton"};
    Child<Text> mainButtonTitle{this, "mainButtonTitle"};
    Child<Text> mainButtonCost{this, "mainButtonCost"};
    Child<Node> lockedEditButton{this, "lockedEditButton"};
    Child<Text> lockedButtonTitle{this, "lockedButtonTitle"};
    Child<Text> lockedButtonCost{this, "lockedButtonCost"};
    Injected<GUIService> guiService;
    Injected<FleetService> fleetService;
    Injected<DataProviderSystem> dataProvider;
    Injected<RuntimeCurrencyDataService> currency;
    Injected<SceneSystem> sceneSystem;
    Ref<FleetData> fleetData;
    bool isSetUp = false;
};

}  // namespace brinehold
