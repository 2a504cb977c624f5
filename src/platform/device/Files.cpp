/*
 * Reads, replaces and manages whole files on top of `FileDescriptor` and the standard file system
 * library. `Write` and the copying functions all go through `Replace`, which fills a draft, closes
 * it, has it approved if asked and renames it over the target. `Append` writes straight to the
 * file instead, without a draft or a wait for the disk. Error codes from the library pass through
 * `Check`, which turns them into `IoError`.
 */
#include "platform/device/Files.h"

#include <system_error>

#include <fmt/format.h>

#include "platform/core/Errors.h"
#include "platform/device/FileDescriptor.h"

namespace brinehold::Files {
namespace {

namespace fs = std::filesystem;

void Check(const std::error_code& error, std::string_view verb, const fs::path& path) {
    if (error) {
        throw IoError(fmt::format("Cannot {} {}: {}", verb, path.string(), error.message()));
    }
}

/// Writes a draft beside the file and puts it in the file's place, so that the file is never half written. A draft
/// that is not approved goes.
template <class Fill>
void Replace(const fs::path& path, const Fill& fill, const Approval& approve = {}) {
    // The draft lies in the target's own folder, hence on the same file system, where a rename
    // replaces the target in one step.
    MakeFolders(path.parent_path());
    const fs::path draft = path.string() + ".draft";
    try {
        {
            // Opening with `Overwrite` empties a draft left behind by an earlier crash. The inner
            // block closes the file before it is approved and moved.
            FileDescriptor file(draft, FileDescriptor::Access::Overwrite);
            fill(file);
        }
        if (approve) {
            approve(draft);
        }
        Move(draft, path);
    } catch (...) {
        // A failure to remove the draft is ignored, so that the caller gets the exception that
        // stopped the replacement.
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
}

}  // namespace

bool Exists(const fs::path& path) {
    // A folder, or a path that cannot be examined, counts as false.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::string Read(const fs::path& path) {
    return FileDescriptor(path, FileDescriptor::Access::Read).ReadToEnd();
}

std::string ReadPart(const fs::path& path, std::uint64_t offset, std::size_t count) {
    return FileDescriptor(path, FileDescriptor::Access::Read).ReadAt(offset, count);
}

std::optional<std::string> ReadIfExists(const fs::path& path) {
    std::error_code ignored;
    if (fs::status(path, ignored).type() == fs::file_type::not_found) {
        return std::nullopt;
    }
    return Read(path);
}

void Write(const fs::path& path, std::string_view bytes) {
    Replace(path, [bytes](FileDescriptor& draft) {
        draft.Write(bytes);
        // Comes before the rename in `Replace`, so the file's name never passes to content that is
        // still on its way to the disk.
        draft.Sync();
    });
}

void Copy(const fs::path& from, const fs::path& to) {
    // Opened first, so a missing source throws before any folder or draft is made.
    FileDescriptor source(from, FileDescriptor::Access::Read);
    Replace(to, [&source](FileDescriptor& draft) {
        draft.CopyFrom(source);
        draft.Sync();
    });
}

void CopyUnsynced(const fs::path& from, const fs::path& to) {
    CopyUnsyncedOnceApproved(from, to, {});
}

void CopyUnsyncedOnceApproved(const fs::path& from, const fs::path& to, const Approval& approve) {
    FileDescriptor source(from, FileDescriptor::Access::Read);
    Replace(
        to, [&source](FileDescriptor& draft) { draft.CopyFrom(source); }, approve);
}

void Append(const fs::path& path, std::string_view bytes) {
    MakeFolders(path.parent_path());
    FileDescriptor(path, FileDescriptor::Access::Append).Write(bytes);
}

void Move(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    Check(error, "write", to);
}

bool Delete(const fs::path& path) {
    std::error_code error;
    const bool existed = fs::remove(path, error);
    Check(error, "delete", path);
    return existed;
}

void MakeFolders(const fs::path& folder) {
    // A bare file name such as "a.txt" has an empty parent path, which needs no folder.
    if (folder.empty()) {
        return;
    }
    std::error_code error;
    fs::create_directories(folder, error);
    Check(error, "make the folder", folder);
}

}  // namespace brinehold::Files
