/*
 * Chooses the default place for the game's data, gives out paths below the configured folder, and
 * locks that folder against a second running copy.
 */
#include "platform/device/DataFolder.h"

#include <cstdlib>

#include <fmt/format.h>
#include <unistd.h>

#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/device/Files.h"

namespace brinehold {
namespace {

namespace fs = std::filesystem;

// An unset variable gives an empty path, the same as one set to nothing.
fs::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

// Hands its argument back so that the constructor can make and check the folder before opening the
// lock file in it. Execute permission is needed to reach files inside a folder.
const fs::path& MadeWritable(const fs::path& folder) {
    Files::MakeFolders(folder);
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        throw IoError(fmt::format("The data folder {} cannot be written", folder.string()));
    }
    return folder;
}

}  // namespace

fs::path DataFolder::Default() {
    // A relative path is ignored here, and HOME decides instead.
    if (const fs::path dataHome = FromEnvironment("XDG_DATA_HOME"); dataHome.is_absolute()) {
        return dataHome / "brinehold";
    }
    if (const fs::path home = FromEnvironment("HOME"); !home.empty()) {
        return home / ".local/share/brinehold";
    }
    throw IoError("There is no home folder to keep the game's data in; name a folder with --data-dir");
}

const fs::path& DataFolder::Path() {
    const fs::path& folder = Application::Current().Options().dataFolder;
    if (folder.empty()) {
        throw InvalidOperationError("The application has no data folder");
    }
    return folder;
}

fs::path DataFolder::File(std::string_view name) {
    return Path() / name;
}

DataFolder::DataFolder(const fs::path& folder)
    : lockFile(MadeWritable(folder) / "lock", FileDescriptor::Access::Append) {
    if (!lockFile.TryLock()) {
        throw IoError(fmt::format("Another copy of Brinehold is already using {}", folder.string()));
    }
}

}  // namespace brinehold
