#pragma once

#include <filesystem>
#include <vector>

#include "platform/core/BuildInfo.h"

namespace brinehold::backend {

struct BackendOptions {
    /// The backend's own folder. The game gives it "backend" inside its data folder.
    std::filesystem::path dataFolder;
    /// 0 picks a free port.
    int port = 0;
    /// Searched in order for the default settings and for anything else that a peer reads.
    std::vector<std::filesystem::path> contentFolders = BuildInfo::ContentFolders();
};

}  // namespace brinehold::backend
