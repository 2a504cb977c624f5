/*
 * Defines the milestones of the cold start and of the reload as compile-time constants. Two macros
 * build each row by pasting a key and a number word onto the prefixes of the analytics constants,
 * and they are undefined again at the end. A start-up task picks its row and either calls Send or
 * hands the row to its base class to finish with.
 */
#pragma once

#include "app/base/constants/AnalyticNames.h"

namespace brinehold {

/// A milestone of the start-up as the load funnel reports it. Steps that may come in any order share a number.
struct FunnelStep {
    void Send() const;

    // The macros fill these three fields by position, so their order has to match the order in the
    // macro bodies.
    const char* name;
    const char* breadcrumb;
    int number;
};

// A step's name and breadcrumb are the two constants of its key, so that a row cannot pair the name of one step with
// the breadcrumb of another.
#define BRINEHOLD_LOAD_STEP(step, key, number)                                                                       \
    inline constexpr FunnelStep step {                                                                               \
        Constants::ANALYTIC_LOAD_FUNNEL_##key, Constants::BREADCRUMB_##key, Constants::ANALYTIC_FUNNEL_STEP_##number \
    }
// The same key can serve both macros. START gives BREADCRUMB_START for a load, but
// BREADCRUMB_RELOAD_START here.
#define BRINEHOLD_RELOAD_STEP(step, key, number)                                     \
    inline constexpr FunnelStep step {                                               \
        Constants::ANALYTIC_RELOAD_FUNNEL_##key, Constants::BREADCRUMB_RELOAD_##key, \
            Constants::ANALYTIC_FUNNEL_STEP_##number                                 \
    }

namespace FunnelSteps {

// ZERO is no macro or variable but a suffix: it becomes ANALYTIC_FUNNEL_STEP_ZERO, and a word
// without such a constant does not compile.
BRINEHOLD_LOAD_STEP(Start, START, ZERO);
BRINEHOLD_LOAD_STEP(InitialLoad, INIT_LOAD, ONE);
BRINEHOLD_LOAD_STEP(ClientSettings, CLIENT_SETTINGS, ONE);
BRINEHOLD_LOAD_STEP(AssetsLoadComplete, DLASYNC_LOAD_COMPLETE, ONE);
BRINEHOLD_LOAD_STEP(LoadSpriteAtlases, LOAD_SPRITE_ATLASES, ONE);
BRINEHOLD_LOAD_STEP(LoadingScreenInfo, LOADING_SCREEN_INFO, TWO);
BRINEHOLD_LOAD_STEP(ErrorReporting, ERROR_REPORTING, TWO);
BRINEHOLD_LOAD_STEP(EssentialServices, ESSENTIAL_SERVICES, TWO);
BRINEHOLD_LOAD_STEP(VersionCheck, VERSION_CHECK, THREE);
BRINEHOLD_LOAD_STEP(NetworkServices, NETWORK_SERVICES, FOUR);
BRINEHOLD_LOAD_STEP(EngineInitServices, ENGINE_INIT_SERVICES, FOUR);
BRINEHOLD_LOAD_STEP(FirebaseInitialized, FIREBASE_INITIALIZED, FOUR);
BRINEHOLD_LOAD_STEP(BugsnagInitialized, BUGSNAG_INITIALIZED, FOUR);
BRINEHOLD_LOAD_STEP(DataLoader, DATA_LOADER, FIVE);
// The account task and the game systems task both wait for the tables and not for each other, so
// either may report first.
BRINEHOLD_LOAD_STEP(OrvoAccountAuthenticated, ORVOACCOUNT_AUTHENTICATED, SIX);
BRINEHOLD_LOAD_STEP(GameBackendInitialised, GAME_BACKEND_INITIALISED, SIX);
BRINEHOLD_LOAD_STEP(AssetsLoaded, ASSETS_LOADED, SIX);
BRINEHOLD_LOAD_STEP(MigratorsFinished, MIGRATORS_FINISHED, SEVEN);
BRINEHOLD_LOAD_STEP(GameSystemsInitialized, GAME_SYSTEMS_INITIALIZED, EIGHT);
BRINEHOLD_LOAD_STEP(CloudServiceConnected, CLOUD_SERVICE_CONNECTED, NINE);
BRINEHOLD_LOAD_STEP(CloudSystemConnected, CLOUD_SYSTEM_CONNECTED, TEN);
BRINEHOLD_LOAD_STEP(PvpConnected, PVP_CONNECTED, ELEVEN);
BRINEHOLD_LOAD_STEP(ServerTimeSynced, SERVER_TIME_SYNCED, ELEVEN);
BRINEHOLD_LOAD_STEP(FleetConnected, FLEET_CONNECTED, TWELVE);
// CompleteStartGameTask sends this before it loads the level and SystemsInitialized after it.
BRINEHOLD_LOAD_STEP(LevelId, LEVELID, THIRTEEN);
BRINEHOLD_LOAD_STEP(SystemsInitialized, SYSTEMS_INITIALIZED, THIRTEEN);
BRINEHOLD_LOAD_STEP(Finish, FINISH, FOURTEEN);

// Reload numbers begin at ONE; there is no step zero here.
BRINEHOLD_RELOAD_STEP(ReloadStart, START, ONE);
BRINEHOLD_RELOAD_STEP(ReloadUnload, UNLOAD, TWO);
BRINEHOLD_RELOAD_STEP(ReloadServices, SERVICES, THREE);
BRINEHOLD_RELOAD_STEP(ReloadAssets, ASSETS, FOUR);
BRINEHOLD_RELOAD_STEP(ReloadDataVersion, DATA_VERSION, FIVE);
BRINEHOLD_RELOAD_STEP(ReloadAccountToken, ACCOUNT_TOKEN, SIX);
BRINEHOLD_RELOAD_STEP(ReloadStore, STORE, SEVEN);

}  // namespace FunnelSteps

#undef BRINEHOLD_LOAD_STEP
#undef BRINEHOLD_RELOAD_STEP

}  // namespace brinehold
