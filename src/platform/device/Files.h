#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Whole files as strings of bytes. Failures throw `IoError` with the path and the cause. Any thread may call these.
namespace brinehold::Files {

bool Exists(const std::filesystem::path& path);
std::string Read(const std::filesystem::path& path);
/// Up to `count` bytes from `offset` on; fewer where the file ends.
std::string ReadPart(const std::filesystem::path& path, std::uint64_t offset, std::size_t count);
/// Nothing when there is no such file; a file that exists but cannot be read still throws.
std::optional<std::string> ReadIfExists(const std::filesystem::path& path);

/// Replaces the file in one step, so a crash leaves the old content or the new, never a mixture.
/// Missing folders are made, and only the owner can read the result.
void Write(const std::filesystem::path& path, std::string_view bytes);
/// Replaces `to` as `Write` does.
void Copy(const std::filesystem::path& from, const std::filesystem::path& to);
/// Replaces `to` in one step as `Copy` does, but leaves it to the system when the bytes reach the disk: a crash of the
/// game still leaves the old copy or the new, while a power cut may lose the new one. For copies of files that are
/// kept safe by other means, made too often to wait for the disk each time.
void CopyUnsynced(const std::filesystem::path& from, const std::filesystem::path& to);
/// Looks over a new copy before it takes the place of the old one, and throws to keep the old one.
using Approval = std::function<void(const std::filesystem::path& copy)>;
/// `CopyUnsynced`, where the copy takes the place of `to` only once `approve` has returned on it. What `approve` throws
/// leaves `to` as it was, and comes out of here.
void CopyUnsyncedOnceApproved(const std::filesystem::path& from, const std::filesystem::path& to,
                              const Approval& approve);
/// Adds to the end of the file, making it (for its owner only) when it is missing.
void Append(const std::filesystem::path& path, std::string_view bytes);
void Move(const std::filesystem::path& from, const std::filesystem::path& to);
/// False when there was no such file.
bool Delete(const std::filesystem::path& path);
void MakeFolders(const std::filesystem::path& folder);

}  // namespace brinehold::Files
