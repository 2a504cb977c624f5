/*
 * Runs the store service, the shop adapter and the purchase journal against the in-process shop
 * returned by `Desk()`. A purchase passes the connection, readiness and product checks, then the
 * sanctions check, then the shop; the handlers registered by the fixture write what comes back
 * into `outcomes`. The shop is one instance for the whole process, so the fixtures reset it before
 * and after each test. Handlers have to be registered before the store is opened, because opening
 * it can deliver purchases left over from an earlier run.
 */
#include "store/service/StoreService.h"

#include <limits>

#include <gmock/gmock.h>

#include "framework/context/ContextBuilder.h"
#include "framework/context/CoreConsts.h"
#include "framework/persistence/PersistencyService.h"
#include "framework/persistence/PreferencesAdapter.h"
#include "framework/services/ServiceLocator.h"
#include "platform/async/Time.h"
#include "platform/device/Files.h"
#include "platform/vendors/PurchasingStore.h"
#include "store/journal/PurchaseHandlerService.h"
#include "store/sanctions/IOFACIntegrationService.h"
#include "store/service/EngineStoreAdapter.h"
#include "support/NotedAnalytics.h"
#include "support/platform/ApplicationTest.h"
#include "support/platform/Frames.h"

namespace brinehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A sanctions check whose answers the test gives, at once or later.
class FakeSanctions : public AbstractService, public IOFACIntegrationService {
public:
    FakeSanctions() : AbstractService("FakeSanctions") {}

    void Awake() override {}
    void Start() override {}
    void Destroy() override {}
    void CheckIp(const std::string&, Action<bool> callback) override { Invoke(callback, true); }
    void CheckStatusForClient(Action<bool> callback) override {
        if (immediate) {
            callback(*immediate);
        } else {
            waiting.push_back(std::move(callback));
        }
    }
    // Answers the check that has waited longest; one must be waiting. The callback is copied and
    // taken off the list before it runs, so a purchase started from within it can add its own
    // check without disturbing the list.
    void Answer(bool allowed) {
        const Action<bool> callback = waiting.front();
        waiting.erase(waiting.begin());
        callback(allowed);
    }

    // With a value, checks are answered at once with it; when empty, they are held in `waiting`
    // until `Answer` is called.
    std::optional<bool> immediate = true;
    std::vector<Action<bool>> waiting;
};

struct Offline : IApplicationHelper {
    NetworkReachability InternetReachability() const override { return NetworkReachability::NotReachable; }
};

purchasing::Store& Desk() {
    return purchasing::Store::Instance();
}

class StoreServiceTest : public ApplicationTest {
protected:
    StoreServiceTest() {
        Desk().Reset();
        // The shop keeps its open purchases in this file, which is what lets a test imitate a
        // restart by resetting the shop and naming the same file again.
        Desk().SetJournalFile(dataFolder.Path() / "desk_store.json");
        Desk().List("g.gems", {{"$4.99", "Gems", "A chest of gems", "USD", 4.99}});
        Desk().List("pack", {{"$0.13", "Pack", "", "USD", 0.125}});
        analytics = NotedAnalytics::Install();
        ServiceLocator::Instance().LoadServices(
            {ServiceEntry::Of<IOFACIntegrationService>(sanctions), ServiceEntry::Of<IStoreService>(service)});
        Listen();
    }
    ~StoreServiceTest() override { Desk().Reset(); }

    // Called again after the service is destroyed and awakened, since the handlers have to be
    // registered anew then.
    void Listen() {
        service->AddPurchaseCompleteHandler([this](const StoreProduct& product) {
            outcomes.push_back("bought " + product.StoreProductDefinition.ProductId);
            // Read inside the handler, as the purchase is confirmed only after the handler has
            // returned.
            openWhileGranting = static_cast<int>(Desk().OpenPurchases().size());
            // Throws after the outcome is noted, so the grant shows as begun but never finished.
            if (crashWhileGranting) {
                throw std::runtime_error("stopped");
            }
        });
        service->AddPurchaseFailedHandler([this](const std::string& productId, StorePurchaseFailureReason reason) {
            outcomes.push_back("failed " + productId + " " + std::to_string(static_cast<int>(reason)));
        });
        service->AddPurchaseDeferredHandler([this](const StoreProduct& product) {
            outcomes.push_back("deferred " + product.StoreProductDefinition.ProductId);
        });
    }

