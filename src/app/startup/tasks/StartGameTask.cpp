/*
 * Does the last wiring before play: it registers the sets of systems, sets up default data and
 * bindings, and starts the interface. The rest waits for the interface's promise, so this task
 * resumes execution only once the interface is ready. If the promise fails, the task is rejected
 * and resumes nothing.
 */
#include "app/startup/tasks/StartGameTask.h"

#include <exception>

#include "app/base/constants/GeneralValues.h"
#include "app/base/loop/SystemSwitcher.h"
#include "app/startup/DataBindingInitializerSystem.h"
#include "app/startup/FunnelSteps.h"
#include "app/startup/tasks/DataTasks.h"
#include "data/runtime/DefaultDataSetupSystem.h"
#include "platform/async/Promise.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"
#include "progression/tutorial/TutorialService.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

void StartGameTask::Start() {
    DropCachedRecords();
    // These sets are only registered under their keys. The global set is not among them, as
    // `OnInterfaceReady` installs it separately.
    for (const char* key :
         {Constants::KEY_LEVEL_SYSTEM, Constants::KEY_ZONE_SYSTEM, Constants::KEY_FORT_ARENA_SYSTEM,
          Constants::KEY_SKIRMISH_SYSTEM, Constants::KEY_PVP_SYSTEM, Constants::KEY_FLEET_INVASION_SYSTEM}) {
        SystemSwitcher::Add(key, Injected<Systems>(key).AsRef());
    }
    Injected<DefaultDataSetupSystem>()->Initialize();
    Injected<DataBindingInitializerSystem>()->Initialize();

    const Promise interfaceReady = Injected<GUIService>()->Initialize();
    interfaceReady.Then(this, Callback([this] { OnInterfaceReady(); }))
        .Catch(this, Callback([this](const std::exception& exception) { Reject(exception.what()); }));
}

void StartGameTask::OnInterfaceReady() {
    // The global set must be in place before execution resumes, and the tutorial is told only
    // after both.
    SystemSwitcher::SetAsGlobal(Injected<Systems>(Constants::KEY_GLOBAL_SYSTEM).AsRef());
    SystemSwitcher::ResumeExecution();
    Injected<TutorialService>()->Notify("systems_initialized");
    Finish(FunnelSteps::GameSystemsInitialized);
}

}  // namespace brinehold
