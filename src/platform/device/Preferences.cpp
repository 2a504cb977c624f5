#include "platform/device/Preferences.h"

#include <charconv>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <utility>
#include <variant>

#include <fmt/format.h>

#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/core/Reports.h"
#include "platform/device/Crypto.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Encoding.h"
#include "platform/device/Files.h"

namespace brinehold::Preferences {
namespace {

using Value = std::variant<std::string, int, float>;

template <class Number>
Number ParseNumber(const std::string& text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw FormatError("a number is malformed");
    }
    return number;
}

Value ParseValue(const std::string& kind, const std::string& text) {
    if (kind == "string") {
        return Encoding::PercentDecode(text);
    }
    if (kind == "int") {
        return ParseNumber<int>(text);
    }
    if (kind == "float") {
        return ParseNumber<float>(text);
    }
    throw FormatError("the kind of value is unknown");
}

struct ValueWriter {
    std::string operator()(const std::string& text) const { return "string " + Encoding::PercentEncode(text); }
    std::string operator()(int number) const { return fmt::format("int {}", number); }
    std::string operator()(float number) const { return fmt::format("float {}", number); }
};

/// What one file holds, and whether all of it could be read.
struct Reading {
    std::map<std::string, Value> values;
    /// The first fault found, with its line.
    std::optional<std::string> damage;
};

/// The file has one line for each key, "key=kind value", so damage costs only the lines that it touches. Its last line
/// holds a digest of the others under a key that no real key encodes to, so that damage which leaves the lines
/// readable shows too. A copy of the same text is kept beside it, for when the file is damaged anyway.
class Store {
public:
    Store() : file(DataFolder::File("preferences.txt")), lastGoodCopy(DataFolder::File("preferences_backup.txt")) {
        Load();
    }

    void Shutdown() {
        Save();
        closing = true;
    }

    bool Has(const std::string& key) const { return values.contains(key); }

