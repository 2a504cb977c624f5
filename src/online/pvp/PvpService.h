#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/base/events/IEventListener.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/core/Action.h"
#include "platform/core/DateTime.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"
#include "server/session/NkResp.h"

namespace brinehold {

class ApplicationInfoDataModel;
class CancellationTokenService;
class CloudService;
class DataBindingService;
class DataProviderSystem;
class GUIService;
class JsonValue;
class LevelLoaderSystem;
class PvpBattleService;
class RuntimeCrewDataService;
class RuntimeCurrencyDataService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class RuntimeShipDataService;
class ServerCallSource;
struct GameConfig;
struct PvpBattleLogEntryData;
struct PvpLeaderboardRecordData;
struct RuntimeCrewData;
struct RuntimeCurrencyData;
struct RuntimePlayerData;
struct RuntimeProfileData;
struct RuntimeProgressionData;
struct RuntimeShipData;

/// The player's side of the asynchronous PvP on the game server: the captain's profile that others fight, the
/// opponents on offer, the leaderboard and battle log, the server's clock and the check of a name. It turns a lost
/// connection into the disconnect screen. The live match itself is `PvpBattleService`.
///
/// Server and transport failures never fail a task: each ends in a log line, a report with the failure callback, or
/// the disconnect screen. A call that is canceled ends without any callback.
class PvpService : public IInitializeSystem,
                   public ITearDownSystem,
                   public IEventListener<>,
                   public IEventListener<int> {
public:
    using ProfileList = std::vector<Ref<RuntimeProfileData>>;

    static constexpr char RPC_GET_PROFILES[] = "get_profiles";
    static constexpr char RPC_SET_PROFILE[] = "set_profile";
    static constexpr char RPC_PROFANITY_CHECK[] = "profanity_check";
    static constexpr char RPC_FIND_OPPONENTS[] = "find_opponents";
    static constexpr char RPC_REROLL_OPPONENT[] = "reroll_opponent";
    static constexpr char RPC_GET_BATTLE_LOGS[] = "get_battle_logs";
    static constexpr char RPC_GET_SKIRMISH_PROFILES[] = "get_skirmish_profiles";
    static constexpr char RPC_GET_TIME[] = "get_time";
    static constexpr char LEADERBOARD_ID[] = "skirmish_trophies";
    static constexpr char DEFAULT_PLAYER_NAME[] = "-";

    void Initialize() override;
    void TearDown() override;
    void Receive(const std::string& eventId) override;
    void Receive(const std::string& eventId, const int& value) override;

    /// Whether the game-server client exists, which the first sign-in of the cloud save makes.
    static bool IsGameServerConfigured();
    /// Empty when there is no game-server login.
    std::string GetUserIdFromSession() const;
    /// Stops the clock, shows the disconnect screen and files the report under `exception`.
    void TriggerDisconnectException(const std::string& exception, const std::string& message);
    /// A new profile from the player's records, with the server's fields left at their defaults.
    Ref<RuntimeProfileData> GetCurrentRuntimeProfile();

    Ref<RuntimeProfileData> GetCurrentProfileData() const { return currentProfileData; }
    Ref<RuntimeProfileData> GetCurrentOpponentProfileData() const { return currentOpponentProfileData; }
    ProfileList& GetMatchmakingOpponents() { return currentMatchmakingOpponents; }
    std::string GetBattleLogCacheableCursor() const { return currentBattleLogCacheableCursor; }

    // The profile.

    Task<> SetProfile(Action<> success, Action<> failure);
    /// Uploads only when PvP is unlocked and the captain has changed since the last upload.
    Task<> UpdateServerProfile();
    /// The PvP step of the start: upload the profile, then read the log and the opponents in the background.
    void InitializeProfile(Action<> success, Action<> failure);
    /// Reads an answer that maps profile ids to profiles, leaving out empty equipment and crew entries.
    static ProfileList ParseProfiles(const std::string& json);
    static Ref<RuntimeProfileData> ParseProfile(const JsonValue& json, const char* label);
    Task<> GetProfiles(std::vector<std::string> ids, Action<ProfileList> success, Action<> failure);
    Task<> GetProfile(std::string id, Action<Ref<RuntimeProfileData>> success, Action<> failure);
    /// Reads the player's own profile and keeps it.
    Task<> GetLocalProfile(Action<Ref<RuntimeProfileData>> success, Action<> failure);
    /// Empty after a cancellation or any failure.
    Task<std::optional<ProfileList>> GetProfilesAsync(std::vector<std::string> ids);
    /// Fails when the read fails; empty when the answer lacks the profile.
    Task<Ref<RuntimeProfileData>> GetProfileAsync(std::string id);
    /// Forgets the interrupted match and fetches opponents.
    void ContinuePvpInitialisation(Action<> failure);

    // Opponents.

    virtual Task<> PopulateMatchmakingOpponents(int minimumNumberOfOpponents, Action<ProfileList> success,
                                                Action<> failure, bool forceRefresh, float inputOverride);
    /// Refills the opponents for the player's level, in the background.
    void FetchOpponents(Action<> failure);
    Ref<RuntimeProfileData> GetMatchmakingOpponent(const std::string& id) const;
    void RemoveMatchmakingOpponent(const Ref<RuntimeProfileData>& profile);
    Task<> RerollOpponent(std::string opponentId, float targetWinRate, Action<Ref<RuntimeProfileData>> success,
                          Action<> failure);
    /// In soft currency.
    int GetRerollCost();
    Task<> GetSkirmishProfiles(std::string opponentId, Action<ProfileList> success, Action<> failure);
    Task<> SetCurrentOpponent(std::string opponentId, Action<Ref<RuntimeProfileData>> success, Action<> failure);
    /// Restores the opponent of a match that is joined again, in the background.
    void SetSkirmishCurrentOpponent();
    void OnSetCurrentOpponentSuccess(const Ref<RuntimeProfileData>& opponent);
    void OnSetCurrentOpponentFailed();

    // The leaderboard, the log, the clock and names.

    Task<> GetLeaderboard(Action<std::vector<PvpLeaderboardRecordData>, std::string> success);
    Task<> GetBattleLogs(std::string cacheableCursor,
                         Action<std::string, std::vector<Ref<PvpBattleLogEntryData>>, int> success, Action<> failure);
    /// Fails unless it answered or was canceled by its own source, so that nobody waits for it in vain. Virtual for
    /// the tests of the services that ask for the time.
    virtual Task<> GetServerTime(Action<DateTime> successAction);
    /// `failure` means that the text was refused, and `connectionError` that the server could not be reached.
    Task<> ValidateTextProfanity(std::string text, Action<std::string> success, Action<> failure,
                                 Action<> connectionError);

    /// True while a match is being restored after the socket came back.
    bool IsReloadingBattleFromPause = false;
    Ref<RuntimeProfileData> currentOpponentProfileData;
    ProfileList currentMatchmakingOpponents;
    Ref<RuntimeProfileData> currentProfileData;
    /// Empty until the log has been read.
    std::string currentBattleLogCacheableCursor;

protected:
    enum class Outcome { Canceled, Empty, Success, Refused, ServerError };

    /// One answer of the game server, sorted as every call of the service sorts it.
    struct Answer {
        Outcome outcome;
        const NkResp& response;
        /// The JSON text that was sent.
        const std::string& request;
        /// The id of the answer's error, as the reports give it.
        int code;
        /// Whether the call's own source asked for the cancellation.
        bool cancellationRequested;
    };

    /// Who hears of an answer that went wrong.
    enum class Notice { None, Report, Disconnect };

    /// What a call does with one kind of answer that went wrong: the notice under the call's label, then `then`.
    struct Reaction {
        Notice notice = Notice::None;
        /// "{0}" is the id of the answer's error and "{1}" the JSON text that was sent.
        const char* message = "";
        Action<> then;
    };

    /// The reaction to a refusal with one of the given HTTP status codes.
    struct Refusal {
        std::vector<int> statusCodes;
        Reaction reaction;
    };

    /// How one call takes every answer but a success.
    struct Reactions {
        /// The name under which reports and disconnects are filed.
        const char* label;
        /// Logged on a cancellation; "{0}" is whether the call's own source asked for it.
        const char* canceled;
        /// The cancel line goes to the error reports' log rather than the game's.
        bool canceledToReports = false;
        Reaction empty;
        /// Tried in order on a refusal.
        std::vector<Refusal> refusals;
        /// A refusal that none of `refusals` names; the server error's reaction when absent.
        std::optional<Reaction> otherRefusal;
        /// A socket that could not connect, before the server error's reaction.
        std::optional<Reaction> socketFailure;
        Reaction serverError;
    };

    /// One call to the game server: builds the request, sends it to `rpc` under a cancellation source of its own and
    /// hands a success to `succeeded` and every other answer to `reactions`. An exception out of any of that,
    /// `succeeded` included, goes to `failed` instead. True when the call's own source canceled it.
    Task<bool> ServerCall(std::string rpc, std::function<std::string()> request, Reactions reactions,
                          Action<const Answer&> succeeded, Action<const std::exception&> failed);
    /// The usual answer to an exception: a report under `label` of `prefix` and the exception's message, then `then`.
    static Action<const std::exception&> Caught(const char* label, const char* prefix, Action<> then = {});
    /// A cancellation source for one call, which going to the background cancels.
    ServerCallSource NewCall();
    static Outcome Classify(const NkResp& response, const CancellationTokenSource& source);
    void React(const Answer& answer, const Reactions& reactions);
    void Notify(const Reaction& reaction, const char* label, const Answer& answer);

    /// The words of one read of profiles in its log and reports.
    struct ProfileRead {
        const char* label;
        /// Filled with whether the own source asked for the cancellation.
        const char* cancelLine;
        /// The refusal that means that a profile is missing, and its report.
        int missingStatus;
        const char* missing;
    };
    static const ProfileRead ProfilesRead;
    static const ProfileRead ProfilesAsyncRead;
    static const ProfileRead SkirmishProfilesRead;
    /// A read of profiles reports every answer that went wrong, then calls `failure`.
    static Reactions ProfileReactions(const ProfileRead& read, const Action<>& failure);

    Ref<RuntimePlayerData> runtimePlayerData();
    Ref<RuntimeProgressionData> runtimeProgressionData();
    Ref<RuntimeShipData> runtimeShipData();
    Ref<RuntimeCrewData> runtimeCrewData();
    Ref<RuntimeCurrencyData> runtimeCurrencyData();
    Ref<GameConfig> gameConfig();

    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimeCurrencyDataService> runtimeCurrencyDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<RuntimeCrewDataService> runtimeCrewDataService;
    Injected<CancellationTokenService> cancellationTokenService;
    Injected<ApplicationInfoDataModel> applicationInfoDataModel;
    Injected<DataBindingService> dataBindingService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<LevelLoaderSystem> levelLoaderSystem;
    Injected<CloudService> cloudService;
    Injected<GUIService> guiService;
    Injected<PvpBattleService> pvpBattleService;

private:
    Task<> RunInitializeProfile(Action<> success, Action<> failure);
    Task<> OnInitializeSetProfileSuccess(Action<> failure);
    Task<> RunFetchOpponents(Action<> failure);
    Task<> RunSetSkirmishCurrentOpponent();
    void OnSessionEnding();
    void OnSessionCreated();
    void Unsubscribe();

    bool sessionEndingCalled = false;
    /// The parent of every call's source; going to the background cancels it, and so every call under way.
    CancellationTokenSource sessionCalls;
    Lifetime sessionSubscriptions;
};

}  // namespace brinehold
