/*
 * Prepares what the game needs from the platform: frame timing, culture, sprite atlases, engine
 * services and crash reporters. The tasks differ in what they let pass. An empty atlas list or a
 * crash reporter that is not ready still lets the task end normally, while an exception during the
 * atlas load rejects it. Slow work reports back through callbacks, which end the task.
 */
#include "app/startup/tasks/PlatformTasks.h"

#include <exception>
#include <vector>

#include "accounts/user/IUserService.h"
#include "analytics/errors/BugsnagService.h"
#include "analytics/errors/CrashlyticsService.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/utils/AssetUtils.h"
#include "app/startup/FunnelSteps.h"
#include "framework/game/GameServices.h"
#include "platform/async/FrameLoop.h"
#include "platform/async/MainThread.h"
#include "platform/async/Time.h"
#include "platform/core/Application.h"
#include "platform/core/Culture.h"
#include "platform/core/Format.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/render/Sprites.h"
#include "platform/vendors/EngineServices.h"
#include "server/tasks/TaskExtensions.h"

#ifdef BRINEHOLD_DEBUG_TOOLS
#include "debug/DebugConsole.h"
#endif

namespace brinehold {

void ClientSettingsTask::Start() {
    Slot<FrameLoop>().targetFrameRate = 30;
    // One frame at 30 frames a second lasts about 0.0333 seconds, so this step gives roughly one
    // physics step to a frame. Change the two values together.
    Time::SetFixedDeltaTime(0.0334f);
    // Numbers and dates are then written and read alike whatever the device's language, such as
    // "1.5" and not "1,5".
    Culture::SetCurrent(Culture::Invariant);
#ifdef BRINEHOLD_DEBUG_TOOLS
    DebugConsole::Start();
#endif
    Finish(FunnelSteps::ClientSettings);
}

void LoadSpriteAtlasesTask::Start() {
    const auto onLoaded = [this](const std::vector<Ref<SpriteAtlas>>& atlases) {
        // An empty list is reported, and the atlas service is left uninitialised, but the task
        // finishes with the same funnel step as a full load.
        if (atlases.empty()) {
            ErrorReporting::RecordException("LoadSpriteAtlasesTask could not load the Sprite Atlases.",
                                            "LoadSpriteAtlasesTask could not load the Sprite Atlases");
        } else {
            Injected<SpriteAtlasService>()->InitializeSpriteAtlases(atlases);
        }
        Finish(FunnelSteps::LoadSpriteAtlases);
    };
    const auto onError = [this](const std::exception& exception) {
        ErrorReporting::RecordException("LoadSpriteAtlasesTask Exception",
                                        Format("On Loading All Sprite Atlases Exception: {0}", exception.what()));
        Reject(exception.what());
    };
    TaskExtensions::Await(this, Utils::LoadAddressableAssetsByLabelAsync<SpriteAtlas>(SPRITE_ATLAS_LABEL), onLoaded,
                          Callback(onError));
}

void InitialiseEngineServicesTask::Start() {
    // The callback is given no result, so the task resolves without looking at how the start
    // ended.
    const auto onEnded = [this] {
        Resolve();
        FunnelSteps::EngineInitServices.Send();
    };
    try {
        EngineServices::InitializeAsync(ENVIRONMENT).WhenCompleted(this, Callback(onEnded));
    } catch (const std::exception& exception) {
        // Only an exception thrown while the call is being made arrives here. It is reported and
        // then passed on to whoever started the task.
        ErrorReporting::RecordException("InitialiseEngineServicesTask",
                                        Format("ENGINE GAME SERVICES - Initialisation - Error: {0}", exception.what()));
        throw;
    }
}

void ErrorReportingInitialisationTask::Start() {
    Finish(FunnelSteps::ErrorReporting);
}

void CrashlyticsInitialisationTask::Start() {
    // Armed before the reporter starts, so the 3 seconds cover its whole start. When they run out,
    // `OnTimeout` logs a warning and resolves, so a slow reporter does not fail the start-up.
    TimeoutAfterSeconds(crashlyticsInitTimeout, Error("[Crashlytics] Initialisation Timed out."));
    // The reporter answers on a thread of its own.
    CrashlyticsService::Init([this, owner = Owner(this), mainThread = MainThread()](bool ready) {
        // Only the flag is handed over. `OnInitialised` uses the user service and ends the task,
        // so it has to run on the main thread.
        mainThread.Post(owner, [this, ready] { OnInitialised(ready); });
    });
}

void CrashlyticsInitialisationTask::OnInitialised(bool ready) {
    if (ready) {
        FunnelSteps::FirebaseInitialized.Send();
        CrashlyticsService::RecordUserId(GameServices::User()->GetUserId());
        ErrorReporting::RecordKey("culture", Culture::CurrentName());
    }
    Resolve();
}

void CrashlyticsInitialisationTask::OnTimeout(const Error& exception) {
    Log::Warning(exception.what());
    Resolve();
}

// No timeout is set here, so the task ends only when the reporter calls back. Either answer
// resolves it, but the user id is assigned only to a reporter that is ready.
void BugsnagInitialisationTask::Start() {
    BugsnagService::Initialise(Callback([this](bool ready) {
        if (ready) {
            FunnelSteps::BugsnagInitialized.Send();
            BugsnagService::AssignUserId(GameServices::User()->GetUserId());
        }
        Resolve();
    }));
}

}  // namespace brinehold
