#pragma once

#include <string>
#include <utility>

#include "platform/scene/Script.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Toggle.h"

namespace brinehold {

/// Reports each click of a button: the one that `button` names, or else the one on its own node.
class AnalyticsButtonView : public Script {
public:
    void SetButtonName(std::string name) { buttonName = std::move(name); }

protected:
    virtual void OnAnalyticsButtonClicked();

    Setting<std::string> buttonName{this, "buttonName"};
    Setting<std::string> screenName{this, "screenName"};

private:
    void Awake() override;

    OptionalChild<Button> button{this, "button"};
};

/// Reports the click as a step of the cloud-save funnel.
class CloudAnalyticsButtonView : public AnalyticsButtonView {
    void OnAnalyticsButtonClicked() override;
};

/// Reports each change of a toggle, without saying which way it went.
class AnalyticsToggleView : public Script {
    void Awake() override;

    OptionalChild<Toggle> button{this, "button"};
    Setting<std::string> buttonName{this, "buttonName"};
    Setting<std::string> screenName{this, "screenName"};
};

}  // namespace brinehold
