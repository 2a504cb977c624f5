/*
 * Controls which nodes of an entity's view are shown. SetState switches the pivots by id and plays
 * sounds on a change of state, for which currentState remembers the last id; OnDisable forgets it
 * when the view itself is switched off, so that its next use counts as a new state. Apart from
 * that, ChooseQuality turns on one of two effect lists by the device's memory and processor ratio,
 * on enabling and again in Start.
 */
#include "entities/views/ViewSceneComponent.h"

#include <algorithm>
#include <utility>

#include "app/base/constants/DataKeys.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/ApplicationConfig.h"
#include "data/records/presentation/AudioData.h"
#include "data/store/DatabaseService.h"
#include "entities/audio/AudioService.h"

namespace brinehold {
namespace {

void ShowExclusive(const std::vector<Handle<Node>>& effects, const std::vector<Handle<Node>>& others, bool show) {
    for (const Handle<Node>& effect : effects) {
        // An effect in both lists suits either quality and is left as it is. Otherwise the second
        // of the two calls in ChooseQuality would decide, and hide it on a low-quality device.
        if (std::ranges::find(others, effect) == others.end()) {
            effect->SetActive(show);
        }
    }
}

}  // namespace

REGISTER_SCRIPT(ViewSceneComponent);

void ViewSceneComponent::SetState(std::string_view id) {
    // Compared before currentState is overwritten. An unset currentState differs from any id, so
    // the first call counts as new.
    const bool isNewState = currentState != id;
    currentState = id;
    for (const auto& entry : trMap) {
        const bool isShown = *entry->id == id;
        entry->pivot->SetActive(isShown);
        // Setting the same state again still refreshes the pivots but stays silent. Entries that
        // share the id each play their own sound.
        if (isShown && isNewState && !entry->audioId->empty()) {
            PlayStateAudio(entry->audioId);
        }
    }
}

Handle<Node> ViewSceneComponent::GetTransform(std::string_view id) const {
    for (const auto& entry : trMap) {
        if (*entry->id == id) {
            return entry->pivot;
        }
    }
    return nullptr;
}

std::string ViewSceneComponent::GetActiveState() const {
    for (const auto& entry : trMap) {
        // Also depends on the parents: under a hidden parent no entry counts as active, and the
        // result is empty.
        if (entry->pivot->ActiveInHierarchy()) {
            return entry->id;
        }
    }
    return {};
}

void ViewSceneComponent::OnLoaded() {
    if (!HUDpivot) {
        HUDpivot = Handle<Node>(&GetNode());
    }
}

void ViewSceneComponent::OnEnable() {
    ChooseQuality();
}

void ViewSceneComponent::Start() {
    ChooseQuality();
}

void ViewSceneComponent::OnDisable() {
    // Back in its pool; a view that is only hidden with its parent stays in its state.
    if (!GetNode().ActiveSelf()) {
        currentState.reset();
    }
}

void ViewSceneComponent::ChooseQuality() {
    // Views without quality effects skip the config lookup.
    if (lowQualityFXS.empty() && highQualityFXS.empty()) {
        return;
    }
    const auto config = database->Get<Ref<ApplicationConfig>>(Constants::DB_KEY_APP_CONFIG);
    // Both figures must reach their thresholds, and an equal one counts. With thresholds of 3000
    // and 2, a device at 3000 and 1.9 gets the low effects.
    const bool isHigh =
        static_cast<float>(GameUtils::GetSystemMemory()) >= config->GetLowQualityMemoryThreshold() &&
        static_cast<float>(GameUtils::GetProcessorRatio()) >= config->GetLowQualityProcessorRatioThreshold();
    ShowExclusive(lowQualityFXS, highQualityFXS, !isHigh);
    ShowExclusive(highQualityFXS, lowQualityFXS, isHigh);
}

void ViewSceneComponent::PlayStateAudio(const std::string& audioId) {
    const Ref<AudioData> audio = dataProvider->GetAudioData(audioId);
    // World sounds play at the node's position; other level types, and ids without audio data, are
    // passed on without one.
    if (audio && audio->levelType == AudioLevelType::World) {
        audioService->ExecuteAudio(audioId, GetNode().Position());
    } else {
        audioService->ExecuteAudio(audioId);
    }
}

}  // namespace brinehold
