#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "analytics/client/records/Event.h"
#include "analytics/client/store/Session.h"
#include "analytics/service/SessionEvents.h"
#include "framework/logging/Logger.h"
#include "platform/core/Handle.h"

namespace brinehold {

class IMSTLCoreComplianceService;
class Node;
class ThreadDispatcher;

namespace analytics {

class GAConfig;
class IBuffer;
class IHttpAdapter;
class ISceneAdapter;

/// The maker's analytics client. It turns what is tracked into records for its buffer, keeps the session, and sends
/// the install and login records itself. Once its data is destroyed it does nothing more.
///
/// The three `Track` calls may come from any thread, which then waits for the next frame. They throw while the game is
/// in the background, since a record needs a session.
class GAnalytics : public virtual LifetimeOwner, public SessionEvents {
public:
    static constexpr char Filename[] = "orvo_analytics_store";
    static constexpr char BufferFilename[] = "orvo_analytics_buffer";
    static constexpr char IsInstallSent[] = "installSent";

    /// It makes either adapter itself when none is given.
    explicit GAnalytics(Ref<GAConfig> config, Handle<ISceneAdapter> sceneAdapter = {},
                        Ref<IHttpAdapter> httpAdapter = {});

    static bool IsAttributionEvent(const Event& anEvent);
    /// The payload key of the partner's install id. The first name given stays.
    static void SetAttributionIdField(const std::string& field);
    static std::string GetAttributionIdField();

    void TrackEvent(const std::string& eventType, const AnalyticsParameters& parameters);
    void TrackRevenue(int amount, const AnalyticsParameters& parameters);
    void TrackAttribution(const std::string& attributionId, const std::optional<std::string>& idfa,
                          const std::string& userId, const std::optional<std::string>& idfv);
    std::optional<Event> CreateServerRevenueEvent(int amount, const AnalyticsParameters& parameters);
    void ProcessNewIDFA(const std::string& idfa);
    bool HasPendingEvents() const;
    void DestroyAnalyticsData();

    std::optional<Event> GetEvent(EventType type, std::optional<AnalyticsParameters> payload = {},
                                  const std::string& eventName = "", int amount = 0) const;
    void SendEvent(std::optional<Event> anEvent);

    const Ref<GAConfig>& Config() const { return config; }
    const Ref<ThreadDispatcher>& Dispatcher() const { return threadDispatcher; }

private:
    void InitSceneAdapter();
    void InitBuffer();
    void InitSession();
    void TrackInstallOnce();
    void TrackLogin();
    void TrackPostLogin();
    void RunOnMainThread(const std::string& callName, const Action<>& call);
    void OnPause(bool paused);
    void KillSession();
    void Terminate();
    void DestroySceneAdapter();

    Ref<Logger> logger;
    Ref<GAConfig> config;
    Ref<ThreadDispatcher> threadDispatcher;
    Ref<IMSTLCoreComplianceService> coreComplianceService;
    Ref<DictionaryFile> storage;
    Handle<ISceneAdapter> adapter;
    /// The scene adapter's node, when the client made it.
    Handle<Node> object;
    Ref<IHttpAdapter> httpAdapter;
    Ref<IBuffer> buffer;
    /// Empty while the game is in the background.
    std::optional<Session> session;
    /// The index of the last session that ended in this run.
    std::optional<std::int64_t> lastIndex;
    bool isPaused = false;
    std::atomic<bool> analyticsDataDestroyed = false;
};

}  // namespace analytics

}  // namespace brinehold
