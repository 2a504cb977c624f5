/*
 * Turns tracking calls into records and passes them to a buffer, which uploads them through the
 * HTTP adapter. A record is built from the open session and the shared configuration, so the
 * constructor sets up the scene adapter, the buffer and the session, in that order, before it
 * sends the install and login records. Pausing ends the session and resuming opens the next.
 * Quitting and destroying the data both pass through the same shutdown, which ends the session
 * while the buffer still exists. The flag for destroyed data turns later calls into no-ops.
 */
#include "analytics/client/GAnalytics.h"

#include <exception>
#include <utility>

#include "analytics/AnalyticsLogger.h"
#include "analytics/client/GAConfig.h"
#include "analytics/client/HttpAdapter.h"
#include "analytics/client/SceneAdapter.h"
#include "analytics/client/buffer/BufferAsync.h"
#include "analytics/client/buffer/BufferAsyncThreadOptimizedWithQTK4275Fix.h"
#include "analytics/client/buffer/BufferSync.h"
#include "analytics/client/records/EventFactory.h"
#include "analytics/client/store/DictionaryFile.h"
#include "analytics/scheduling/ThreadDispatcher.h"
#include "compliance/core/IMSTLCoreComplianceService.h"
#include "framework/info/DeviceInfo.h"
#include "framework/services/ServiceLocator.h"
#include "framework/utilities/EnumUtils.h"
#include "platform/core/Application.h"
#include "platform/core/Reports.h"

