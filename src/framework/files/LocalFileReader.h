#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "framework/crypto/RijndaelConverter.h"

namespace brinehold {

/// Reads a text file line by line. Both reading functions give nothing at its end and after `Close`.
class LocalFileReader {
public:
    /// Throws `IoError` when the file is missing or cannot be read.
    explicit LocalFileReader(const std::filesystem::path& fileName);
    virtual ~LocalFileReader() = default;

    /// A line may end in any of the three usual ways.
    virtual std::optional<std::string> ReadLine();
    virtual std::optional<std::string> ReadToEnd();
    void Close() { position = text.size(); }

private:
    std::string text;
    std::size_t position = 0;
};

/// Reads what an `EncryptedLocalWriter` wrote. A damaged line throws `FormatError`.
class EncryptedLocalReader : public LocalFileReader {
public:
    EncryptedLocalReader(const std::filesystem::path& fileName, std::string_view key, std::string iv);

    std::optional<std::string> ReadLine() override;
    /// The remaining lines joined by line feeds, without any at the end.
    std::optional<std::string> ReadToEnd() override;

private:
    RijndaelConverter converter;
};

}  // namespace brinehold
