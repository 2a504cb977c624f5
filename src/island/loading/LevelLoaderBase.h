#pragma once

#include <string>

#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class AudioService;
class CameraService;
class CommandSystem;
class DataProviderSystem;
class DeadLandSystem;
class GUIService;
class GridService;
class LevelGestureService;
class LevelPersistentSystem;
class RuntimePlayerDataService;
class TutorialService;
struct LevelDetailsData;

/// The road between two levels, which both loaders take: the loading screen, then the old level goes, then the new one
/// comes, a tenth of a second of real time apart.
class LevelLoaderBase : public virtual LifetimeOwner {
public:
    void LoadLevelWithLoadingScreen(const std::string& levelId, bool unloadCurrentLevel = true, Action<> callback = {});
    /// Turns touch off too.
    void DisplayLoadingScreen(Action<> callback = {});
    void LoadLevelSequence(std::string levelId, bool unloadCurrentLevel, Action<> callback = {});

    /// An id without level details loads nothing.
    virtual void LoadLevel(std::string levelId) = 0;
    virtual void UnloadAndSaveLevel(bool save) = 0;
    /// Turns touch on and writes the fresh level into its record.
    void LoadingComplete(Action<> completion = {});
    void SetGestureService(bool enable);

protected:
    void AfterOneStep(Action<> callback);
    void PlayBackgroundAudio(const LevelDetailsData& level);
    void RememberAsPrevious();
    void MakeCurrent(const LevelDetailsData& level);
    /// Pauses the level's systems and tells the tutorial.
    void BeginUnload();
    void SaveAndUpload();
    void ClearLevel();

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<LevelPersistentSystem> levelPersistenSystem;
    Injected<DataProviderSystem> dataProvider;
    Injected<CameraService> cameraService;
    Injected<CommandSystem> commandSystem;
    Injected<GridService> gridService;
    Injected<TutorialService> tutorialService;
    Injected<GUIService> guiService;

private:
    Injected<LevelGestureService> gestureService;
    Injected<DeadLandSystem> deadLandSystem;
    Injected<AudioService> audioService;
};

}  // namespace brinehold
