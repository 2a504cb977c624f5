#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/Voice.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace brinehold {

class AudioDevice;
class Node;

/// Everything that is sounding. It is silent until `OpenDevice`, and otherwise works the same, which is how tests run.
/// All of it pauses while the application is in the background.
class Sounds : public LifetimeOwner {
public:
    Sounds();
    ~Sounds() override;

    static Sounds& Current();
    /// False, with a line in the log, when there is nothing to play on.
    static bool OpenDevice();
    /// Plays a clip once, from nowhere in particular, and reports one that is missing. This knows nothing of the
    /// player's sound switch.
    static void Play(std::string_view address, float volume = 1, float pitch = 1);
    /// The names of the clips that are sounding, oldest first.
    static std::vector<std::string> Playing();

    void Start(const std::shared_ptr<Voice>& voice);

    Event<const Voice&> started;
    /// The node of the `AudioListener` that was enabled last.
    Handle<Node> listener;

private:
    void Step();
    void Render();

    std::vector<std::shared_ptr<Voice>> voices;
    std::unique_ptr<AudioDevice> device;
};

}  // namespace brinehold