    void Open() {
        // The shop lists `gems` under its Google id `g.gems`, and `pack` under its plain id. It
        // does not list `hidden`, which is therefore known to the service but cannot be bought.
        service->Initialize({{"gems", StoreProductType::Consumable, "a.gems", "g.gems"},
                             {"pack", StoreProductType::NonConsumable},
                             {"hidden", StoreProductType::Consumable}});
    }

    std::vector<std::string> OfacTypes() const {
        std::vector<std::string> types;
        // `at` throws for a missing key, so a test in which nothing was reported needs this check
        // to get an empty list.
        if (analytics->events.contains("ofac_iap_status")) {
            for (const AnalyticsParameters& event : analytics->events.at("ofac_iap_status")) {
                types.push_back(event.at("type").value_or(""));
            }
        }
        return types;
    }

    // Hands over the outcomes and empties the list, so each expectation sees just what happened
    // since the last one.
    std::vector<std::string> Take() { return std::exchange(outcomes, {}); }

    Ref<FakeSanctions> sanctions = MakeRef<FakeSanctions>();
    Ref<StoreService> service = MakeRef<StoreService>();
    Ref<NotedAnalytics> analytics;
    std::vector<std::string> outcomes;
    int openWhileGranting = -1;
    bool crashWhileGranting = false;
};

TEST_F(StoreServiceTest, PaysAfterTheCheckAndConfirmsOnlyOnceTheGameHasGranted) {
    Open();
    ASSERT_TRUE(service->Initialized());
    service->Purchase("gems");
    EXPECT_THAT(Take(), ElementsAre("bought gems"));
    EXPECT_EQ(openWhileGranting, 1) << "the shop must still hold the purchase while the game grants it";
    EXPECT_THAT(Desk().OpenPurchases(), IsEmpty());
    EXPECT_THAT(OfacTypes(), ElementsAre("iap_ok"));
    EXPECT_THAT(service->PendingPurchases(), IsEmpty());

    ASSERT_EQ(analytics->revenues.size(), 1U);
    const auto& [amount, parameters] = analytics->revenues[0];
    // Revenue is counted in hundredths: 4.99 becomes 499.
    EXPECT_EQ(amount, 499);
    std::vector<std::string> keys;
    for (const auto& [key, value] : parameters) {
        keys.push_back(key);
    }
    // Compared in the order of iteration, so moving a parameter fails here just as dropping one
    // does.
    EXPECT_THAT(keys, ElementsAre("receipt", "signature", "productId", "productStoreId", "productType",
                                  "localizedPriceString", "localizedTitle", "localizedDescription", "isoCurrencyCode",
                                  "localizedPrice", "transactionID"));
    EXPECT_EQ(parameters.at("productStoreId"), "g.gems");
    EXPECT_EQ(parameters.at("localizedPrice"), "4.99");
    EXPECT_EQ(parameters.at("transactionID"), "DESK.1");
    EXPECT_EQ(parameters.at("receipt"), "token-DESK.1");
}

TEST_F(StoreServiceTest, RoundsRevenueToTheEvenNeighbour) {
    // Halves are counted on the decimal price: in binary 1.015 times 100 falls below the half and 0.545 above it.
    for (const auto& [price, amount] : std::vector<std::pair<double, int>>{{4.99, 499},
                                                                           {0.125, 12},
                                                                           {0.135, 14},
                                                                           {0, 0},
                                                                           {19.99, 1999},
                                                                           {1.015, 102},
                                                                           {0.545, 54},
                                                                           {1.225, 122},
                                                                           {2.175, 218},
                                                                           {1.0151, 102},
                                                                           {0.004, 0},
                                                                           {0.005, 0},
                                                                           {0.0051, 1},
                                                                           {1e-9, 0},
                                                                           {-1.015, -102},
                                                                           {1234567.895, 123456790},
                                                                           {1e30, std::numeric_limits<int>::max()}}) {
        EXPECT_EQ(StoreService::RevenueAmount(price), amount) << price;
    }
}

