#pragma once

#include <string>

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class DataProviderSystem;
class GUIService;
class LevelLoaderSystem;
class RuntimePlayerDataService;
class RuntimeShipDataService;

/// The screen of a lost PvP battle: the trophies lost, and the league left where the loss took the captain out of it.
class PvpLoseViewPresenter : public Script {
public:
    void Setup(int trophiesLost);
    /// Both results end the visit: the ship gets back the hit points that it had before the match, and the captain
    /// sails home.
    static void SailHome(const std::string& panelId);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Child<Button> confirmButton{this, "confirmButton"};
    Child<Text> trophiesLostText{this, "trophiesLostText"};
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<LevelLoaderSystem> levelLoaderSystem;
    Injected<GUIService> guiService;
    Injected<DataProviderSystem> dataProviderSystem;
};

}  // namespace brinehold
