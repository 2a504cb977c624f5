#pragma once

#include <string>

#include "accounts/abtests/IABTest.h"

namespace brinehold {

/// The game's A/B test, which patches the static data and the maps with the player's variant.
// TODO(accounts): everything.
class ABTestSystem : public IABTest {
public:
    bool NeedsToApplyMapVariant(const std::string& /*levelId*/) { return false; }
    std::string ApplyTileMapVariant(const std::string& /*levelId*/, const std::string& localTileMap) {
        return localTileMap;
    }
    static constexpr char GAME_CONFIGS_VARIANTS_APPLIED[] = "game_configs_variants_applied";

    std::string TestSlug() const override { return {}; }
    void RegisterSuccessHandler(const Ref<ABTestInstanceData>& /*testInstanceData*/) override {}
    void ExitTestHandler(const std::string& /*testKey*/, const std::string& /*testSlug*/) override {}

    // The data loader's tests override these.
    virtual bool IsAbTestActive() { return false; }
    virtual bool AreGameConfigVariantsApplied() { return false; }
    virtual void ApplyGameConfigs() {}
};

}  // namespace brinehold
