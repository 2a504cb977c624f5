/*
 * Loads batches of small services and checks the order in which they start, how failures spread,
 * and when waiting callbacks run. A service adds its letter to a shared journal when it starts, so
 * the journal's text shows which ones started and in what order. Failures are seen through the
 * return value, the error code, the service's status or the reports.
 */
#include "framework/services/ServiceLocator.h"

#include "framework/errors/OrvoCoreErrors.h"
#include "framework/errors/OrvoException.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

struct Journal {
    std::string started;
};

/// A service that notes its letter when it starts.
template <char Letter>
struct Lettered : AbstractService, IService {
    explicit Lettered(Ref<ISubContextDef> contextDef = {}) : AbstractService(std::string(1, Letter), contextDef) {}

    void Awake() override {}
    void Start() override {
        // The hook runs before the letter is noted. A hook that throws leaves no letter, and
        // services loaded from inside it come first in the journal.
        Invoke(onStart);
        Slot<Journal>().started += Letter;
    }
    void Destroy() override {}

    Action<> onStart;
};

using A = Lettered<'A'>;
using B = Lettered<'B'>;
using C = Lettered<'C'>;

// Adds a dependency to a service. The Service base is complete before needed is built, so handing
// over this is possible.
template <class Service, class Needed>
struct Needing : Service {
    ServiceDependency<Needed> needed{this};
};

class ServiceLocatorTest : public ApplicationTest {
protected:
    // The key may differ from the class, which lets a variant with a dependency be registered
    // under the plain type.
    template <class Key, class Service = Key>
    static ServiceEntry Entry() {
        return ServiceEntry::Of<Key>(MakeRef<Service>());
    }

    // Gives 0 when no OrvoException is thrown; other exceptions pass through.
    int ErrorOfLoading(const ServiceBatch& batch) {
        try {
            ServiceLocator::Instance().LoadServices(batch);
        } catch (const OrvoException& error) {
            return error.ErrorCode();
        }
        return 0;
    }

    ServiceLocator& locator = ServiceLocator::Instance();
};

TEST_F(ServiceLocatorTest, BootsADependencyBeforeItsDependant) {
    // B is listed before the C it needs, so the locator has to bring C forward: A, C, B.
    const auto b = MakeRef<Needing<B, C>>();

    EXPECT_TRUE(locator.LoadServices({Entry<A>(), ServiceEntry::Of<B>(b), Entry<C>()}));
    EXPECT_EQ(Slot<Journal>().started, "ACB");
    EXPECT_EQ(b->needed.Get(), locator.GetService<C>());

    locator.Destroy();
    EXPECT_EQ(b->Status, ServiceStatus::Destroyed);
    EXPECT_FALSE(locator.HasService<B>() || locator.IsBooted());
}

TEST_F(ServiceLocatorTest, AFailedBootFailsTheBatchButNotItsOtherServices) {
    Logger::Global()->SetLevel(LogLevel::Info);
    const auto a = MakeRef<A>();
    a->onStart = [] { throw Error("aground"); };
    bool calledBack = false;
    // Asked for before B is loaded, so the callback waits. It must still run although the batch as
    // a whole fails.
    locator.GetServiceAsync<B>(this, [&](Ref<B>) { calledBack = true; });

    EXPECT_FALSE(locator.LoadServices({ServiceEntry::Of<A>(a), Entry<B>()}));
    EXPECT_TRUE(reports.Logged("Loading services failed!"));
    EXPECT_EQ(a->Status, ServiceStatus::Starting);
    EXPECT_FALSE(locator.HasService<A>());
    EXPECT_TRUE(calledBack);

    // C needs A, which failed in the earlier batch. A is started again, fails again and brings the
    // count of its reports to two.
    EXPECT_EQ(ErrorOfLoading({Entry<C, Needing<C, A>>()}), OrvoCoreErrors::ServiceNotInitializedOrNotFound);
    EXPECT_EQ(reports.Take("aground"), 2) << "a dependant gives the failed service another try";
}

TEST_F(ServiceLocatorTest, AnInvalidConfigurationKeepsAServiceAsleep) {
    struct Invalid : ISubContextDef {
        void Init() override {}
        bool Validate(std::string& reason) override {
            // The braces must reach the report unchanged, not be taken for a placeholder.
            reason = "no {token}";
            return false;
        }
    };

    EXPECT_FALSE(locator.LoadServices({ServiceEntry::Of<A>(MakeRef<A>(MakeRef<Invalid>()))}));
    EXPECT_EQ(reports.Take("[60400006] Service SDK sub context cannot be validated. Details: no {token} [source:A]"),
              1);
}

TEST_F(ServiceLocatorTest, WrongDeclarationsThrow) {
    const std::pair<ServiceBatch, int> cases[] = {
        {{Entry<A, Needing<A, B>>(), Entry<B, Needing<B, A>>()}, OrvoCoreErrors::ServiceCircularDependencyError},
        {{Entry<A, Needing<A, B>>()}, OrvoCoreErrors::ServiceDependencyNotInitializedOrNotFound},
        {{ServiceEntry::Of<A>(nullptr)}, OrvoCoreErrors::ServiceDeclarationError},
    };
    for (const auto& [batch, code] : cases) {
        // Each case needs a fresh locator. The instance is asked for again after this, not taken
        // from the fixture's reference, which dates from before the restart.
        Restart();
        EXPECT_EQ(ErrorOfLoading(batch), code);
    }
    // The duplicate key is refused before either C starts, so the journal stays empty.
    EXPECT_THROW(ServiceLocator::Instance().LoadServices({Entry<C>(), Entry<C>()}), ArgumentError);
    EXPECT_EQ(Slot<Journal>().started, "");
}

TEST_F(ServiceLocatorTest, DeferredLookupsRunOnceAtTheEndOfTheBatchThatStartsTheService) {
    // The first callback throws, which must cost one report and not keep the second from running.
    locator.GetServiceAsync<B>(this, [](Ref<B>) { throw Error("first callback"); });
    locator.GetServiceAsync<B>(this, [](Ref<B>) { Slot<Journal>().started += '!'; });
    const auto a = MakeRef<A>();
    a->onStart = [&] { locator.LoadServices({Entry<B>()}); };

    locator.LoadServices({ServiceEntry::Of<A>(a), Entry<C>()});

    // A's hook loads B in a batch of its own, and that batch ends, with its callback, while A is
    // still starting. Then A notes its letter, and C follows.
    EXPECT_EQ(Slot<Journal>().started, "B!AC");
    EXPECT_EQ(reports.Take("first callback"), 1);
}

}  // namespace
}  // namespace brinehold
