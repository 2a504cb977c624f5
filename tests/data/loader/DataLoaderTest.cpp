/*
 * Runs the loader's phases to their end inside a test, though they work in the background and over
 * several frames. Run starts a phase and Finish steps frames until a callback writes to outcome,
 * which then holds "done" or the failure's message. LoadAssets comes before LoadData, since the
 * first fetches the texts and the second builds the roots from them. StartAgain gives a second
 * session over the same save, which shows what was kept.
 */
#include "data/loader/DataLoader.h"

#include <chrono>

#include "accounts/abtests/ABTestSystem.h"
#include "accounts/abtests/IABTestService.h"
#include "data/records/combat/WeaponData.h"
#include "data/records/presentation/AssetManifest.h"
#include "framework/services/ServiceLocator.h"
#include "platform/async/BackgroundWork.h"
#include "platform/device/Assets.h"
#include "support/StoreTest.h"
#include "support/platform/Frames.h"
#include "ui/loading/AsyncProgress.h"

namespace brinehold {
namespace {

using testing::HasSubstr;

// Gives a table of one row: "first" becomes {"root":[{"id":"first"}]}.
std::string Weapons(const std::string& id) {
    return R"({"root":[{"id":")" + id + R"("}]})";
}

// The loading flag alone decides both loading answers. It starts as false, so a test that leaves
// it alone does not wait.
struct FakeABTestService : AbstractService, IABTestService {
    FakeABTestService() : AbstractService("FakeABTestService") {}

    void Awake() override {}
    void Start() override {}
    void Destroy() override {}
    Ref<ABTestInstanceData> GetRegisteredTest() const override { return nullptr; }
    bool IsInABTest() const override { return false; }
    bool ForceToExitCurrentTest() override { return true; }
    bool IsABTestLoading() const override { return loading; }
    bool IsABTestLoaded() const override { return !loading; }

    bool loading = false;
};

// Active but not yet applied is the state in which the loader has to call ApplyGameConfigs.
struct PatchingABTest : ABTestSystem {
    bool IsAbTestActive() override { return true; }
    bool AreGameConfigVariantsApplied() override { return false; }
    void ApplyGameConfigs() override { Injected<DatabaseService>()->Set("weapons_data", Weapons("patched"), true); }
};

class DataLoaderTest : public StoreTest {
protected:
    DataLoaderTest() { PrepareLoader(); }

    // The pause is cleared and the services are in place before the loader is made. StartAgain
    // repeats this, so a second session has a new loader and a new fake service.
    void PrepareLoader() {
        Slot<DataLoaderPace>().pausePerTable = {};
        Slot<Container>().BindSingle<ABTestSystem>();
        abTests = MakeRef<FakeABTestService>();
        ServiceLocator::Instance().LoadServices({ServiceEntry::Of<IABTestService>(abTests)});
        loader = MakeRef<DataLoader>();
    }

    void StartAgain() {
        RestartAndOpen();
        PrepareLoader();
    }

    /// Gives "done", or what the phase failed with.
    std::string Run(void (DataLoader::*phase)(Action<>, DataLoader::FailureCallback)) {
        const auto fail = [this](std::exception_ptr failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& error) {
                outcome = error.what();
            }
        };
        // Cleared before the phase starts: a "done" left from the last phase would end the wait at
        // once, and clearing later could wipe out a callback that came early.
        outcome.clear();
        ((*loader).*phase)([this] { outcome = "done"; }, fail);
        return Finish();
    }

    std::string Finish() {
        // Each turn lets the background work finish and then steps one frame. After 30 turns
        // without a callback the result is empty, which means that the phase is still pending.
        for (int frame = 0; frame < 30 && outcome.empty(); ++frame) {
            Slot<BackgroundWork>().WaitUntilIdle(30);
            StepFrames(1);
        }
        return outcome;
    }

    // A failed ASSERT leaves only this helper, and the calling test goes on.
    void LoadBoth() {
        ASSERT_EQ(Run(&DataLoader::LoadAssets), "done");
        ASSERT_EQ(Run(&DataLoader::LoadData), "done");
    }

    std::string FirstWeapon() { return store->GetTyped<Ref<WeaponsDataRoot>>("weapons_data_root")->root.at(0)->id; }

