/*
 * Wraps a POSIX file descriptor so that it is opened in the constructor and closed in the
 * destructor. Reads and writes loop until the work is done, because the system may transfer fewer
 * bytes than asked or be interrupted by a signal (`EINTR`), which is simply tried again. Other
 * errors go to `Fail`, which reads `errno` and so must directly follow the failed call.
 */
#include "platform/device/FileDescriptor.h"

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/sendfile.h>
#include <unistd.h>

#include "platform/core/Errors.h"

namespace brinehold {
namespace {

int OpenFlags(FileDescriptor::Access access) {
    if (access == FileDescriptor::Access::Read) {
        return O_RDONLY;
    }
    return O_WRONLY | O_CREAT | (access == FileDescriptor::Access::Append ? O_APPEND : O_TRUNC);
}

}  // namespace

// `path` is declared before `number` and so is ready when `open` uses it. `O_CLOEXEC` keeps
// programs that the game starts from inheriting the descriptor, which would hold a lock beyond
// this object's life. When this throws, the destructor does not run, so no invalid number is
// closed.
FileDescriptor::FileDescriptor(std::filesystem::path filePath, Access access)
    : path(std::move(filePath)), number(open(path.c_str(), OpenFlags(access) | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (number < 0) {
        Fail(access == Access::Read ? "read" : "write");
    }
}

FileDescriptor::~FileDescriptor() {
    close(number);
}

std::string FileDescriptor::ReadToEnd() {
    std::string bytes;
    std::array<char, 65536> block;
    while (const ssize_t count = read(number, block.data(), block.size())) {
        if (count > 0) {
            bytes.append(block.data(), count);
        } else if (errno != EINTR) {
            Fail("read");
        }
    }
    return bytes;
}

std::string FileDescriptor::ReadAt(std::uint64_t offset, std::size_t count) {
    std::string bytes(count, '\0');
    std::size_t filled = 0;
    while (filled < count) {
        // `pread` leaves the file's own position alone, so this does not disturb a `ReadToEnd` on
        // the same object.
        const ssize_t read = pread(number, bytes.data() + filled, count - filled, static_cast<off_t>(offset + filled));
        if (read > 0) {
            filled += static_cast<std::size_t>(read);
        } else if (read == 0) {
            break;
        } else if (errno != EINTR) {
            Fail("read");
        }
    }
    bytes.resize(filled);
    return bytes;
}

void FileDescriptor::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(number, bytes.data(), bytes.size());
        if (count >= 0) {
            bytes.remove_prefix(count);
        } else if (errno != EINTR) {
            Fail("write");
        }
    }
}

void FileDescriptor::CopyFrom(FileDescriptor& source) {
    constexpr std::size_t Block = 1 << 20;
    for (;;) {
        // The null offset makes the system use and advance the position of `source`. The fallback
        // below therefore continues where the copying stopped.
        const ssize_t count = sendfile(number, source.number, nullptr, Block);
        if (count == 0) {
            return;
        }
        if (count < 0 && errno == EINVAL) {
            // A file system that cannot copy by itself.
            Write(source.ReadToEnd());
            return;
        }
        if (count < 0 && errno != EINTR) {
            Fail("write");
        }
    }
}

void FileDescriptor::Sync() {
    if (fdatasync(number) != 0) {
        Fail("write");
    }
}

bool FileDescriptor::TryLock() {
    // The lock belongs to this opening of the file, so a second `FileDescriptor` on the same file
    // is refused even within one process.
    if (flock(number, LOCK_EX | LOCK_NB) == 0) {
        return true;
    }
    if (errno != EWOULDBLOCK) {
        Fail("lock");
    }
    return false;
}

void FileDescriptor::Fail(std::string_view verb) const {
    const std::string cause = std::generic_category().message(errno);
    throw IoError(fmt::format("Cannot {} {}: {}", verb, path.string(), cause));
}

}  // namespace brinehold
