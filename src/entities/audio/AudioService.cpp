/*
 * Decides whether a requested sound or piece of music may play, finds its record and clip, and
 * hands a new audio entity to AudioPlayer. The switches live in the database and are read back for
 * each request, so the toggles store them before acting on them. Requests are dropped until audio
 * is enabled, and the first accepted one runs Init if that has not happened yet. TearDown empties
 * the clip cache and destroys the entities, but leaves the service initialised.
 */
#include "entities/audio/AudioService.h"

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/utils/AssetUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/presentation/AudioData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/store/DatabaseService.h"
#include "entities/Contexts.h"
#include "entities/audio/AudioPlayer.h"
#include "entities/cameras/CameraService.h"
#include "entities/factory/EntityFactory.h"
#include "island/grid/SceneSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Format.h"
#include "platform/render/world/Camera.h"
#include "platform/widgets/controls/Control.h"

namespace brinehold {

AudioService::AudioService() : audioListenerSceneObject(Node::Create("AudioServiceListener")) {
    audioListenerSceneObject->AddScript<AudioListener>();
    // Added in the constructor, so it is in place before this service creates its first entity.
    Contexts::sharedInstance().audio.OnEntityWillBeDestroyed.Add(this, &AudioPlayer::ReleaseView);
}

void AudioService::Initialize() {
    AwakeStateSystem::Initialize();
    // Init does its work only once, so after a TearDown the subscription has to be renewed here.
    ListenForLevels();
    // A reload may have brought another save, with other settings.
    Control::SetClicksMuted(!IsSwitchedOn(Constants::DB_KEY_SOUND_SETTING));
}

void AudioService::Init() {
    if (initialised) {
        return;
    }
    initialised = true;
    ListenForLevels();
    // The toggles also write the values back, so a save without these keys gets sound and music on
    // and vibration off.
    ToggleSounds(IsSwitchedOn(Constants::DB_KEY_SOUND_SETTING));
    // Starts no music: triggeredBGMAudioId is written only after Init and is still empty here.
    ToggleBGMs(IsSwitchedOn(Constants::DB_KEY_MUSIC_SETTING));
    ToggleVibrations(IsVibrationEnabled());
}

void AudioService::ListenForLevels() {
    // Initialize and Init both come through here, and unsubscribing first leaves a single
    // subscription.
    EventDispatcherService<std::string>::Unsubscribe(this);
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_LOAD_LEVEL);
}

void AudioService::Execute() {
    AudioPlayer::Step();
}

void AudioService::TearDown() {
    // Also forgets clips that failed to load, so they get another try after a reload.
    audioClips.clear();
    AudioPlayer::DestroyAll();
    EventDispatcherService<std::string>::Unsubscribe(this);
}

void AudioService::Receive(const std::string&, const std::string& levelId) {
    // The listener moves only when a level loads; it does not follow the ship afterwards.
    audioListenerSceneObject->SetPosition(ListenerPositionFor(levelId));
}

Vector3 AudioService::ListenerPositionFor(const std::string& levelId) const {
    const Ref<LevelDetailsData> level = dataProvider->GetLevelDetailsData(levelId);
    if (level->isIsland || level->isShip) {
        return cameraService->IsometricCamera->GetNode().Position();
    }
    // At sea the listener sits at the player's ship, or at the Cartesian camera while there is
    // none.
    const Ref<GameEntity> ship = sceneSystem->GetPlayerShip();
    return ship ? ship->position() : cameraService->CartesianCamera->GetNode().Position();
}

void AudioService::ExecuteAudio(const std::string& audioId, std::optional<Vector3> position) {
    if (!enabled) {
        return;
    }
    Init();
    const Ref<AudioData> audioData = dataProvider->GetAudioData(audioId);
    if (!audioData) {
        ErrorReporting::RecordException(
            "AudioService cannot execute invalid audio.",
            Format("AudioService could not execute the audio with id {0}, because there is no data available for it.",
                   audioId));
        return;
    }
    ExecuteAudio(audioData, position);
}

void AudioService::ExecuteAudio(const Ref<AudioData>& audioData, std::optional<Vector3> position) {
    if (!enabled) {
        return;
    }
    Init();
    if (audioData->executionType == AudioExecutionType::BGM) {
        // Noted before the checks, so music refused because the switch is off can still start when
        // ToggleBGMs turns it on.
        triggeredBGMAudioId = audioData->id;
    }
    if (!CanExecuteAudio(*audioData)) {
        return;
    }
    const Ref<AudioClip> clip = GetClip(*audioData);
    if (!clip) {
        ErrorReporting::RecordException("AudioService could not find audioclip.",
                                        Format("AudioService could not find audioclip with id {0}.", audioData->id));
        return;
    }
    const Vector3 place = position.value_or(audioListenerSceneObject->Position());
    AudioPlayer::Play(entityFactory->CreateAudio(audioData, place), audioData, clip);
}

bool AudioService::CanExecuteAudio(const AudioData& audioData) const {
    switch (audioData.executionType) {
        case AudioExecutionType::Sound:
            return IsSwitchedOn(Constants::DB_KEY_SOUND_SETTING);
        case AudioExecutionType::BGM:
            return !AudioPlayer::IsMusicPlaying(audioData) && IsSwitchedOn(Constants::DB_KEY_MUSIC_SETTING);
    }
    // Reached only by a value outside the cases above, which is refused.
    return false;
}

Ref<AudioClip> AudioService::GetClip(const AudioData& audioData) {
    // The entry is made before loading. If loading throws a ContentError it stays empty, and later
    // calls return it through the branch below.
    const auto [entry, isNew] = audioClips.try_emplace(audioData.id);
    if (!isNew) {
        return entry->second;
    }
    try {
        entry->second = Utils::LoadAddressableAssetSync<AudioClip>(dataProvider->GetAssetPath(audioData.assetId));
    } catch (const ContentError& error) {
        ErrorReporting::LogExceptionEngine(error);
    }
    return entry->second;
}

void AudioService::ToggleSounds(bool on) {
    database->Set(Constants::DB_KEY_SOUND_SETTING, on, /*persist=*/true, /*flush=*/true);
    // Clicks of the controls do not pass through audio entities, so they are muted separately.
    Control::SetClicksMuted(!on);
    if (!on) {
        AudioPlayer::StopSounds();
    }
}

void AudioService::ToggleBGMs(bool on) {
    // Stored first, because the ExecuteAudio call below reads the switch again and would otherwise
    // be refused.
    database->Set(Constants::DB_KEY_MUSIC_SETTING, on, /*persist=*/true, /*flush=*/true);
    // If piece A was paused and B was requested meanwhile, A resumes here, then B starts below and
    // fades A out.
    AudioPlayer::SetMusicPaused(!on);
    // The request is refused when that music is the one that has just been resumed.
    if (on && !triggeredBGMAudioId.empty()) {
        ExecuteAudio(triggeredBGMAudioId);
    }
}

void AudioService::ToggleVibrations(bool on) {
    database->Set(Constants::DB_KEY_VIBRATION_SETTING, on, /*persist=*/true, /*flush=*/true);
}

bool AudioService::IsVibrationEnabled() const {
    return database->Get<bool>(Constants::DB_KEY_VIBRATION_SETTING, false);
}

bool AudioService::IsSwitchedOn(const char* key) const {
    return database->Get<bool>(key, true);
}

}  // namespace brinehold
