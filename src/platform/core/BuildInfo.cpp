/*
 * Hands out the version and folders that the build sets through macros, fixed when this is
 * compiled.
 */
#include "platform/core/BuildInfo.h"

namespace brinehold::BuildInfo {

std::string Version() {
    return BRINEHOLD_VERSION;
}

std::filesystem::path SourceFolder() {
    return BRINEHOLD_SOURCE_FOLDER;
}

std::vector<std::filesystem::path> ContentFolders() {
    return {BRINEHOLD_GENERATED_CONTENT, SourceFolder() / "content"};
}

}  // namespace brinehold::BuildInfo
