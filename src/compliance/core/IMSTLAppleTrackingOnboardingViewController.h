#pragma once

namespace brinehold {

/// A screen that explains tracking before the system asks for permission. The game has none.
class IMSTLAppleTrackingOnboardingViewController {
public:
    virtual ~IMSTLAppleTrackingOnboardingViewController() = default;
};

}  // namespace brinehold
