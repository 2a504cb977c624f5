#pragma once

#include <vector>

#include "platform/core/Action.h"
#include "platform/core/Ref.h"

namespace brinehold {

template <class T>
class Task;
class IABTestService;
class IAnalyticsService;
class IComplianceService;
class IFacebookService;
class IHXIDService;
class IMSTLAttributionService;
class IOrvoAccountService;
class IPersistencyService;
class IQuaylithService;
class IStoreService;
class IUserService;
struct ServiceEntry;

/// The game's way to the service framework: the start-up tasks start it and add services through here, and all other
/// code fetches its services here. An accessor throws `OrvoException` while its service is not registered.
class GameServices {
public:
    /// Calls back once, when the framework is up and the A/B test flow has ended. Call it once in each run.
    static void Initialize(Action<> callback);
    static void DefineEssentialServices();
    static void DefineStoreNetworkAndSocialServices();
    /// Leaves out the interfaces that are registered already.
    static void DefineAdditionalServices(std::vector<ServiceEntry> additionalServices);

    static Ref<IPersistencyService> DB();
    static Ref<IUserService> User();
    static Ref<IAnalyticsService> Analytics();
    static Ref<IComplianceService> ComplianceService();
    static Ref<IMSTLAttributionService> MSTLAttributionService();
    static Ref<IABTestService> AbTestService();
    static Ref<IHXIDService> HXIDService();
    static Ref<IStoreService> StoreService();
    static Ref<IFacebookService> FacebookService();
    static Ref<IOrvoAccountService> OrvoAccountService();
    static Ref<IQuaylithService> QuaylithService();

    /// Erases everything that the game keeps about the player. The device is clean when this returns; the task then
    /// tells whether the cloud save is gone too, and says no when the server takes too long.
    static Task<bool> OnDeleteDataFromDevice();
};

}  // namespace brinehold