    Ref<DataLoader> loader;
    Ref<FakeABTestService> abTests;
    std::string outcome;
};

TEST_F(DataLoaderTest, EveryShippedTableGetsARootThatIsNotSaved) {
    LoadBoth();

    const auto manifest = FromJson<AssetManifest>(Assets::Read("Data/data_manifest_data.json"));
    // Manifest entries with a path outside Data/ are not counted as tables.
    const auto isTable = [](const auto& entry) { return entry->path.starts_with("Data/"); };
    EXPECT_EQ(std::ssize(loader->GetGameDataKeys()), std::ranges::count_if(manifest.root, isTable));
    const DatabaseService::Entries persisted = store->GetAllPersistData();
    for (const GameDataKeys& keys : loader->GetGameDataKeys()) {
        EXPECT_TRUE(store->HasKey(keys.ConfigRootKey)) << keys.ConfigKey;
        EXPECT_FALSE(persisted.contains(keys.ConfigRootKey)) << keys.ConfigKey;
    }
    // Full progress is 1 here, not 100.
    EXPECT_EQ(AsyncProgress::GetProgressPercentage(), 1);
}

TEST_F(DataLoaderTest, LingersOverEachTableInBothPasses) {
    ASSERT_EQ(Run(&DataLoader::LoadAssets), "done");
    // Set after LoadAssets, so that only LoadData is slowed.
    Slot<DataLoaderPace>().pausePerTable = std::chrono::milliseconds(2);

    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(Run(&DataLoader::LoadData), "done");
    const auto spent = std::chrono::steady_clock::now() - start;
    // With 50 tables, two passes of 2 ms each take at least 200 ms. Only the lower bound is
    // checked, as a slow machine can add any amount.
    EXPECT_GE(spent, 2 * std::ssize(loader->GetGameDataKeys()) * std::chrono::milliseconds(2));
}

TEST_F(DataLoaderTest, TextsComeFromTheSaveUntilTheAssetsAreReloaded) {
    Assets::Add("Data/weapons_data.json", Weapons("first"));
    LoadBoth();

    StartAgain();
    // The changed asset goes unnoticed at first, because the text saved by the first session wins.
    // ReloadAssets fetches it anew, and LoadData must follow to rebuild the root from it.
    Assets::Add("Data/weapons_data.json", Weapons("second"));
    LoadBoth();
    EXPECT_EQ(FirstWeapon(), "first");

    EXPECT_EQ(Run(&DataLoader::ReloadAssets), "done");
    EXPECT_EQ(Run(&DataLoader::LoadData), "done");
    EXPECT_EQ(FirstWeapon(), "second");
}

TEST_F(DataLoaderTest, BadTablesAreReportedAndTheOthersLoad) {
    auto manifest = FromJson<AssetManifest>(Assets::Read("Data/data_manifest_data.json"));
    // Four kinds of damage: a path that leads nowhere, a row that is a number, JSON that breaks
    // off, and a bare null. None of them may leave a root behind or stop the phase.
    manifest.root.push_back(MakeRef<Asset>(Asset{"vfx_data", "Data/nowhere"}));
    Assets::Add("Data/data_manifest_data.json", ToJson(manifest));
    Assets::Add("Data/loot_data.json", R"({"root":[7]})");
    Assets::Add("Data/armors_data.json", R"({"root":[)");
    Assets::Add("Data/hints_data.json", "null");

    LoadBoth();

    EXPECT_EQ(reports.Take("Unable to load text asset from resources for key: vfx_data"), 1);
    EXPECT_EQ(reports.Take("Type: LootDataRoot Exception Message: loot_data: root[0]: expected an object"), 1);
    EXPECT_EQ(reports.Take("Type: ArmorsDataRoot"), 1);
    for (const char* key : {"vfx_data_root", "loot_data_root", "armors_data_root", "hints_data_root"}) {
        EXPECT_FALSE(store->HasKey(key)) << key;
    }
    EXPECT_TRUE(store->HasKey("conquest_data_root"));
}

TEST_F(DataLoaderTest, ADamagedManifestFailsThePhase) {
    Assets::Add("Data/data_manifest_data.json", "{");

    // The failure arrives through the callback, and its message names the asset.
    EXPECT_THAT(Run(&DataLoader::LoadAssets), HasSubstr("Data/data_manifest_data"));
    EXPECT_FALSE(store->Get<bool>("database_loaded"));
}

TEST_F(DataLoaderTest, WaitsForTheABTestAndSavesItsPatch) {
    Slot<Container>().Override<ABTestSystem>(MakeRef<PatchingABTest>());
    Run(&DataLoader::LoadAssets);
    abTests->loading = true;

    // Empty, because the frames ran out while the phase still waited for the test.
    EXPECT_EQ(Run(&DataLoader::LoadData), "");
    EXPECT_EQ(AsyncProgress::GetProgressText(), "Loading AB tests...");
    abTests->loading = false;
    // Finish goes on with the same pending phase; Run would start a second one.
    EXPECT_EQ(Finish(), "done");
    EXPECT_EQ(FirstWeapon(), "patched");

    // PrepareLoader binds the plain ABTestSystem this time, so the patched weapon has to come from
    // the save.
    StartAgain();
    LoadBoth();
    EXPECT_EQ(FirstWeapon(), "patched");
}

}  // namespace
}  // namespace brinehold
