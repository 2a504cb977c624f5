#include "platform/json/BinaryObjects.h"

#include <gtest/gtest.h>

#include "platform/core/DateTime.h"

namespace brinehold {
namespace {

std::string Byte(int value) {
    return std::string(1, static_cast<char>(value));
}

template <class T = std::int32_t>
std::string Number(std::type_identity_t<T> value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string Text(const std::string& text) {
    return Byte(static_cast<int>(text.size())) + text;
}

std::string Graph(const std::string& records) {
    return Byte(0) + Number(1) + Number(-1) + Number(1) + Number(0) + records + Byte(11);
}

std::string Reference(int id) {
    return Byte(9) + Number(id);
}

/// A list with room for four that holds two entries of a text and a date; the second reuses the class of the first.
std::string VersionLog() {
    const std::string utcDate = Number<std::int64_t>(DateTime(2022, 5, 1).Ticks() | std::int64_t{1} << 62);
    const std::string library = Byte(12) + Number(2) + Text("Game");
    const std::string list = Byte(4) + Number(1) + Text("System.Collections.Generic.List`1[[VersionData, Game]]") +
                             Number(3) + Text("_items") + Text("_size") + Text("_version") + Byte(4) + Byte(0) +
                             Byte(0) + Text("VersionData[]") + Number(2) + Byte(8) + Byte(8) + Reference(3) +
                             Number(2) + Number(7);
    const std::string items = Byte(7) + Number(3) + Byte(0) + Number(1) + Number(4) + Byte(4) + Text("VersionData") +
                              Number(2) + Reference(4) + Reference(5) + Byte(13) + Byte(2);
    const std::string first = Byte(5) + Number(4) + Text("VersionData") + Number(2) + Text("version") +
                              Text("<date>k__BackingField") + Byte(1) + Byte(0) + Byte(13) + Number(2) + Byte(6) +
                              Number(6) + Text("0.15.0") + utcDate;
    const std::string second = Byte(1) + Number(5) + Number(4) + Byte(6) + Number(7) + Text("0.16.0") + utcDate;
    return Graph(library + list + items + first + second);
}

TEST(BinaryObjectsTest, ReadsAListOfRecords) {
    EXPECT_EQ(ReadBinaryObjects(VersionLog()).Dump(), R"([{"version":"0.15.0","date":"2022-05-01T00:00:00Z"},)"
                                                      R"({"version":"0.16.0","date":"2022-05-01T00:00:00Z"}])");
}

TEST(BinaryObjectsTest, RefusesCutCyclicAndOversizedData) {
    const std::string whole = VersionLog();
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THROW(ReadBinaryObjects(whole.substr(0, length)), FormatError) << length;
    }
    const std::string arrayOfOne = Byte(16) + Number(1) + Number(1);
    EXPECT_THROW(ReadBinaryObjects(Graph(arrayOfOne + Reference(1))), FormatError);
    EXPECT_THROW(ReadBinaryObjects(Graph(arrayOfOne + Reference(2))), FormatError);
    EXPECT_THROW(ReadBinaryObjects(Graph(arrayOfOne + Byte(14) + Number(2'000'000'000))), FormatError);
}

}  // namespace
}  // namespace brinehold
