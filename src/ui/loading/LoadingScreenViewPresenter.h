#pragma once

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class ApplicationInfoDataModel;

/// The small print of the loading screen, and its two dialogs: the start has failed, or the game is too old to play.
class LoadingScreenViewPresenter : public Script {
public:
    static constexpr char APPLICATION_VERSION_PREFIX[] = "v";
    static constexpr char CONFIG_VERSION_PREFIX[] = "c";

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowVersions();

    Child<Text> userId{this, "userId"};
    Child<Text> appVersion{this, "appVersion"};
    Child<Node> disconnectionPanel{this, "disconnectionPanel"};
    Child<Node> forceUpdatePanel{this, "forceUpdatePanel"};
    Child<Button> retryButton{this, "retryButton"};
    Injected<ApplicationInfoDataModel> model;
    Lifetime subscriptions;
};

}  // namespace brinehold
