/*
 * Loads the framework's core services on a test backend and gives tests the means to script the
 * backend's answers, read the requests it got and collect callback outcomes. A test usually sends
 * a request through a loaded service with noted callbacks, then takes the outcomes, which first
 * lets frames pass so that the answers arrive. Relaunching restarts the application and loads new
 * service instances into the same members.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "accounts/user/UserService.h"
#include "compliance/core/MSTLCoreComplianceService.h"
#include "framework/context/ContextBuilder.h"
#include "framework/context/CoreConsts.h"
#include "framework/errors/OrvoErrorRepository.h"
#include "framework/persistence/PersistencyService.h"
#include "framework/persistence/PreferencesAdapter.h"
#include "framework/scene/TaskSchedulerService.h"
#include "framework/services/ServiceLocator.h"
#include "platform/async/BackgroundWork.h"
#include "platform/async/FrameLoop.h"
#include "platform/json/JsonValue.h"
#include "support/NotedAnalytics.h"
#include "support/platform/BackendTest.h"
#include "support/platform/Frames.h"

namespace brinehold {

/// The fixture of the web services' clients: the framework's first services on a backend, with analytics only noted.
class WebServiceTest : public BackendTest {
protected:
    WebServiceTest() { LoadCoreServices(); }

    /// Starts again on the same data folder, with only the fixture's own services.
    void Relaunch() {
        // The members point to new services afterwards, so a reference a test copied earlier still
        // means the old one. Outcomes already noted are kept.
        Restart();
        LoadCoreServices();
    }

    template <class Interface, class Service>
    Ref<Service> Load(Ref<Service> service = MakeRef<Service>()) {
        // A failed load marks the test as failed but does not stop it, and the service is returned
        // either way.
        EXPECT_TRUE(ServiceLocator::Instance().LoadServices({ServiceEntry::Of<Interface>(service)}));
        return service;
    }

    template <class Peer, class Work>
    auto With(Work work) {
        // The work runs inside `Run`, and its result comes back by value, as a plain `auto` return
        // drops references.
        return peers.Run([&](backend::Backend& backend) { return work(backend.Get<Peer>()); });
    }

    /// Lets every request be answered, also those that the answers set off.
    void Settle() {
        int frames = 0;
        // The condition turns true at its sixteenth check. It counts frames only and does not look
        // at whether requests are still open.
        StepUntil([&] { return ++frames > 15; });
    }

    void Answer(const std::string& path, const std::string& json, int status = backend::Status::Ok) {
        // Serves one request to this path; a test that expects two has to call this twice.
        peers.Inject({.path = path, .times = 1, .answer = backend::Response::Json(json, status)});
    }

    JsonValue LastBody(const std::string& path) {
        const std::vector<backend::Request> requests = peers.Requests(path);
        // Only the latest request counts. With none sent, the result is a default value instead of
        // a parse error.
        return requests.empty() ? JsonValue() : JsonValue::Parse(requests.back().body);
    }

    /// A callback of any kind that adds `word` to `outcomes`.
    auto Note(std::string word) {
        // The callback writes through `this`, so it must not be called after the fixture is gone.
        return [this, word](const auto&...) { outcomes.push_back(word); };
    }

    std::vector<std::string> TakeOutcomes() {
        Settle();
        // Leaves the list empty, so each call returns only what was noted since the one before.
        return std::exchange(outcomes, {});
    }

    Ref<PersistencyService> db;
    Ref<UserService> user;
    Ref<NotedAnalytics> analytics;
    std::vector<std::string> outcomes;

private:
    void LoadCoreServices() {
        OrvoErrorRepository::Start();
        ContextBuilder::Create()
            .BeginContext(CoreConsts::Context::Name)
            .PutData(CoreConsts::Context::KeyAppId, std::string("app"));
        db = Load<IPersistencyService>(
            MakeRef<PersistencyService>(std::vector<Ref<IDataStoreAdapter>>{MakeRef<PreferencesAdapter>()}));
        user = Load<IUserService, UserService>();
        Load<IMSTLCoreComplianceService, MSTLCoreComplianceService>();
        Load<ITaskSchedulerService, TaskSchedulerService>();
        analytics = NotedAnalytics::Install();
    }
};

}  // namespace brinehold
