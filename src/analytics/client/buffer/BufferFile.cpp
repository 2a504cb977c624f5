/*
 * Saves the record list as enciphered lines and reads it back. Loading skips lines it cannot use
 * and keeps the rest, while writing fills a temporary file that then takes the place of the real
 * one. Failures of both are logged here and do not reach the buffers.
 */
#include "analytics/client/buffer/BufferFile.h"

#include <exception>
#include <optional>

#include "analytics/AnalyticsLogger.h"
#include "analytics/client/store/DictionaryFile.h"
#include "analytics/client/store/PathProvider.h"
#include "framework/files/LocalFileReader.h"
#include "framework/files/LocalFileWriter.h"
#include "platform/device/Files.h"

namespace brinehold::analytics {
namespace {

constexpr char LoadFailure[] = "Failed to load from buffer";

/// False at the end of the file.
bool ReadRecord(EncryptedLocalReader& reader, EventList& records, const Logger& logger) {
    // Catching per line lets the loop in LoadFromFile go on after an Error. Another std::exception
    // ends the loading there, with the records read so far kept.
    try {
        const std::optional<std::string> line = reader.ReadLine();
        // Empty lines and the JSON text null hold no record. They are passed over, but still count
        // as read, so loading continues.
        if (line && !line->empty() && *line != "null") {
            records.push_back(MakeRef<const Event>(Event::Parse(*line)));
        }
        return line.has_value();
    } catch (const Error& error) {
        logger.Error(LoadFailure, error);
        // True means there may be more lines, not that this one gave a record.
        return true;
    }
}

}  // namespace

BufferFile::BufferFile(const std::string& fileName)
    : path(PathProvider::persistentDataPath() / fileName),
      key(DictionaryFile::encryptionKey()),
      iv(DictionaryFile::EncryptionIV()),
      logger(AnalyticsLogger("BufferFile")) {}

EventList BufferFile::LoadFromFile() const {
    EventList records;
    if (!Files::Exists(path)) {
        // Every first launch comes here, and so does every launch after a buffer was sent in full: no error.
        logger->Info("No buffer to load yet");
        return records;
    }
    try {
        EncryptedLocalReader reader(path, key, iv);
        while (ReadRecord(reader, records, *logger)) {
        }
    } catch (const std::exception& error) {
        logger->Error(LoadFailure, error);
    }
    return records;
}

void BufferFile::WriteToFile(const EventList& records) const {
    // The draft has a path of its own, so an exception before the move leaves the previous file
    // untouched.
    const std::filesystem::path draft = DictionaryFile::TemporaryPath(path);
    try {
        EncryptedLocalWriter writer(draft, key, iv);
        for (const Ref<const Event>& record : records) {
            writer.WriteLine(record->Serialize());
        }
        // The writer must be closed before the move, so that the draft is complete when it becomes
        // the real file.
        writer.Close();
        Files::Move(draft, path);
    } catch (const std::exception& error) {
        logger->Error("Failed to write the buffer", error);
    }
}

void BufferFile::Delete() const {
    Files::Delete(path);
    // A failed write can leave a draft behind, so it is removed too.
    Files::Delete(DictionaryFile::TemporaryPath(path));
}

}  // namespace brinehold::analytics