    template <class T>
    T Get(const std::string& key, const T& fallback) const {
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    void Set(const std::string& key, Value value) {
        values.insert_or_assign(key, std::move(value));
        Changed();
    }

    void Delete(const std::string& key) {
        values.erase(key);
        Changed();
    }

    void DeleteAll() {
        values.clear();
        lost = false;
        Files::Delete(DamagedCopy());
        Files::Delete(DamagedBackupCopy());
        Changed();
    }

    void Save() {
        std::string text;
        for (const auto& [key, value] : values) {
            text += fmt::format("{}={}\n", Encoding::PercentEncode(key), std::visit(ValueWriter(), value));
        }
        text += DigestLine(text);
        if (text != savedText) {
            // Each write replaces its file in one step, and the file goes first: whenever the copy is newer, the
            // file was damaged after it had been written.
            Files::Write(file, text);
            Files::Write(lastGoodCopy, text);
            savedText = std::move(text);
        }
    }

    bool Lost() const { return lost; }

private:
    static constexpr char DigestKey[] = "#digest";

    std::filesystem::path DamagedCopy() const { return file.string() + ".damaged"; }
    std::filesystem::path DamagedBackupCopy() const { return lastGoodCopy.string() + ".damaged"; }

    static std::string DigestLine(const std::string& text) {
        return fmt::format("{}=string {}\n", DigestKey, Encoding::ToHex(Crypto::Sha256(text)));
    }

    /// Services that shut down after this store still write to it, and no later save would come.
    void Changed() {
        if (closing) {
            Save();
        }
    }

    void Load() {
        const std::optional<std::string> text = Files::ReadIfExists(file);
        const std::optional<std::string> copyText = Files::ReadIfExists(lastGoodCopy);
        // Files of builds before the digest have none, and no copy beside them.
        const bool digestRequired = copyText.has_value();
        Reading reading = text ? Read(*text, file, digestRequired) : Reading{};
        if (!text && copyText) {
            reading.damage = file.string() + ": the file is missing";
        }
        if (!reading.damage) {
            values = std::move(reading.values);
            // A copy that lags behind, after an end between the two writes, is brought up to date by the next save.
            savedText = copyText == text ? text.value_or("") : "";
            return;
        }
        if (text) {
            Files::Write(DamagedCopy(), *text);
        }
        Reading copy = copyText ? Read(*copyText, lastGoodCopy, true) : Reading{};
        if (copyText && !copy.damage) {
            values = std::move(copy.values);
            Reports::File({ReportKind::Recorded, "Damaged preferences",
                           *reading.damage + "; restored from " + lastGoodCopy.string()});
            Save();
            return;
        }
        // Damage can leave a line readable with its value garbled, and a garbled id or token would be sent on as the
        // player's own, so nothing of either file is kept: the game starts from clean preferences. Both files stay
        // aside as they are, since the next save writes over the file and its copy.
        if (copyText) {
            Files::Write(DamagedBackupCopy(), *copyText);
        }
        savedText = text.value_or("");
        lost = true;
        Reports::File({ReportKind::Recorded, "Damaged preferences",
                       *reading.damage + (copyText ? "; the last good copy is damaged too: " + *copy.damage
                                                   : "; there is no last good copy")});
    }

    static Reading Read(const std::string& text, const std::filesystem::path& path, bool digestRequired) {
        Reading reading;
        std::istringstream lines(text);
        std::string line;
        std::size_t start = 0;
        bool hasDigest = false;
        for (int number = 1; std::getline(lines, line); ++number) {
            try {
                if (line.starts_with(std::string(DigestKey) + "=")) {
                    // Compared with all that follows, so the digest must be the last line.
                    if (text.substr(start) != DigestLine(text.substr(0, start))) {
                        throw FormatError("the digest does not match the lines above it");
                    }
                    hasDigest = true;
                } else {
                    LoadLine(line, reading.values);
                }
            } catch (const FormatError& error) {
                reading.damage = reading.damage.value_or(fmt::format("{}:{}: {}", path.string(), number, error.what()));
            }
            start += line.size() + 1;
        }
        if (!hasDigest && digestRequired && !reading.damage) {
            reading.damage = path.string() + ": the digest is missing";
        }
        return reading;
    }

    static void LoadLine(const std::string& line, std::map<std::string, Value>& values) {
        const std::size_t equals = line.find('=');
        const std::size_t blank = line.find(' ', equals);
        if (blank == std::string::npos) {
            throw FormatError("the line is incomplete");
        }
        Value value = ParseValue(line.substr(equals + 1, blank - equals - 1), line.substr(blank + 1));
        values.insert_or_assign(Encoding::PercentDecode(line.substr(0, equals)), std::move(value));
    }

    std::filesystem::path file;
    std::filesystem::path lastGoodCopy;
    std::map<std::string, Value> values;
    std::string savedText;
    bool closing = false;
    bool lost = false;
};

}  // namespace

bool HasKey(const std::string& key) {
    return Slot<Store>().Has(key);
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return Slot<Store>().Get(key, fallback);
}

int GetInt(const std::string& key, int fallback) {
    return Slot<Store>().Get(key, fallback);
}

float GetFloat(const std::string& key, float fallback) {
    return Slot<Store>().Get(key, fallback);
}

void SetString(const std::string& key, const std::string& value) {
    Slot<Store>().Set(key, value);
}

void SetInt(const std::string& key, int value) {
    Slot<Store>().Set(key, value);
}

void SetFloat(const std::string& key, float value) {
    Slot<Store>().Set(key, value);
}

void DeleteKey(const std::string& key) {
    Slot<Store>().Delete(key);
}

void DeleteAll() {
    Slot<Store>().DeleteAll();
}

void Save() {
    Slot<Store>().Save();
}

bool WereLost() {
    return Slot<Store>().Lost();
}

}  // namespace brinehold::Preferences