TEST_F(StoreServiceTest, RefusesWhatCannotBeBoughtWithItsReason) {
    // The store is not open yet either, but the connection is checked first, so the reason is 0
    // and not the 9 that follows once the connection is back.
    service->SetApplicationHelper(MakeRef<Offline>());
    service->Purchase("gems");
    EXPECT_THAT(Take(), ElementsAre("failed gems 0"));
    EXPECT_TRUE(reports.Logged("internet connectivity is unavailable"));

    service->SetApplicationHelper(MakeRef<ApplicationHelper>());
    service->Purchase("gems");
    EXPECT_THAT(Take(), ElementsAre("failed gems 9"));
    EXPECT_TRUE(reports.Logged("store adapter is not ready"));

    Open();
    service->Purchase("hidden");
    EXPECT_THAT(Take(), ElementsAre("failed hidden 3"));
    EXPECT_TRUE(reports.Logged("product hidden is not available to purchase"));

    // A refusal by the sanctions check ends the purchase with reason 11 before the shop has
    // confirmed anything.
    sanctions->immediate = false;
    service->Purchase("gems");
    EXPECT_THAT(Take(), ElementsAre("failed gems 11"));
    EXPECT_THAT(OfacTypes(), ElementsAre("iap_banned"));
    EXPECT_EQ(Desk().ConfirmedCount(), 0);

    // The payment sheet is canceled after a passed check. The failure must also remove the
    // purchase from the pending ones.
    Desk().SetNextAnswer(purchasing::SheetAnswer::Cancel);
    sanctions->immediate = true;
    service->Purchase("gems");
    EXPECT_THAT(Take(), ElementsAre("failed gems 5"));
    EXPECT_THAT(service->PendingPurchases(), IsEmpty());
}

TEST_F(StoreServiceTest, BeforeOpeningWithoutListenersDoesNothing) {
    // With no one to tell, the purchase ends before the readiness check, which would otherwise
    // have logged its message.
    service->ClearListeners();
    service->Purchase("gems");
    EXPECT_FALSE(reports.Logged("store adapter is not ready"));
}

