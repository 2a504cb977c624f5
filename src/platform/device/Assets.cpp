/*
 * Finds and reads content by address, from memory first and then from the content folders in their
 * order. The first match wins, so an asset added in memory hides a file, and an earlier folder
 * hides a later one. Listing merges all the sources instead, and its set keeps an address found in
 * several of them from appearing twice.
 */
#include "platform/device/Assets.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/device/Files.h"

namespace brinehold::Assets {
namespace {

namespace fs = std::filesystem;

// The lock is held for each call, and results are copies, so they stay valid when another thread
// replaces an asset. Addresses match by exact text.
class MemoryAssets {
public:
    void Add(std::string address, std::string bytes) {
        const std::lock_guard lock(mutex);
        assets.insert_or_assign(std::move(address), std::move(bytes));
    }

    std::optional<std::string> Find(std::string_view address) {
        const std::lock_guard lock(mutex);
        const auto found = assets.find(address);
        return found == assets.end() ? std::nullopt : std::optional(found->second);
    }

    std::set<std::string> AddressesStartingWith(std::string_view prefix) {
        const std::lock_guard lock(mutex);
        std::set<std::string> addresses;
        for (const auto& [address, bytes] : assets) {
            if (address.starts_with(prefix)) {
                addresses.insert(address);
            }
        }
        return addresses;
    }

private:
    std::mutex mutex;
    std::map<std::string, std::string, std::less<>> assets;
};

// Refuses ".." as a whole path component, so "data/../x" fails while "a..b" passes. A null
// character is refused because system calls would end the path there.
bool StaysInside(std::string_view address) {
    const fs::path path(address);
    return path.is_relative() && address.find('\0') == std::string_view::npos &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

std::optional<fs::path> Locate(std::string_view address) {
    if (!StaysInside(address)) {
        return std::nullopt;
    }
    for (const fs::path& root : Application::Current().Options().contentFolders) {
        if (fs::path path = root / address; Files::Exists(path)) {
            return path;
        }
    }
    return std::nullopt;
}

// The prefix must be empty or end in a slash. With root "content" and prefix "data/", the first 13
// characters of "content/data/ui/a.xml" are cut and the prefix put back, giving "data/ui/a.xml".
void CollectFiles(const fs::path& root, const std::string& prefix, std::set<std::string>& addresses) {
    const fs::path folder = root / prefix;
    // A content folder without this subfolder gives an empty iteration rather than an exception.
    std::error_code noSuchFolder;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, noSuchFolder)) {
        if (entry.is_regular_file()) {
            addresses.insert(prefix + entry.path().string().substr(folder.string().size()));
        }
    }
}

}  // namespace

bool Exists(std::string_view address) {
    return Slot<MemoryAssets>().Find(address) || Locate(address);
}

std::string Read(std::string_view address) {
    std::optional<std::string> bytes = TryRead(address);
    if (!bytes) {
        throw ContentError(fmt::format("There is no asset \"{}\"", address));
    }
    return std::move(*bytes);
}

std::optional<std::string> TryRead(std::string_view address) {
    if (std::optional<std::string> bytes = Slot<MemoryAssets>().Find(address)) {
        return bytes;
    }
    const std::optional<fs::path> path = Locate(address);
    return path ? std::optional(Files::Read(*path)) : std::nullopt;
}

std::string ReadPart(std::string_view address, std::size_t offset, std::size_t count) {
    if (const std::optional<std::string> bytes = Slot<MemoryAssets>().Find(address)) {
        // substr would throw for an offset beyond the end. Of 10 bytes, offset 8 and count 5 give
        // the last 2.
        return offset < bytes->size() ? bytes->substr(offset, count) : std::string();
    }
    const std::optional<fs::path> path = Locate(address);
    if (!path) {
        throw ContentError(fmt::format("There is no asset \"{}\"", address));
    }
    return Files::ReadPart(*path, offset, count);
}

std::vector<std::string> List(std::string_view folder, std::string_view suffix) {
    if (!StaysInside(folder)) {
        return {};
    }
    // Joining with an empty path adds the closing slash, without which "data" would also match
    // "database/x.json" in memory.
    const std::string prefix = (fs::path(folder) / "").string();
    std::set<std::string> addresses = Slot<MemoryAssets>().AddressesStartingWith(prefix);
    for (const fs::path& root : Application::Current().Options().contentFolders) {
        CollectFiles(root, prefix, addresses);
    }
    std::erase_if(addresses, [&](const std::string& address) { return !address.ends_with(suffix); });
    return {addresses.begin(), addresses.end()};
}

void Add(std::string address, std::string bytes) {
    Slot<MemoryAssets>().Add(std::move(address), std::move(bytes));
}

}  // namespace brinehold::Assets
