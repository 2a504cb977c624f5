#pragma once

namespace brinehold {

/// The switches of the engine's own analytics, reached as `Slot<EngineAnalytics>()`. Nothing is collected on this
/// platform, so they only record what the player's consent allows.
struct EngineAnalytics {
    void ResumeInitialization() { resumed = true; }
    bool IsRunning() const { return enabled && (initializeOnStartup || resumed); }

    bool initializeOnStartup = true;
    bool resumed = false;
    bool enabled = true;
    bool limitUserTracking = false;
    bool deviceStatsEnabled = true;
    bool performanceReportingEnabled = true;
};

}  // namespace brinehold
