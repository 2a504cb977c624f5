#pragma once

#include <string>
#include <vector>

#include "accounts/abtests/AbstractABTest.h"
#include "accounts/abtests/BHJsonDiffPatch.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DatabaseService;

/// The game's A/B test. A variant is a set of JSON deltas, which this keeps in the save. It patches the save's copies
/// of the tables once, before they are read, and a map each time that it is read. When the player leaves the test it
/// takes everything back out.
class ABTestSystem : public AbstractABTest {
public:
    static constexpr char SLUG[] = "generic_slug";

    // The members of a variant.
    static constexpr char GAME_CONFIGS_VARIANT_KEY[] = "game_configs";
    static constexpr char TILE_MAPS_VARIANT_KEY[] = "tile_maps_configs";
    static constexpr char LOCAL_FILE_AB_KEY[] = "local_diff_file";
    /// The asset of a variant file shipped with the game, by its name with or without ".json". The name may come from
    /// the server; it cannot lead out of the folder, because no asset's address may hold "..".
    static std::string LocalVariantAddress(const std::string& fileName);

    // The keys in the save.
    static constexpr char AB_TEST_KEY[] = "ab_test_key";
    static constexpr char AB_TEST_VARIANT_KEY[] = "ab_test_variant_key";
    static constexpr char GAME_CONFIGS_VARIANTS_DATABASE_KEY[] = "game_configs_variants";
    static constexpr char TILE_MAPS_VARIANTS_DATABASE_KEY[] = "tile_maps_variants";
    static constexpr char GAME_CONFIGS_VARIANTS_APPLIED[] = "game_configs_variants_applied";

    ABTestSystem() : AbstractABTest(SLUG) {}

    /// Neither handler throws, since the start waits for them.
    void RegisterSuccessHandler(const Ref<ABTestInstanceData>& testInstanceData) override;
    void ExitTestHandler(const std::string& testKey, const std::string& testSlug) override;

    void PersistVariant(const JsonValue& variantData, const std::string& abTestKey, const std::string& abTestVariant);
    /// Reverses the variant and forgets it. Throws, with nothing changed, when a delta cannot be reversed.
    void CleanUpVariant();
    /// Forgets the variant and leaves the tables as they are.
    void HardCleanUpVariant();

    // The data loader's tests override these.
    virtual bool IsAbTestActive();
    virtual bool AreGameConfigVariantsApplied();
    /// Patches all the tables, or none and drops the variant.
    virtual void ApplyGameConfigs();

    bool NeedsToApplyMapVariant(const std::string& levelId);
    /// The map's JSON with the variant's changes. A delta that does not fit drops the variant.
    std::string ApplyTileMapVariant(const std::string& levelId, const std::string& localTileMap);

private:
    void StoreLocalVariant(const ABTestInstanceData& test, const std::string& fileName);
    /// Gives the keys that it has changed.
    std::vector<std::string> CleanUpGameConfigs();
    void DropIncompatibleVariant(const std::string& description, const JsonValue& deltas);
    void RestoreTablesAtNextStart();
    JsonValue Stored(const char* key);

    Injected<DatabaseService> databaseService;
    BHJsonDiffPatch jsonDiffPatch;
};

}  // namespace brinehold
