#pragma once

#include <string>
#include <vector>

#include "app/base/events/IEventListener.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class CloudSystem;
class ConnectionServiceViewPresenter;
class DataProviderSystem;
class GUIService;

/// The cloud save's settings: a row for each social log-in that can carry the progress to the cloud, and whether the
/// device is online or the server in trouble.
class CloudSettingsPanelViewPresenter : public Script, public IEventListener<>, public IEventListener<std::string> {
public:
    void Setup();
    void Clear();
    void Close();

    void Receive(const std::string& eventId) override;
    void Receive(const std::string& eventId, const std::string& value) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Child<Button> closeButton{this, "closeButton"};
    Child<Node> connectionsContainer{this, "connectionsContainer"};
    Child<Node> onlineDescription{this, "onlineDescription"};
    Child<Node> offlineDescription{this, "offlineDescription"};
    /// Says that the voyage is kept in the cloud, once an account is linked.
    Child<Node> savedDescription{this, "savedDescription"};
    Child<Text> serverErrorText{this, "serverErrorText"};
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<CloudSystem> cloudSystem;
    Injected<GUIService> guiService;
    bool timeStoppedOnEnable = false;
    std::vector<Handle<ConnectionServiceViewPresenter>> connectionServiceViewPresenters;
};

}  // namespace brinehold
