#pragma once

#include "app/base/Constants.h"

namespace brinehold {

/// A milestone of the start-up as the load funnel reports it. Steps that may come in any order share a number.
struct FunnelStep {
    void Send() const;

    const char* name;
    const char* breadcrumb;
    int number;
};

namespace FunnelSteps {

using namespace Constants;

inline constexpr FunnelStep Start{ANALYTIC_LOAD_FUNNEL_START, BREADCRUMB_START, ANALYTIC_FUNNEL_STEP_ZERO};
inline constexpr FunnelStep InitialLoad{ANALYTIC_LOAD_FUNNEL_INIT_LOAD, BREADCRUMB_INIT_LOAD, ANALYTIC_FUNNEL_STEP_ONE};
inline constexpr FunnelStep ClientSettings{ANALYTIC_LOAD_FUNNEL_CLIENT_SETTINGS, BREADCRUMB_CLIENT_SETTINGS,
                                           ANALYTIC_FUNNEL_STEP_ONE};
inline constexpr FunnelStep AssetsLoadComplete{ANALYTIC_LOAD_FUNNEL_DLASYNC_LOAD_COMPLETE,
                                               BREADCRUMB_DLASYNC_LOAD_COMPLETE, ANALYTIC_FUNNEL_STEP_ONE};
inline constexpr FunnelStep LoadSpriteAtlases{ANALYTIC_LOAD_FUNNEL_LOAD_SPRITE_ATLASES, BREADCRUMB_LOAD_SPRITE_ATLASES,
                                              ANALYTIC_FUNNEL_STEP_ONE};
inline constexpr FunnelStep LoadingScreenInfo{ANALYTIC_LOAD_FUNNEL_LOADING_SCREEN_INFO, BREADCRUMB_LOADING_SCREEN_INFO,
                                              ANALYTIC_FUNNEL_STEP_TWO};
inline constexpr FunnelStep ErrorReporting{ANALYTIC_LOAD_FUNNEL_ERROR_REPORTING, BREADCRUMB_ERROR_REPORTING,
                                           ANALYTIC_FUNNEL_STEP_TWO};
inline constexpr FunnelStep EssentialServices{ANALYTIC_LOAD_FUNNEL_ESSENTIAL_SERVICES, BREADCRUMB_ESSENTIAL_SERVICES,
                                              ANALYTIC_FUNNEL_STEP_TWO};
inline constexpr FunnelStep VersionCheck{ANALYTIC_LOAD_FUNNEL_VERSION_CHECK, BREADCRUMB_VERSION_CHECK,
                                         ANALYTIC_FUNNEL_STEP_THREE};
inline constexpr FunnelStep NetworkServices{ANALYTIC_LOAD_FUNNEL_NETWORK_SERVICES, BREADCRUMB_NETWORK_SERVICES,
                                            ANALYTIC_FUNNEL_STEP_FOUR};
inline constexpr FunnelStep EngineInitServices{ANALYTIC_LOAD_FUNNEL_ENGINE_INIT_SERVICES,
                                               BREADCRUMB_ENGINE_INIT_SERVICES, ANALYTIC_FUNNEL_STEP_FOUR};
inline constexpr FunnelStep FirebaseInitialized{ANALYTIC_LOAD_FUNNEL_FIREBASE_INITIALIZED,
                                                BREADCRUMB_FIREBASE_INITIALIZED, ANALYTIC_FUNNEL_STEP_FOUR};
inline constexpr FunnelStep BugsnagInitialized{ANALYTIC_LOAD_FUNNEL_BUGSNAG_INITIALIZED, BREADCRUMB_BUGSNAG_INITIALIZED,
                                               ANALYTIC_FUNNEL_STEP_FOUR};
inline constexpr FunnelStep DataLoader{ANALYTIC_LOAD_FUNNEL_DATA_LOADER, BREADCRUMB_DATA_LOADER,
                                       ANALYTIC_FUNNEL_STEP_FIVE};
inline constexpr FunnelStep OrvoAccountAuthenticated{ANALYTIC_LOAD_FUNNEL_ORVOACCOUNT_AUTHENTICATED,
                                                     BREADCRUMB_ORVOACCOUNT_AUTHENTICATED, ANALYTIC_FUNNEL_STEP_SIX};
inline constexpr FunnelStep GameBackendInitialised{ANALYTIC_LOAD_FUNNEL_GAME_BACKEND_INITIALISED,
                                                   BREADCRUMB_GAME_BACKEND_INITIALISED, ANALYTIC_FUNNEL_STEP_SIX};
inline constexpr FunnelStep AssetsLoaded{ANALYTIC_LOAD_FUNNEL_ASSETS_LOADED, BREADCRUMB_ASSETS_LOADED,
                                         ANALYTIC_FUNNEL_STEP_SIX};
inline constexpr FunnelStep MigratorsFinished{ANALYTIC_LOAD_FUNNEL_MIGRATORS_FINISHED, BREADCRUMB_MIGRATORS_FINISHED,
                                              ANALYTIC_FUNNEL_STEP_SEVEN};
inline constexpr FunnelStep GameSystemsInitialized{ANALYTIC_LOAD_FUNNEL_GAME_SYSTEMS_INITIALIZED,
                                                   BREADCRUMB_GAME_SYSTEMS_INITIALIZED, ANALYTIC_FUNNEL_STEP_EIGHT};
inline constexpr FunnelStep CloudServiceConnected{ANALYTIC_LOAD_FUNNEL_CLOUD_SERVICE_CONNECTED,
                                                  BREADCRUMB_CLOUD_SERVICE_CONNECTED, ANALYTIC_FUNNEL_STEP_NINE};
inline constexpr FunnelStep CloudSystemConnected{ANALYTIC_LOAD_FUNNEL_CLOUD_SYSTEM_CONNECTED,
                                                 BREADCRUMB_CLOUD_SYSTEM_CONNECTED, ANALYTIC_FUNNEL_STEP_TEN};
inline constexpr FunnelStep PvpConnected{ANALYTIC_LOAD_FUNNEL_PVP_CONNECTED, BREADCRUMB_PVP_CONNECTED,
                                         ANALYTIC_FUNNEL_STEP_ELEVEN};
inline constexpr FunnelStep ServerTimeSynced{ANALYTIC_LOAD_FUNNEL_SERVER_TIME_SYNCED, BREADCRUMB_SERVER_TIME_SYNCED,
                                             ANALYTIC_FUNNEL_STEP_ELEVEN};
inline constexpr FunnelStep FleetConnected{ANALYTIC_LOAD_FUNNEL_FLEET_CONNECTED, BREADCRUMB_FLEET_CONNECTED,
                                           ANALYTIC_FUNNEL_STEP_TWELVE};
inline constexpr FunnelStep LevelId{ANALYTIC_LOAD_FUNNEL_LEVELID, BREADCRUMB_LEVELID, ANALYTIC_FUNNEL_STEP_THIRTEEN};
inline constexpr FunnelStep SystemsInitialized{ANALYTIC_LOAD_FUNNEL_SYSTEMS_INITIALIZED, BREADCRUMB_SYSTEMS_INITIALIZED,
                                               ANALYTIC_FUNNEL_STEP_THIRTEEN};
inline constexpr FunnelStep Finish{ANALYTIC_LOAD_FUNNEL_FINISH, BREADCRUMB_FINISH, ANALYTIC_FUNNEL_STEP_FOURTEEN};

inline constexpr FunnelStep ReloadStart{ANALYTIC_RELOAD_FUNNEL_START, BREADCRUMB_RELOAD_START,
                                        ANALYTIC_FUNNEL_STEP_ONE};
inline constexpr FunnelStep ReloadUnload{ANALYTIC_RELOAD_FUNNEL_UNLOAD, BREADCRUMB_RELOAD_UNLOAD,
                                         ANALYTIC_FUNNEL_STEP_TWO};
inline constexpr FunnelStep ReloadServices{ANALYTIC_RELOAD_FUNNEL_SERVICES, BREADCRUMB_RELOAD_SERVICES,
                                           ANALYTIC_FUNNEL_STEP_THREE};
inline constexpr FunnelStep ReloadAssets{ANALYTIC_RELOAD_FUNNEL_ASSETS, BREADCRUMB_RELOAD_ASSETS,
                                         ANALYTIC_FUNNEL_STEP_FOUR};
inline constexpr FunnelStep ReloadDataVersion{ANALYTIC_RELOAD_FUNNEL_DATA_VERSION, BREADCRUMB_RELOAD_DATA_VERSION,
                                              ANALYTIC_FUNNEL_STEP_FIVE};
inline constexpr FunnelStep ReloadAccountToken{ANALYTIC_RELOAD_FUNNEL_ACCOUNT_TOKEN, BREADCRUMB_RELOAD_ACCOUNT_TOKEN,
                                               ANALYTIC_FUNNEL_STEP_SIX};
inline constexpr FunnelStep ReloadStore{ANALYTIC_RELOAD_FUNNEL_STORE, BREADCRUMB_RELOAD_STORE,
                                        ANALYTIC_FUNNEL_STEP_SEVEN};

}  // namespace FunnelSteps

}  // namespace brinehold
