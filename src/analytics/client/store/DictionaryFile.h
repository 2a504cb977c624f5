#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "framework/logging/Logger.h"
#include "platform/core/OrderedMap.h"

namespace brinehold::analytics {

/// A small map of texts in an enciphered file, with a signature in a second file. A store whose signature does not
/// match starts empty. Write failures are only logged.
class DictionaryFile {
public:
    /// The cipher of all analytics files: a key in hexadecimal, and 16 raw bytes.
    static std::string encryptionKey();
    static std::string EncryptionIV();
    /// Where a file is written before it takes its place.
    static std::filesystem::path TemporaryPath(const std::filesystem::path& path);

    /// An empty signature name or salt is derived from the file name.
    explicit DictionaryFile(const std::string& fileName, const std::string& signatureFileName = "",
                            const std::string& salt = "");

    bool HasKey(const std::string& key) const { return Find(key).has_value(); }
    void PutData(const std::string& key, const std::string& val, bool flush);
    void Remove(const std::string& key);
    void Write();
    /// Leaves nothing on the disk. Throws `IoError`.
    void DeleteFiles() const;

    void SetString(const std::string& key, const std::string& value, bool flush) { PutData(key, value, flush); }
    void SetInt(const std::string& key, int value, bool flush) { PutData(key, ToText(value), flush); }
    void SetLong(const std::string& key, std::int64_t value, bool flush) { PutData(key, ToText(value), flush); }
    void SetFloat(const std::string& key, float value, bool flush) { PutData(key, ToText(value), flush); }
    void SetBool(const std::string& key, bool value, bool flush) { PutData(key, ToText(value), flush); }

    /// These throw `FormatError` for a stored text of another kind.
    std::string GetString(const std::string& key, const std::string& fallback) const;
    int GetInt(const std::string& key, int fallback) const;
    std::int64_t GetLong(const std::string& key, std::int64_t fallback) const;
    float GetFloat(const std::string& key, float fallback) const;
    bool GetBool(const std::string& key, bool fallback) const;

private:
    using Data = OrderedMap<std::string, std::string>;

    std::optional<std::string> Find(const std::string& key) const;
    void Load();
    std::optional<Data> ReadEitherPair() const;
    std::optional<Data> ReadSigned(const std::filesystem::path& path, const std::filesystem::path& signaturePath) const;
    std::string Signature(const std::string& data) const;

    std::filesystem::path filePath;
    std::filesystem::path fileSignaturePath;
    std::string fileSalt;
    Ref<Logger> logger;
    mutable std::mutex access;
    Data dataDict;
};

}  // namespace brinehold::analytics
