#include "analytics/client/store/DictionaryFile.h"

#include <exception>

#include "analytics/AnalyticsLogger.h"
#include "analytics/client/store/MD5Tool.h"
#include "analytics/client/store/PathProvider.h"
#include "framework/files/LocalFileReader.h"
#include "framework/files/LocalFileWriter.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/device/Encoding.h"
#include "platform/device/Files.h"
#include "platform/device/Settings.h"
#include "platform/json/Json.h"

namespace brinehold::analytics {
namespace {

constexpr char UnreadableMessage[] = "[Analytics] Error reading analytics '{0}' file. First launch?";
constexpr char FirstLaunchMessage[] = "[Analytics] No analytics '{0}' file yet: a first launch.";

void WriteOneLine(const std::filesystem::path& path, const std::string& line) {
    EncryptedLocalWriter(path, DictionaryFile::encryptionKey(), DictionaryFile::EncryptionIV()).WriteLine(line);
}

}  // namespace

std::string DictionaryFile::encryptionKey() {
    return Settings::Get("analytics.fileKey");
}

std::string DictionaryFile::EncryptionIV() {
    return Encoding::FromHex(Settings::Get("analytics.fileIv"));
}

std::filesystem::path DictionaryFile::TemporaryPath(const std::filesystem::path& path) {
    return path.string() + ".tmp";
}

DictionaryFile::DictionaryFile(const std::string& fileName, const std::string& signatureFileName,
                               const std::string& salt)
    : filePath(PathProvider::persistentDataPath() / fileName),
      fileSignaturePath(PathProvider::persistentDataPath() /
                        (signatureFileName.empty() ? fileName + ".signature" : signatureFileName)),
      fileSalt(salt.empty() ? MD5Tool::CalculateMD5Hash(Settings::Get("analytics.fileSalt") + fileName) : salt),
      logger(AnalyticsLogger("DictionaryFile")) {
    Log::Info(" >>> Session file: " + filePath.string());
    Load();
}

void DictionaryFile::PutData(const std::string& key, const std::string& val, bool flush) {
    {
        const std::lock_guard lock(access);
        dataDict.insert_or_assign(key, val);
    }
    if (flush) {
        Write();
    }
}

void DictionaryFile::Remove(const std::string& key) {
    {
        const std::lock_guard lock(access);
        dataDict.erase(key);
    }
    Write();
}

void DictionaryFile::Write() {
    const std::lock_guard lock(access);
    try {
        const std::string data = ToJson(dataDict);
        WriteOneLine(TemporaryPath(filePath), data);
        WriteOneLine(TemporaryPath(fileSignaturePath), Signature(data));
        // Both go before either returns, so a crash leaves a pair that is incomplete, never one that does not match.
        Files::Delete(filePath);
        Files::Delete(fileSignaturePath);
        Files::Copy(TemporaryPath(filePath), filePath);
        Files::Copy(TemporaryPath(fileSignaturePath), fileSignaturePath);
    } catch (const std::exception& error) {
        logger->Fatal("[Analytics] Error writing to file '{0}'", filePath.string(), error);
    }
}

void DictionaryFile::DeleteFiles() const {
    for (const std::filesystem::path& path : {filePath, fileSignaturePath}) {
        Files::Delete(path);
        Files::Delete(TemporaryPath(path));
    }
}

std::string DictionaryFile::GetString(const std::string& key, const std::string& fallback) const {
    return Find(key).value_or(fallback);
}

int DictionaryFile::GetInt(const std::string& key, int fallback) const {
    const std::optional<std::string> text = Find(key);
    return text ? Numbers::ParseInt(*text) : fallback;
}

std::int64_t DictionaryFile::GetLong(const std::string& key, std::int64_t fallback) const {
    const std::optional<std::string> text = Find(key);
    return text ? Numbers::ParseInt64(*text) : fallback;
}

float DictionaryFile::GetFloat(const std::string& key, float fallback) const {
    const std::optional<std::string> text = Find(key);
    return text ? Numbers::ParseFloat(*text) : fallback;
}

bool DictionaryFile::GetBool(const std::string& key, bool fallback) const {
    const std::optional<std::string> text = Find(key);
    return text ? Numbers::ParseBool(*text) : fallback;
}

std::optional<std::string> DictionaryFile::Find(const std::string& key) const {
    const std::lock_guard lock(access);
    const std::string* text = dataDict.TryGet(key);
    return text ? std::optional(*text) : std::nullopt;
}

void DictionaryFile::Load() {
    try {
        if (const std::optional<Data> data = ReadEitherPair()) {
            dataDict = *data;
            logger->Info("[Analytics] Successfully restored analytics file '{0}'.", filePath.string());
            return;
        }
    } catch (const std::exception& error) {
        logger->Error(UnreadableMessage, filePath.string(), error);
    }
    logger->Info("[Analytics] Loading file {0} failed.", filePath.string());
}

std::optional<DictionaryFile::Data> DictionaryFile::ReadEitherPair() const {
    if (Files::Exists(filePath) && Files::Exists(fileSignaturePath)) {
        return ReadSigned(filePath, fileSignaturePath);
    }
    if (Files::Exists(TemporaryPath(filePath)) && Files::Exists(TemporaryPath(fileSignaturePath))) {
        return ReadSigned(TemporaryPath(filePath), TemporaryPath(fileSignaturePath));
    }
    // Every first launch comes here. Nothing is wrong, so it is no error, and there is nothing for the crash reporters.
    logger->Info(FirstLaunchMessage, filePath.string());
    return std::nullopt;
}

std::optional<DictionaryFile::Data> DictionaryFile::ReadSigned(const std::filesystem::path& path,
                                                               const std::filesystem::path& signaturePath) const {
    EncryptedLocalReader store(path, encryptionKey(), EncryptionIV());
    const std::optional<std::string> signature =
        EncryptedLocalReader(signaturePath, encryptionKey(), EncryptionIV()).ReadLine();
    Data data;
    std::string lines;
    while (const std::optional<std::string> line = store.ReadLine()) {
        data = FromJson<Data>(*line, path.filename().string());
        lines += *line;
    }
    return signature == Signature(lines) ? std::optional(data) : std::nullopt;
}

std::string DictionaryFile::Signature(const std::string& data) const {
    return MD5Tool::CalculateMD5Hash(fileSalt + data + fileSalt);
}

}  // namespace brinehold::analytics
