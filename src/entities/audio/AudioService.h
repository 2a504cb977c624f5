#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "app/base/events/IEventListener.h"
#include "app/base/loop/AwakeStateSystem.h"
#include "platform/core/Handle.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CameraService;
class DatabaseService;
class DataProviderSystem;
class EntityFactory;
class Node;
class SceneSystem;
struct AudioClip;
struct AudioData;

/// Plays the music and the sounds, each as an audio entity, and keeps the player's switches for sound, music and
/// vibration. A new piece of music fades the others out.
class AudioService : public AwakeStateSystem,
                     public IExecuteSystem,
                     public ITearDownSystem,
                     public IEventListener<std::string> {
public:
    AudioService();

    void Initialize() override;
    void Execute() override;
    void TearDown() override;
    void Receive(const std::string& eventId, const std::string& levelId) override;

    /// Requests that come before this are dropped.
    void EnableAudio() { enabled = true; }
    /// Without a position it plays at the listener. A missing record or clip is reported and plays nothing.
    void ExecuteAudio(const std::string& audioId, std::optional<Vector3> position = {});
    void ExecuteAudio(const Ref<AudioData>& audioData, std::optional<Vector3> position = {});

    void ToggleSounds(bool on);
    /// Music is paused rather than stopped, and the piece that was asked for last plays when it comes back on.
    void ToggleBGMs(bool on);
    void ToggleVibrations(bool on);
    bool IsVibrationEnabled() const;

private:
    void Awake() override { Init(); }
    void Init();
    void ListenForLevels();
    bool IsSwitchedOn(const char* key) const;
    bool CanExecuteAudio(const AudioData& audioData) const;
    Ref<AudioClip> GetClip(const AudioData& audioData);
    Vector3 ListenerPositionFor(const std::string& levelId) const;

    Injected<DataProviderSystem> dataProvider;
    Injected<DatabaseService> database;
    Injected<EntityFactory> entityFactory;
    Injected<CameraService> cameraService;
    Injected<SceneSystem> sceneSystem;
    /// By audio id. A clip that failed to load stays as an empty entry, and is not tried again.
    std::unordered_map<std::string, Ref<AudioClip>> audioClips;
    Handle<Node> audioListenerSceneObject;
    std::string triggeredBGMAudioId;
    bool initialised = false;
    bool enabled = false;
};

}  // namespace brinehold
