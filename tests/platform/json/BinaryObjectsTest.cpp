/*
 * Reads serialized object graphs into JSON and checks that malformed ones end in FormatError. The
 * samples are put together from small helpers, so a broken graph differs from a good one in a
 * known place.
 */
#include "platform/json/BinaryObjects.h"

#include <gtest/gtest.h>

#include "support/platform/BinarySamples.h"

namespace brinehold {
namespace {

using namespace BinarySamples;

TEST(BinaryObjectsTest, ReadsAListOfRecords) {
    EXPECT_EQ(ReadBinaryObjects(VersionLog()).Dump(), R"([{"version":"0.15.0","date":"2022-05-01T00:00:00Z"},)"
                                                      R"({"version":"0.16.0","date":"2022-05-01T00:00:00Z"}])");
}

TEST(BinaryObjectsTest, RefusesCutCyclicAndOversizedData) {
    const std::string whole = VersionLog();
    // The loop stops one byte short of the whole, so even the loss of the last byte must be
    // noticed.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THROW(ReadBinaryObjects(whole.substr(0, length)), FormatError) << length;
    }
    const std::string arrayOfOne = Byte(16) + Number(1) + Number(1);
    EXPECT_THROW(ReadBinaryObjects(Graph(arrayOfOne + Reference(1))), FormatError);
    EXPECT_THROW(ReadBinaryObjects(Graph(arrayOfOne + Reference(2))), FormatError);
    // A few bytes can claim a count of two billion, and the refusal has to come before memory is
    // filled to match.
    EXPECT_THROW(ReadBinaryObjects(Graph(arrayOfOne + Byte(14) + Number(2'000'000'000))), FormatError);
}

}  // namespace
}  // namespace brinehold
