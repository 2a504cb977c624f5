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

/// The file has one line for each key, "key=kind value", so damage costs only the lines that it touches.
class Store {
public:
    Store() : file(DataFolder::File("preferences.txt")) { Load(); }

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
        Files::Delete(DamagedCopy());
        Changed();
    }

    void Save() {
        std::string text;
        for (const auto& [key, value] : values) {
            text += fmt::format("{}={}\n", Encoding::PercentEncode(key), std::visit(ValueWriter(), value));
        }
        if (text != savedText) {
            Files::Write(file, text);
            savedText = std::move(text);
        }
    }

private:
    std::filesystem::path DamagedCopy() const { return file.string() + ".damaged"; }

    /// Services that shut down after this store still write to it, and no later save would come.
    void Changed() {
        if (closing) {
            Save();
        }
    }

    void Load() {
        savedText = Files::ReadIfExists(file).value_or("");
        std::optional<std::string> damage;
        std::istringstream lines(savedText);
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            try {
                LoadLine(line);
            } catch (const FormatError& error) {
                damage = fmt::format("{}:{}: {}", file.string(), number, error.what());
            }
        }
        if (damage) {
            Files::Write(DamagedCopy(), savedText);
            Reports::File({ReportKind::Recorded, "Damaged preferences", *damage});
        }
    }

    void LoadLine(const std::string& line) {
        const std::size_t equals = line.find('=');
        const std::size_t blank = line.find(' ', equals);
        if (blank == std::string::npos) {
            throw FormatError("the line is incomplete");
        }
        Value value = ParseValue(line.substr(equals + 1, blank - equals - 1), line.substr(blank + 1));
        values.insert_or_assign(Encoding::PercentDecode(line.substr(0, equals)), std::move(value));
    }

    std::filesystem::path file;
    std::map<std::string, Value> values;
    std::string savedText;
    bool closing = false;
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

}  // namespace brinehold::Preferences
