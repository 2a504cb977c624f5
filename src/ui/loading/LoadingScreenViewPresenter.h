#pragma once

#include <string>

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class ApplicationInfoDataModel;

/// The small print of the loading screen, and its dialogs: the start has failed, the save is damaged beyond its
/// backup, the preferences are and the game goes on as a new player, or the game is too old to play.
class LoadingScreenViewPresenter : public Script {
public:
    static constexpr char APPLICATION_VERSION_PREFIX[] = "v";
    static constexpr char CONFIG_VERSION_PREFIX[] = "c";

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowVersions();
    void ShowFailure();
    void ShowUserId(const std::string& id);

    Child<Node> userIdRow{this, "userIdRow"};
    Child<Text> userId{this, "userId"};
    Child<Text> appVersion{this, "appVersion"};
    Child<Node> disconnectionPanel{this, "disconnectionPanel"};
    Child<Node> forceUpdatePanel{this, "forceUpdatePanel"};
    Child<Node> damagedSavePanel{this, "damagedSavePanel"};
    Child<Button> retryButton{this, "retryButton"};
    Child<Button> newVoyageButton{this, "newVoyageButton"};
    Child<Node> lostPreferencesPanel{this, "lostPreferencesPanel"};
    Child<Button> goOnButton{this, "goOnButton"};
    Injected<ApplicationInfoDataModel> model;
    Lifetime subscriptions;
};

}  // namespace brinehold
