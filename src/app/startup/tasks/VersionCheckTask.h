#pragma once

#include <string>

#include "app/startup/BootstrapTask.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// Asks for the oldest version of the game that may still be played. For an older one the start-up goes no further,
/// and the loading screen asks the player to update.
class VersionCheckTask : public BootstrapTask {
public:
    static constexpr char VERSION_EXPERIMENT_ID[] = "bh_test_minimum_version";

    struct VersionResponse {
        std::string minIosVersion = "0.0.0";
        std::string minAndroidVersion = "0.0.0";

        JSON_RECORD(VersionResponse, minIosVersion, minAndroidVersion);
    };

private:
    void Start() override;
};

}  // namespace brinehold
