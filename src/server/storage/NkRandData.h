#pragma once

#include <array>
#include <string>

#include "platform/core/OrderedMap.h"

namespace brinehold {

/// Makes records for load tests of the cloud storage. A key keeps the first category and the first data that it gets.
class NkRandData {
public:
    static constexpr int FieldCount = 500;
    static constexpr int FieldLength = 2000;

    static NkRandData& Instance();
    /// Random letters, digits and dashes.
    static std::string MakeTestString(int length);

    void Populate();
    void DefineField(const std::string& category, const std::string& key);
    void SetField(const std::string& key, const std::string& value);
    /// Offers new data to this many random keys. Throws before `Populate`.
    void ScrambleFieldData(int count);

    OrderedMap<std::string, std::string> categories;
    OrderedMap<std::string, std::string> data;
    OrderedMap<std::string, std::string> hashes;

private:
    std::array<std::string, FieldCount> keySlots;
};

}  // namespace brinehold
