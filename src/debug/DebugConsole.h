#pragma once

namespace brinehold {

/// The console through which a debug build offers its cheats and test functions.
// TODO(debug): everything.
class DebugConsole {
public:
    static void Start() {}
};

}  // namespace brinehold