TEST_F(StoreServiceTest, GivesLateAnswersToTheOldestWaitingPurchaseAndTimesOut) {
    Open();
    // Holds the answers back, so both purchases wait at the sanctions check. The single answer
    // below goes to `gems`, which asked first, and leaves `pack` pending.
    sanctions->immediate.reset();
    service->Purchase("gems");
    service->Purchase("pack");
    sanctions->Answer(true);
    EXPECT_THAT(Take(), ElementsAre("bought gems"));
    ASSERT_EQ(service->PendingPurchases().size(), 1U);
    EXPECT_EQ(service->PendingPurchases().front().ProductId(), "pack");

    // The limit lies between 29 and 31 seconds: nothing has happened after the first stretch, and
    // two more seconds bring reason 10.
    StepFrames(29 * FramesPerSecond);
    EXPECT_THAT(Take(), IsEmpty());
    StepFrames(2 * FramesPerSecond);
    EXPECT_THAT(Take(), ElementsAre("failed pack 10"));
    EXPECT_THAT(OfacTypes(), ElementsAre("iap_ok", "did_timeout"));

    // The answers of the two checks that ran out come too late for anyone.
    sanctions->Answer(true);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(StoreServiceTest, TheCheckWaitsWhileTheGameStandsStill) {
    Open();
    sanctions->immediate.reset();
    service->Purchase("gems");
    // The limit is measured in game time. At scale 0 the 40 seconds of frames, more than enough to
    // run out otherwise, add nothing to it, and the late answer still completes the purchase.
    Time::SetTimeScale(0);
    StepFrames(40 * FramesPerSecond);
    EXPECT_THAT(Take(), IsEmpty());
    Time::SetTimeScale(1);
    sanctions->Answer(true);
    EXPECT_THAT(Take(), ElementsAre("bought gems"));
}

TEST_F(StoreServiceTest, AStopBeforeTheGrantDeliversThePurchaseOnceAtTheNextStart) {
    Open();
    crashWhileGranting = true;
    service->Purchase("gems");
    // The exception from the handler is caught and reported once instead of reaching this test,
    // and the purchase stays open because it was never confirmed.
    EXPECT_EQ(reports.Take("stopped"), 1);
    EXPECT_EQ(Desk().OpenPurchases().size(), 1U);

    // A new process: the shop reads its open purchases back, the game registers anew.
    crashWhileGranting = false;
    // The order matters: the reset drops what the shop holds in memory, naming the file brings the
    // open purchase back, and the handlers must be in place before `Open` delivers it.
    service->Destroy();
    Desk().Reset();
    Desk().SetJournalFile(dataFolder.Path() / "desk_store.json");
    Desk().List("g.gems", {{"$4.99", "Gems", "", "USD", 4.99}});
    service->Awake();
    service->Start();
    Listen();
    // Drops the `bought gems` noted just before the throw, which would otherwise pass for the new
    // delivery.
    Take();
    Open();
    EXPECT_THAT(Take(), ElementsAre("bought gems"));
    EXPECT_THAT(Desk().OpenPurchases(), IsEmpty());

    // A second restart, this time of the service alone: the confirmed purchase must not be
    // delivered again.
    service->Destroy();
    service->Awake();
    service->Start();
    Listen();
    Open();
    EXPECT_THAT(Take(), IsEmpty());
    service->Purchase("gems");
    EXPECT_THAT(Take(), ElementsAre("bought gems")) << "handlers added again after a reload run once";
    // The new purchase is number 2, so the shop's count carried on across its reset.
    EXPECT_EQ(analytics->revenues.back().second.at("transactionID"), "DESK.2");
}

TEST_F(StoreServiceTest, ADeferredPaymentIsReportedAndLaterDelivered) {
    Open();
    Desk().SetNextAnswer(purchasing::SheetAnswer::Defer);
    service->Purchase("gems");
    EXPECT_THAT(Take(), ElementsAre("deferred gems"));
    // The settled payment arrives through the ordinary completion handler, without another call to
    // `Purchase`.
    Desk().SettleDeferred(true);
    EXPECT_THAT(Take(), ElementsAre("bought gems"));
}

TEST_F(StoreServiceTest, ADamagedShopJournalIsSetAsideAndNothingIsDelivered) {
    service->Destroy();
    Desk().Reset();
    // Cut off in the middle of an object, so it cannot be parsed. The shop must start with no open
    // purchases and keep the unreadable file under another name.
    Files::Write(dataFolder.Path() / "desk_store.json", "[{\"id\": 3");
    Desk().SetJournalFile(dataFolder.Path() / "desk_store.json");
    EXPECT_THAT(Desk().OpenPurchases(), IsEmpty());
    EXPECT_TRUE(Files::Exists(dataFolder.Path() / "desk_store.json.damaged"));
}

// Uses the adapter directly, without the service and its sanctions check, so these tests see what
// the adapter itself passes on. Its handlers are registered once and the shop lists a single
// product.
class StoreAdapterTest : public ApplicationTest {
protected:
    StoreAdapterTest() {
        Desk().Reset();
        Desk().List("g", {{"$1.99", "Gold", "", "USD", 1.99}});
        adapter.AddPurchaseCompleteHandler([this](const StoreProduct& product) { bought.push_back(product); });
        adapter.AddPurchaseFailedHandler([this](const std::string&, StorePurchaseFailureReason reason) {
            failures.push_back(static_cast<int>(reason));
        });
        adapter.AddInitializedHandler([this] { ++initialized; });
        adapter.AddRestoreProcessInitializedHandler([this](bool result) { restores.push_back(result); });
    }
    ~StoreAdapterTest() override { Desk().Reset(); }

    EngineStoreAdapter adapter;
    std::vector<StoreProduct> bought;
    std::vector<int> failures;
    std::vector<bool> restores;
    int initialized = 0;
};

TEST_F(StoreAdapterTest, ReadsProductsAndReceiptsBackFromTheShop) {
    adapter.Purchase("gold");
    EXPECT_THAT(failures, ElementsAre(9));
    EXPECT_TRUE(reports.Logged("Unable to purchase, adapter has not been initialized"));

    adapter.Initialize({{"gold", StoreProductType::Consumable, "a", "g"}});
    // A second call must not announce the store again, hence the count of one.
    adapter.Initialize({{"gold", StoreProductType::Consumable, "a", "g"}});
    EXPECT_EQ(initialized, 1);
    // Looked up by the shop's id `g`, the product comes back under the game's id `gold`. Both
    // store id fields then hold `g`, the id the shop knows, even though `a` was given for Apple.
    const StoreProduct listed = adapter.GetProduct("g");
    EXPECT_EQ(listed.StoreProductDefinition.ProductId, "gold");
    EXPECT_EQ(listed.StoreProductDefinition.AppleProductId, "g");
    EXPECT_EQ(listed.StoreProductDefinition.GoogleProductId, "g");
    EXPECT_TRUE(listed.AvailableToPurchase);
    EXPECT_EQ(listed.TransactionId, "");
    // A product that was not bought has no receipt, and gives an empty dictionary rather than
    // empty values.
    EXPECT_THAT(adapter.GetReceiptDictionary(listed), IsEmpty());

    adapter.Purchase("gold");
    ASSERT_EQ(bought.size(), 1U);
    EXPECT_EQ(bought[0].TransactionId, "DESK.1");
    EXPECT_THAT(adapter.GetReceiptDictionary(bought[0]),
                ElementsAre(std::pair<const std::string, std::string>("receipt", "token-DESK.1"),
                            std::pair<const std::string, std::string>("signature", "desk:DESK.1")));

    // Restoring still calls its handler here, with false.
    adapter.RestorePurchases();
    EXPECT_THAT(restores, ElementsAre(false));
    // An unknown id gives a placeholder carrying the id asked for, plus a log message, so callers
    // cannot take a returned product as proof that it exists.
    EXPECT_EQ(adapter.GetProductWithId("nothing").StoreProductDefinition.GoogleProductId, "nothing");
    EXPECT_TRUE(reports.Logged("returning empty product object"));
    EXPECT_EQ(adapter.GetSubscriptionInfo("gold").IsSubscribed, SubscriptionInfoState::Unsupported);
}

TEST_F(StoreAdapterTest, MapsTheShopsFailuresAndLogsAllButCancelling) {
    using Reason = purchasing::PurchaseFailureReason;
    purchasing::Product product;
    product.definition.id = "gold";
    for (const Reason reason :
         {Reason::PurchasingUnavailable, Reason::ExistingPurchasePending, Reason::ProductUnavailable,
          Reason::SignatureInvalid, Reason::UserCancelled, Reason::PaymentDeclined, Reason::DuplicateTransaction,
          Reason::Unknown, Reason::Other}) {
        // Called without `Initialize`, since the mapping depends on the reason alone. The first
        // eight reasons become 1 to 8 in this order, and `Other` shares 8 with `Unknown`.
        // Canceling still reaches the handler as 5, though it is not logged.
        adapter.OnPurchaseFailed(product, reason);
    }
    EXPECT_THAT(failures, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 8));
    EXPECT_TRUE(reports.Logged("Purchase for product gold has failed, reason: DuplicateTransaction"));
    EXPECT_FALSE(reports.Logged("reason: UserCancelled"));
}

