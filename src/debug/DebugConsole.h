#pragma once

namespace brinehold {

/// The console through which a debug build offers its cheats and test functions: six pages, one tab each, opened
/// with the backquote key.
class DebugConsole {
public:
    /// Registers the pages and puts the closed console into the scene.
    static void Start();
};

}  // namespace brinehold
