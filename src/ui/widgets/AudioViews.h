#pragma once

#include <string>

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class AudioService;
class DataProviderSystem;
struct AudioData;

/// Plays a sound at each click of a button: the one that `button` names, or else the one on its own node.
/// Give that button `sound=""`, or its own click is heard as well.
class AudioButtonView : public Script {
protected:
    virtual void OnAudioButtonClicked();

private:
    void Awake() override;

    OptionalChild<Button> button{this, "button"};
    Setting<std::string> audioId{this, "audioId"};
    Injected<AudioService> audioService;
};

/// Plays a sound each time it is shown. A sound of the world comes from its node.
class AudioOnEnableView : public Script {
    void Awake() override;
    void OnEnable() override;

    Setting<std::string> audioId{this, "audioId"};
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<AudioService> audioService;
    Ref<AudioData> audioData;
};

/// Plays sounds on request while it is shown. A sound of the world comes from its node.
class AudioTriggerView : public Script {
public:
    void TriggerAudio(const std::string& audioId);

private:
    Injected<AudioService> audioService;
    Injected<DataProviderSystem> dataProviderSystem;
};

}  // namespace brinehold