TEST_F(StoreAdapterTest, ReceiptsThatAreNotJsonGiveNoObject) {
    EXPECT_FALSE(adapter.ParseReceiptObject("not json"));
    const std::optional<ReceiptObject> noPayload =
        adapter.ParseReceiptObject(R"({"store": "GooglePlay", "payload": "x"})");
    ASSERT_TRUE(noPayload);
    EXPECT_EQ(noPayload->Store, "GooglePlay");
    StoreProduct product;
    // With a receipt but no payload, both keys are present and empty; `at` would throw if either
    // were left out.
    product.Receipt = R"({"Store": "GooglePlay"})";
    const ReceiptDictionary dictionary = adapter.GetReceiptDictionary(product);
    EXPECT_EQ(dictionary.at("receipt"), "");
    EXPECT_EQ(dictionary.at("signature"), "");
}

/// A second journal on the same persistence, as the next run of the game would make it.
class INextJournal : public virtual IService {};
// Loaded under an interface of its own, so it can join the locator while the first journal is
// still registered there.
struct NextJournal : PurchaseHandlerService, INextJournal {};

/// The journal, on the store of the fixture above and the device's own persistence.
class PurchaseJournalTest : public StoreServiceTest {
protected:
    // The app id goes into the context before persistence is loaded, and persistence is loaded
    // before the journal, which reads its stored entries from it.
    PurchaseJournalTest() {
        ContextBuilder::Create()
            .BeginContext(CoreConsts::Context::Name)
            .PutData(CoreConsts::Context::KeyAppId, std::string("app"));
        ServiceLocator::Instance().LoadServices({ServiceEntry::Of<IPersistencyService>(persistence)});
        StartJournal();
    }

