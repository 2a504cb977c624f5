#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace brinehold {

/// An open file, closed when this object goes. Failures throw `IoError` with the path and the cause.
class FileDescriptor {
public:
    /// `Overwrite` and `Append` make a missing file, readable by its owner only.
    enum class Access { Read, Overwrite, Append };

    FileDescriptor(std::filesystem::path path, Access access);
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    std::string ReadToEnd();
    /// Up to `count` bytes from `offset` on; fewer where the file ends.
    std::string ReadAt(std::uint64_t offset, std::size_t count);
    void Write(std::string_view bytes);
    /// Writes the rest of `source` here, without passing the bytes through the game's memory.
    void CopyFrom(FileDescriptor& source);
    /// Returns once everything written is on the disk.
    void Sync();
    /// Claims the file until it is closed. False when somebody else holds it.
    bool TryLock();

private:
    [[noreturn]] void Fail(std::string_view verb) const;

    std::filesystem::path path;
    int number;
};

}  // namespace brinehold
