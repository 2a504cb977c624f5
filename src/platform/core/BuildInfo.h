#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// What the build knew about itself.
namespace brinehold::BuildInfo {

std::string Version();
std::filesystem::path SourceFolder();
/// The generated content, then the written content.
std::vector<std::filesystem::path> ContentFolders();

}  // namespace brinehold::BuildInfo