namespace brinehold::analytics {
namespace {

constexpr char IdMappingEventName[] = "id_mapping";

// The name is kept per program and not per client, so it can be set before a client is
// constructed. An empty value means that no name was given.
struct AttributionIdField {
    std::optional<std::string> name;
};

std::string PlatformName() {
    return EnumUtils::ToString(DeviceInfo::Platform(), /*toLower=*/true);
}

// The service is optional: without it the result is null, and the post-login record goes out
// without its "idfa_authorized" entry.
Ref<IMSTLCoreComplianceService> FindComplianceService() {
    const ServiceLocator& locator = ServiceLocator::Instance();
    return locator.HasService<IMSTLCoreComplianceService>() ? locator.GetService<IMSTLCoreComplianceService>()
                                                            : nullptr;
}

Ref<IBuffer> MakeBuffer(const Ref<GAConfig>& config, ISceneAdapter& adapter, const Ref<IHttpAdapter>& httpAdapter) {
    const std::string file = GAnalytics::BufferFilename;
    switch (config->BufferType) {
        case BufferType::AsyncThreadOptimized:
            return MakeRef<BufferAsyncThreadOptimized>(file, config, adapter, httpAdapter);
        case BufferType::Async:
            return MakeRef<BufferAsync>(file, config, adapter, httpAdapter);
        case BufferType::AsyncThreadOptimized_WithQTK4275Fix:
            return MakeRef<BufferAsyncThreadOptimizedWithQTK4275Fix>(file, config, adapter, httpAdapter);
        // Sync ends here, and so does any value without a case of its own. This buffer is the only
        // one built without the scene adapter.
        default:
            return MakeRef<BufferSync>(file, config, httpAdapter);
    }
}

}  // namespace

GAnalytics::GAnalytics(Ref<GAConfig> config, Handle<ISceneAdapter> sceneAdapter, Ref<IHttpAdapter> httpAdapter)
    : logger(AnalyticsLogger("GAnalytics")),
      config(std::move(config)),
      threadDispatcher(MakeRef<ThreadDispatcher>()),
      coreComplianceService(FindComplianceService()),
      storage(MakeRef<DictionaryFile>(Filename)),
      adapter(std::move(sceneAdapter)),
      httpAdapter(std::move(httpAdapter)) {
    logger->Info("Initializing Orvo Analytics in DEBUG mode.");
    InitSceneAdapter();
    InitBuffer();
    InitSession();
    TrackInstallOnce();
    TrackLogin();
}

// Both the event type and the name must match, because other events share the type. The
// configuration uses the answer to choose the upload address, so the name tested here must stay
// the one that TrackAttribution gives its record.
bool GAnalytics::IsAttributionEvent(const Event& anEvent) {
    return anEvent.e == EventFactory::GetEventTypeName(EventType::Event) &&
           anEvent.d.GetOr(Event::NameKey) == IdMappingEventName;
}

void GAnalytics::SetAttributionIdField(const std::string& field) {
    const Ref<Logger> logger = AnalyticsLogger("GAnalytics");
    std::optional<std::string>& name = Slot<AttributionIdField>().name;
    if (name) {
        logger->Warn("Attribution Id Field cannot be sending twice.");
        return;
    }
    logger->Debug("Attribution ID Field changed to '{0}'", field);
    name = field;
}

std::string GAnalytics::GetAttributionIdField() {
    // The default is not stored, so reading the name first does not use up the single chance to
    // set it.
    return Slot<AttributionIdField>().name.value_or("adid");
}

void GAnalytics::TrackEvent(const std::string& eventType, const AnalyticsParameters& parameters) {
    // The closure captures the arguments by reference. That holds only because the calling thread
    // waits until the closure has run.
    RunOnMainThread("TrackEvent", [&] {
        logger->Info("Tracking Event.");
        SendEvent(GetEvent(EventType::Event, parameters, eventType));
    });
}

void GAnalytics::TrackRevenue(int amount, const AnalyticsParameters& parameters) {
    RunOnMainThread("TrackRevenue", [&] {
        logger->Info("Tracking Revenue.");
        SendEvent(GetEvent(EventType::Revenue, parameters, "", amount));
    });
}

void GAnalytics::TrackAttribution(const std::string& attributionId, const std::optional<std::string>& idfa,
                                  const std::string& /*userId*/, const std::optional<std::string>& idfv) {
    RunOnMainThread("TrackAttribution", [&] {
        logger->Info("Tracking Attribution.");
        const AnalyticsParameters payload{
            {GetAttributionIdField(), attributionId},
            {"idfa", idfa},
            {"idfv", idfv},
            {"platform", PlatformName()},
            {"attr_platform", ""},
        };
        // No record comes back once the data is destroyed, so nothing is logged or sent then.
        if (const std::optional<Event> mapping = GetEvent(EventType::Event, payload, IdMappingEventName)) {
            logger->Info("Sending attribution: {0}", mapping->Serialize());
            SendEvent(mapping);
        }
    });
}

// Builds the record and returns it without putting it in the buffer; passing it on is left to the
// caller. Unlike the Track calls, it runs on the calling thread.
std::optional<Event> GAnalytics::CreateServerRevenueEvent(int amount, const AnalyticsParameters& parameters) {
    logger->Info("Creating Server Revenue Event.");
    return GetEvent(EventType::ServerRevenue, parameters, "", amount);
}

void GAnalytics::ProcessNewIDFA(const std::string& idfa) {
    // Only a replacement is accepted: the new id must not be empty, an id must be known already,
    // and the two must differ. With "A" stored, "B" passes, while "A" or an empty id is refused.
    if (idfa.empty() || config->IDFA.value_or("").empty() || config->IDFA == idfa) {
        logger->Warn("New IDFA is not valid so cannot be processed.");
        return;
    }
    logger->Info("Processing IDFA changes...");
    config->SetIDFA(idfa);
    // The new id is reported by another post-login record, without a second login record.
    TrackPostLogin();
}

bool GAnalytics::HasPendingEvents() const {
    return buffer && buffer->HasPendingEvents();
}

void GAnalytics::DestroyAnalyticsData() {
    if (analyticsDataDestroyed) {
        return;
    }
    logger->Warn("Analytics data will be destroyed");
    try {
        // Shutdown comes before the deletion because it writes the store, which would bring a
        // deleted file back.
        Terminate();
        storage->DeleteFiles();
        BufferFile(BufferFilename).Delete();
        // Set last, since KillSession does nothing once the flag is up and the session would not
        // be ended. After an exception the flag stays false, so a later call tries again.
        analyticsDataDestroyed = true;
    } catch (const std::exception& error) {
        logger->Error("An error occured while deleting analytics data", error);
    }
}

std::optional<Event> GAnalytics::GetEvent(EventType type, std::optional<AnalyticsParameters> payload,
                                          const std::string& eventName, int amount) const {
    // Tested before the session, so that a call after destruction gets an empty result and not the
    // exception below.
    if (analyticsDataDestroyed) {
        return std::nullopt;
    }
    if (!session) {
        throw InvalidOperationError(Format("No analytics session is open for the event '{0}'", eventName));
    }
    return EventFactory::CreateEvent(*session, type, std::move(payload), eventName, amount, *config);
}

void GAnalytics::SendEvent(std::optional<Event> anEvent) {
    if (analyticsDataDestroyed || !anEvent) {
        return;
    }
    // Serializing costs work, so it is done only when the message will be logged. It must also
    // come before the record is moved into the buffer.
    if (logger->IsLoggable(LogLevel::Info)) {
        logger->Info("Sending event: {0}", anEvent->Serialize());
    }
    buffer->Send(std::move(*anEvent));
}

// Must run before InitBuffer, which dereferences the scene adapter and hands on the HTTP adapter,
// both of which may be created here.
void GAnalytics::InitSceneAdapter() {
    logger->Info("Initializing scene adapter");
    if (!adapter) {
        // The node is remembered only when the client makes it, so shutdown destroys that one and
        // leaves a supplied adapter's node alone.
        object = Node::Create("_orvo_analytics");
        adapter = object->AddScript<SceneAdapter>();
    }
    const Owner self(this);
    // A supplied adapter may still carry listeners, so they are dropped before the new ones are
    // added.
    adapter->RemoveListeners();
    adapter->AddListeners(self.Bind([this](bool paused) { OnPause(paused); }), self.Bind([this] { Terminate(); }));
    adapter->SetThreadDispatcher(threadDispatcher);
    if (!httpAdapter) {
        httpAdapter = MakeRef<HttpAdapter>(adapter);
    }
}

void GAnalytics::InitBuffer() {
    logger->Debug("Initializing buffer.");
    buffer = MakeBuffer(config, *adapter, httpAdapter);
    buffer->KickQueue();
}

void GAnalytics::InitSession() {
    logger->Debug("Initializing session.");
    KillSession();
    session.emplace(storage);
    logger->Debug("Creating session: {0}", session->GetIndex());
    // On the first call lastIndex is empty, so the constructor sends the first login itself. Later
    // the index decides: if session 4 ended and the new one is 4 again, there is no login; if it
    // is 5, a login is sent.
    if (lastIndex && *lastIndex != session->GetIndex()) {
        logger->Debug("It's a new session, tracking new login.");
        TrackLogin();
    }
    OnSessionCreated.Raise();
}

void GAnalytics::TrackInstallOnce() {
    // The presence of the key counts, not its value.
    if (storage->HasKey(IsInstallSent)) {
        return;
    }
    logger->Info("Tracking install.");
    SendEvent(GetEvent(EventType::Install));
    // Written after the record is handed over, so an exception while sending leaves the install to
    // be tracked at the next start. The flush puts the mark on disk at once, which prevents a
    // second install record after a crash.
    storage->SetBool(IsInstallSent, true, /*flush=*/true);
}

void GAnalytics::TrackLogin() {
    logger->Info("Tracking login.");
    SendEvent(GetEvent(EventType::Login));
    TrackPostLogin();
}

void GAnalytics::TrackPostLogin() {
    logger->Info("Tracking post login.");
    const AnalyticsParameters payload{
        {"idfa", config->IDFA},
        {"idfv", config->IDFV},
        {"platform", PlatformName()},
        {Event::AppVersionKey, config->ApplicationVersion},
        {"sdk_version", GAConfig::SDKVersion()},
        {"v", "1"},
    };
    std::optional<Event> postLogin = GetEvent(EventType::Event, payload, "post_login");
    if (postLogin && coreComplianceService) {
        // Added to the finished record, and replaces an entry of the same name if there is one.
        postLogin->p->insert_or_assign("idfa_authorized", ToText(coreComplianceService->IsIDFAAccessAuthorized()));
    }
    SendEvent(std::move(postLogin));
}

void GAnalytics::RunOnMainThread(const std::string& callName, const Action<>& call) {
    if (analyticsDataDestroyed) {
        return;
    }
    // On the owner thread the call runs in place. Queuing it there and waiting would block the
    // very thread that has to run the queue.
    if (threadDispatcher->IsOnOwnerThread()) {
        call();
        return;
    }
    logger->Debug("CrossThread call detected. {0} will be calling on Main thread.", callName);
    threadDispatcher->RunOnOwnerThread(call);
}

void GAnalytics::OnPause(bool paused) {
    // Repeated notices are ignored: the exchange stores the new state and returns the old one, so
    // a second "paused" in a row ends no session and a first "resumed" opens none.
    if (analyticsDataDestroyed || std::exchange(isPaused, paused) == paused) {
        return;
    }
    if (paused) {
        KillSession();
    } else {
        InitSession();
    }
}

void GAnalytics::KillSession() {
    if (!session || analyticsDataDestroyed) {
        return;
    }
    // A failing listener must not keep the session's end and the waiting records from the disk.
    Guarded([this] { OnSessionEnding.Raise(); });
    // A listener may have ended the session itself, for example by destroying the data, so it is
    // tested again before use.
    if (!session) {
        return;
    }
    // Read before the reset, since InitSession compares it with the index of the next session.
    lastIndex = session->GetIndex();
    session->EndSession();
    session.reset();
    Guarded([this] { OnSessionEnded.Raise(); });
}

void GAnalytics::Terminate() {
    // The session ends first, while its listeners can still send to the buffer, and before the
    // store is written.
    KillSession();
    storage->Write();
    // The member is emptied before the buffer is destroyed, so HasPendingEvents answers false from
    // here on and a second shutdown skips this step.
    if (const Ref<IBuffer> ending = std::exchange(buffer, nullptr)) {
        ending->DestroyBuffer();
    }
    DestroySceneAdapter();
}

void GAnalytics::DestroySceneAdapter() {
    logger->Info("Destroying scene adapter.");
    threadDispatcher->Close();
    if (adapter) {
        adapter->RemoveListeners();
    }
    if (object) {
        object->Destroy();
    }
}

}  // namespace brinehold::analytics
