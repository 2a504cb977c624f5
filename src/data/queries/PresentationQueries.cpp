/*
 * Answers lookups of effects, audio, asset paths, camera settings and the GUI's panels, states and
 * substates. Nearly all of it is read straight from `tables`; the camera shake settings come from
 * the game config instead. The GUI methods return references to whole row lists, while the others
 * return one result for an id or a type.
 */
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/DataKeys.h"
#include "data/queries/DataProviderSystem.h"
#include "data/queries/StaticTables.h"
#include "data/records/config/CameraShakeSettings.h"
#include "data/records/config/GameConfig.h"
#include "data/records/gui/GUIPanel.h"
#include "data/records/gui/GUIState.h"
#include "data/records/gui/GUISubstate.h"
#include "data/records/presentation/AssetManifest.h"
#include "data/records/presentation/AudioData.h"
#include "data/records/presentation/HighlightCameraSettingsData.h"
#include "data/records/presentation/VFXData.h"
#include "platform/core/Errors.h"

namespace brinehold {

Ref<VFXData> DataProviderSystem::GetVFXData(const std::string& vfxId) {
    return tables->Find<VFXDataRoot>(Constants::DB_KEY_VFX_DATA_ROOT, &VFXData::id, vfxId);
}

Ref<AudioData> DataProviderSystem::GetAudioData(const std::string& audioId) {
    return tables->FindGuarded<AudioDataRoot>(Constants::DB_KEY_AUDIO_DATA_ROOT, &AudioData::id, audioId);
}

// An unknown asset gives an empty string, so callers test for an empty path and can't tell a
// missing row from a row whose path is empty.
std::string DataProviderSystem::GetAssetPath(const std::string& assetId) {
    const Ref<Asset> asset =
        tables->Find<AssetManifest>(Constants::DB_KEY_ASSET_MANIFEST_DATA_ROOT, &Asset::id, assetId);
    return asset ? asset->path : std::string();
}

Ref<HighlightCameraSettingsData> DataProviderSystem::GetHighlightCameraSettingsForId(const std::string& id) {
    return tables->Find<HighlightCameraSettingsDataRoot>(Constants::DB_KEY_HIGHLIGHT_CAMERA_SETTINGS_DATA_ROOT,
                                                         &HighlightCameraSettingsData::id, id);
}

CameraShakeSettings DataProviderSystem::GetCameraShakeSettings(CameraShakeType cameraShakeType) {
    try {
        return SettingsOfType(GetGameConfig()->cameraShakeSettings, cameraShakeType, "cameraShakeSettings");
    } catch (const ContentError& error) {
        ErrorReporting::RecordException(error);
        return {};
    }
}

const std::vector<Ref<GUIPanel>>& DataProviderSystem::GetAllGUIAvailablePanels() {
    return tables->Rows<GUIPanelsRoot>(Constants::DB_KEY_GUI_PANELS_ROOT);
}

const std::vector<Ref<GUIState>>& DataProviderSystem::GetAllGUIStates() {
    return tables->Rows<GUIStatesRoot>(Constants::DB_KEY_GUI_STATE_ROOT);
}

const std::vector<Ref<GUISubstate>>& DataProviderSystem::GetAllGUISubstates() {
    return tables->Rows<GUISubstateRoot>(Constants::DB_KEY_GUI_SUBSTATE_ROOT);
}

}  // namespace brinehold
