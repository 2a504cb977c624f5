#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The game's read-only files. An address is a path below a content folder, with its extension: "data/ships.json".
/// The application's content folders are searched in order. An address that would leave them names nothing.
/// Any thread that has a current application may call these.
namespace brinehold::Assets {

bool Exists(std::string_view address);
/// The file's text or bytes. Throws `ContentError` when there is none.
std::string Read(std::string_view address);
std::optional<std::string> TryRead(std::string_view address);
/// Up to `count` bytes from `offset` on, without reading the rest: fewer where the asset ends. Throws `ContentError`
/// when there is none.
std::string ReadPart(std::string_view address, std::size_t offset, std::size_t count);
/// The sorted addresses of every asset in or below the folder whose name ends in `suffix`, such as ".xml".
std::vector<std::string> List(std::string_view folder, std::string_view suffix = "");

/// Puts an asset in memory, in front of any file at that address, until the application ends.
void Add(std::string address, std::string bytes);

}  // namespace brinehold::Assets
