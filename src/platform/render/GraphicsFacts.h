#pragma once

#include <cstddef>
#include <string>

namespace brinehold {

/// What draws the game's window, reached as `Slot<GraphicsFacts>()`. It stays empty in a run without a window.
struct GraphicsFacts {
    std::string api;
    std::string deviceName;
    std::string vendor;
    std::string version;
    /// What the pictures take up on the graphics card, as of the last frame.
    std::size_t textureBytes = 0;
};

}  // namespace brinehold
