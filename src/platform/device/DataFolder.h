#pragma once

#include <filesystem>
#include <string_view>

#include "platform/device/FileDescriptor.h"

namespace brinehold {

/// The folder that holds everything a program writes. An object of this class is one program's claim on it: two copies
/// of the game would overwrite each other's save, so the second is refused.
class DataFolder {
public:
    /// "brinehold" in the user's XDG data folder.
    static std::filesystem::path Default();
    /// The running application's folder.
    static const std::filesystem::path& Path();
    static std::filesystem::path File(std::string_view name);

    /// Makes the folder when it is missing. Throws `IoError` when it cannot be written or is already claimed.
    explicit DataFolder(const std::filesystem::path& folder);

private:
    FileDescriptor lockFile;
};

}  // namespace brinehold
