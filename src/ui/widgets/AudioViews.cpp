/*
 * Plays sounds by id through the audio service, on a click, on enabling or on request. The last
 * two also look up the sound's record to decide whether it has a place in the world.
 */
#include "ui/widgets/AudioViews.h"

#include <optional>

#include "data/queries/DataProviderSystem.h"
#include "data/records/presentation/AudioData.h"
#include "entities/audio/AudioService.h"

namespace brinehold {
namespace {

std::optional<Vector3> PositionOf(const Ref<AudioData>& audio, const Node& source) {
    // A missing record is treated like a sound that is not of the world: no position is given.
    if (!audio || audio->levelType != AudioLevelType::World) {
        return std::nullopt;
    }
    return source.Position();
}

}  // namespace

REGISTER_SCRIPT(AudioButtonView);
REGISTER_SCRIPT(AudioOnEnableView);
REGISTER_SCRIPT(AudioTriggerView);

void AudioButtonView::Awake() {
    if (!button) {
        button = GetScript<Button>();
    }
    button->onClick.Add(this, [this] { OnAudioButtonClicked(); });
}

void AudioButtonView::OnAudioButtonClicked() {
    audioService->ExecuteAudio(*audioId);
}

void AudioOnEnableView::Awake() {
    // Looked up once and kept, so OnEnable relies on Awake having run; an id without a record
    // stays silent there.
    audioData = dataProviderSystem->GetAudioData(*audioId);
}

void AudioOnEnableView::OnEnable() {
    if (audioData) {
        audioService->ExecuteAudio(*audioId, PositionOf(audioData, GetNode()));
    }
}

void AudioTriggerView::TriggerAudio(const std::string& audioId) {
    // While the node or an ancestor is inactive the request is dropped, not saved for later.
    if (GetNode().ActiveInHierarchy()) {
        audioService->ExecuteAudio(audioId, PositionOf(dataProviderSystem->GetAudioData(audioId), GetNode()));
    }
}

}  // namespace brinehold
