#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/records/config/GameConfig.h"
#include "online_ui/fleet/FleetCreatePanelViewPresenter.h"
#include "online_ui/fleet/FleetInvasionRewardViewPresenter.h"

namespace brinehold {
namespace {

TEST(FleetCreateValidationTest, TheFirstBrokenRuleIsTold) {
    GameConfig config;
    config.fleetNameLength = {.min = 3, .max = 20};
    config.fleetDescriptionLength = {.min = 2, .max = 120};
    struct Case {
        std::string name;
        std::string description;
        bool hasEmblem;
        std::optional<std::string> error;
    };
    const std::vector<Case> cases = {
        {"", "We fish.", true, "Fleets/FleetCreateNoName"},
        {"    ", "We fish.", true, "Fleets/FleetCreateNameShort"},
        {"A B", "We fish.", true, "Fleets/FleetCreateNameShort"},
        {"Gulls", "   ", true, "Fleets/FleetCreateNoDescription"},
        {"Gulls", "", true, "Fleets/FleetCreateNoDescription"},
        {"Gulls", "We fish.", false, "Fleets/FleetCreateNoEmblem"},
        {"Gul", "ok", true, std::nullopt},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(FleetCreatePanelViewPresenter::ValidationError(test.name, test.description, test.hasEmblem, config),
                  test.error)
            << "\"" << test.name << "\" / \"" << test.description << "\"";
    }
}

TEST(FleetRewardBarTest, EachStepFillsAFifthAndTheOneUnderWayInProportion) {
    const std::vector<std::pair<std::string, int>> steps = {{"bystander", 0}, {"wood", 10}, {"silver", 25},
                                                            {"gold", 45},     {"epic", 70}, {"legendary", 100}};
    const std::vector<std::pair<float, float>> cases = {{0, 0},        {0.05F, 0.1F}, {0.10F, 0.2F}, {0.35F, 0.5F},
                                                        {0.70F, 0.8F}, {1.0F, 1.0F},  {1.5F, 1.0F}};
    for (const auto& [normalised, value] : cases) {
        EXPECT_NEAR(FleetInvasionRewardViewPresenter::SliderValue(steps, normalised), value, 1e-5) << normalised;
    }
}

}  // namespace
}  // namespace brinehold
