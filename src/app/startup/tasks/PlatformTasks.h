#pragma once

#include "app/startup/BootstrapTask.h"

namespace brinehold {

/// Sets the frame rate, the physics step and the culture.
class ClientSettingsTask : public BootstrapTask {
    void Start() override;
};

/// Reads the art. The game starts without it if there is none, but not if a sheet is damaged.
class LoadSpriteAtlasesTask : public BootstrapTask {
    static constexpr char SPRITE_ATLAS_LABEL[] = "SpriteAtlases";

    void Start() override;
};

/// Starts the engine's online services, and goes on whether or not they come up.
class InitialiseEngineServicesTask : public BootstrapTask {
    static constexpr char ENVIRONMENT[] = "production";

    void Start() override;
};

/// Does no work: it marks the point in the graph that the game's systems wait for.
class ErrorReportingInitialisationTask : public BootstrapTask {
    void Start() override;
};

/// Starts the first crash reporter, and does not wait long for it.
class CrashlyticsInitialisationTask : public BootstrapTask {
    static constexpr float crashlyticsInitTimeout = 3;

    void Start() override;
    void OnInitialised(bool ready);
    void OnTimeout(const Error& exception) override;
};

/// Starts the second crash reporter.
class BugsnagInitialisationTask : public BootstrapTask {
    void Start() override;
};

}  // namespace brinehold
