#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "framework/crypto/RijndaelConverter.h"
#include "platform/core/Ref.h"
#include "platform/device/FileDescriptor.h"

namespace brinehold {

class Logger;

/// Writes a text file line by line, without buffering. Opening and writing throw `IoError`.
class LocalFileWriter {
public:
    /// Makes the file, or empties an existing one.
    explicit LocalFileWriter(std::filesystem::path fileName);
    virtual ~LocalFileWriter();

    virtual void WriteLine(std::string_view line);
    /// Waits until the file is on the disk, so that it can then take another's place. A failure is only logged.
    void Close();

private:
    Ref<Logger> logger;
    std::filesystem::path fileName;
    std::optional<FileDescriptor> writer;
};

/// Writes one enciphered line for each line of text. The converter comes first so that a bad key spares the file.
class EncryptedLocalWriter : private RijndaelConverter, public LocalFileWriter {
public:
    EncryptedLocalWriter(std::filesystem::path fileName, std::string_view key, std::string iv);

    void WriteLine(std::string_view line) override;
};

}  // namespace brinehold
