#pragma once

#include <deque>
#include <filesystem>
#include <string>

#include "analytics/client/records/Event.h"
#include "framework/logging/Logger.h"

namespace brinehold::analytics {

/// Oldest first. The records never change, so a copy of the list can be written while the list moves on.
using EventList = std::deque<Ref<const Event>>;

/// The records that are still to be uploaded, one enciphered line for each. Make it on the main thread; after that one
/// thread at a time may use it.
class BufferFile {
public:
    explicit BufferFile(const std::string& fileName);

    /// A damaged line is logged, and costs only its own record.
    EventList LoadFromFile() const;
    /// Replaces the file in one step. A failure is logged and leaves the old file.
    void WriteToFile(const EventList& records) const;
    /// Throws `IoError`.
    void Delete() const;

private:
    std::filesystem::path path;
    std::string key;
    std::string iv;
    Ref<Logger> logger;
};

}  // namespace brinehold::analytics