    void StartJournal() {
        journal = MakeRef<PurchaseHandlerService>();
        ServiceLocator::Instance().LoadServices({ServiceEntry::Of<IPurchaseHandlerService>(journal)});
    }

    /// Reads the stored journal afresh.
    void StartNextJournal() {
        const auto next = MakeRef<NextJournal>();
        ServiceLocator::Instance().LoadServices({ServiceEntry::Of<INextJournal>(next)});
        // From here `Entries` and the tests look at the new journal, which knows only what was
        // stored.
        journal = next;
    }

    std::vector<std::string> Entries() const {
        std::vector<std::string> ids;
        // A journal without a list and one with an empty list both read as no entries here; tests
        // that care about the difference ask the journal itself.
        for (const PurchaseInfo& entry : journal->GetPurchaseItemList().value_or(std::vector<PurchaseInfo>{})) {
            ids.push_back(entry.ProductId + " " + entry.LocalizedPriceString);
        }
        return ids;
    }

    Ref<PersistencyService> persistence =
        MakeRef<PersistencyService>(std::vector<Ref<IDataStoreAdapter>>{MakeRef<PreferencesAdapter>()});
    Ref<PurchaseHandlerService> journal;
};

TEST_F(PurchaseJournalTest, KeepsEachCompletionUntilItIsCommittedOldestFirst) {
    Open();
    service->Purchase("gems");
    service->Purchase("gems");
    service->Purchase("pack");
    EXPECT_THAT(Entries(), ElementsAre("gems $4.99", "gems $4.99", "pack $0.13"));
    ASSERT_TRUE(journal->GetStoreItemList().has_value());
    EXPECT_EQ(journal->GetStoreItemList()->size(), 3U);

    // Commits one entry, not every entry of that product: of the two `gems` one remains. An id
    // without an entry returns false and changes nothing.
    EXPECT_TRUE(journal->Commit("gems"));
    EXPECT_FALSE(journal->Commit("hidden"));
    EXPECT_THAT(Entries(), ElementsAre("gems $4.99", "pack $0.13"));

    StartNextJournal();
    EXPECT_THAT(Entries(), ElementsAre("gems $4.99", "pack $0.13")) << "the journal outlives the service";
    // Emptying the journal also removes its key from persistence, and the item list is then absent
    // rather than empty.
    journal->CommitAll();
    EXPECT_FALSE(journal->HasUnhandledPurchaseItem());
    EXPECT_FALSE(persistence->HasKey(PurchaseHandlerService::PersistencyKey));
    EXPECT_FALSE(journal->GetPurchaseItemList().has_value());
}

TEST_F(PurchaseJournalTest, CommittingNothingLeavesTheStoredJournalAlone) {
    // The closing brace is missing, so the stored text cannot be parsed.
    persistence->SetString(PurchaseHandlerService::PersistencyKey, R"({"purchaseInfoList": [])");
    StartNextJournal();
    reports.Take("PurchaseHandlerPersistencyKey");
    EXPECT_FALSE(journal->HasUnhandledPurchaseItem()) << "a damaged journal starts empty";
    // There is nothing to commit, so the stored text must stay, unlike after a commit of real
    // entries, which removes the key.
    journal->CommitAll();
    EXPECT_TRUE(persistence->HasKey(PurchaseHandlerService::PersistencyKey)) << "and nothing of it is thrown away";
}

TEST_F(PurchaseJournalTest, TellsWhetherTheStoreIsReadyOnceItIsKnown) {
    std::vector<bool> answers;
    // The store is not open yet, so the callback is kept and gets its answer within a frame of the
    // opening. Once the state is known, the second call below answers before it returns, with no
    // frame in between.
    journal->EnsureStoreInitialization([&](bool ready) { answers.push_back(ready); });
    EXPECT_TRUE(answers.empty());
    Open();
    StepFrames(1);
    EXPECT_THAT(answers, ElementsAre(true));
    journal->EnsureStoreInitialization([&](bool ready) { answers.push_back(ready); });
    EXPECT_THAT(answers, ElementsAre(true, true));
}

}  // namespace
}  // namespace brinehold
