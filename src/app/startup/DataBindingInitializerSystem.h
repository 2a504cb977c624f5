#pragma once

namespace brinehold {

/// Puts the nodes that the HUD, the dialogs and the badges bind to into the binding tree, before any screen is made.
/// A reload sets them all back to their first values.
class DataBindingInitializerSystem {
public:
    void Initialize();
};

}  // namespace brinehold
