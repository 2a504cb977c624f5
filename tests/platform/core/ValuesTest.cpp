/*
 * Pins down the value types and text helpers with exact expected results, often as tables of
 * inputs. The tests use plain gtest without the application fixture: they build values, call a
 * function and compare. Some types are checked through one another, as when enum and time values
 * go through Format, or the difference of two DateTimes is read back as a TimeSpan.
 */
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Guid.h"
#include "platform/core/Lists.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/Strings.h"
#include "platform/core/Variant.h"
#include "platform/core/Vector3.h"
#include "platform/core/Version.h"

namespace brinehold {
namespace {

struct Ship {
    // Sloop follows -1 and so is 0, Usual is a second name for that 0, and Brig is 4 with a wire
    // name of its own. The tests below rely on these numbers.
    NESTED_NAMED_ENUM(Rig, Unknown = -1, Sloop, (Brig = 4, "BRIG_2"), Usual = Sloop);
};

TEST(EnumNamesTest, NamesWireNamesAndNumbers) {
    EXPECT_EQ(EnumName(Ship::Rig::Unknown), "Unknown");
    EXPECT_EQ(EnumName(Ship::Rig::Usual), "Sloop");
    EXPECT_EQ(EnumName(static_cast<Ship::Rig>(9)), "9");
    EXPECT_EQ(EnumWireName(Ship::Rig::Brig), "BRIG_2");
    EXPECT_EQ(ParseEnum<Ship::Rig>("brig", true), Ship::Rig::Brig);
    EXPECT_FALSE(TryParseEnum<Ship::Rig>("brig"));
    // The alias is counted too: Unknown, Sloop, Brig and Usual.
    EXPECT_EQ(EnumValues<Ship::Rig>().size(), 4u);
}

TEST(FormatTest, NumberFormats) {
    // Halves round up by the decimal digits, not by the binary value: 2.675 is stored slightly
    // below that, yet F2 gives 2.68. A negative number that rounds to zero loses its sign. G7
    // turns to an exponent when seven digits cannot hold the whole part, as with 123456789.
    const std::tuple<double, const char*, const char*> cases[] = {
        {1234567.5, "N0", "1,234,568"},
        {-999.96, "N1", "-1,000.0"},
        {2.675, "F2", "2.68"},
        {0.5, "F0", "1"},
        {-0.04, "F1", "0.0"},
        {0.0004, "F2", "0.00"},
        {2.04, "0.#", "2"},
        {2.25, "0.#", "2.3"},
        {0.5, "#.00", ".50"},
        {7, "00", "07"},
        {0.256, "0%", "26%"},
        {0, "N0", "0"},
        {0.1, "", "0.1"},
        {1e-5, "", "1E-05"},
        {100, "", "100"},
        {0.095, "F2", "0.10"},
        {0.1 + 0.2, "G15", "0.3"},
        {123456789, "G7", "1.234568E+08"},
        {0.25, "G7", "0.25"},
    };
    for (const auto& [number, format, text] : cases) {
        EXPECT_EQ(ToText(number, format), text) << format;
    }
    // A float is rounded from its own short text, 0.35, although its exact value lies just below.
    EXPECT_EQ(ToText(0.35f, "F1"), "0.4");
    // The magnitude of INT64_MIN does not fit a positive int64, so it cannot simply be negated
    // first.
    EXPECT_EQ(ToText(INT64_MIN, "N0"), "-9,223,372,036,854,775,808");
    EXPECT_EQ(ToText(10, "x2"), "0a");
}

TEST(FormatTest, Patterns) {
    // Doubled braces give one brace, so {{{0:D3}}} becomes {007}, and the -6 pads Brig with two
    // spaces on its right.
    EXPECT_EQ(Format("{1}{{{0:D3}}} {2} {3,-6}|{4:mm}m {5}", 7, "a", true, Ship::Rig::Brig, TimeSpan(1, 5, 0), 0.1f),
              "a{007} True Brig  |05m 0.1");
    for (const char* pattern : {"{1}", "{0", "}", "{}", "{-1}"}) {
        EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
    }
}

TEST(NumbersTest, RoundsHalvesToEvenAndSaturates) {
    EXPECT_EQ(Numbers::RoundToInt(2.5), 2);
    EXPECT_EQ(Numbers::RoundToInt(-3.5), -4);
    EXPECT_EQ(Numbers::CeilToInt(1e30), INT32_MAX);
    EXPECT_EQ(Numbers::TruncateToInt64(-1e30), INT64_MIN);
    // Casting a NaN straight to an integer is undefined in C++, so it has a fixed result here.
    EXPECT_EQ(Numbers::FloorToInt(std::nan("")), 0);
    EXPECT_THROW(Numbers::Divide(1, 0), ArgumentError);
}

TEST(NumbersTest, ParsesWholeTextsOnly) {
    EXPECT_EQ(Numbers::TryParseInt(" +12 "), 12);
    for (const char* text : {"", "1.0", "12a", "+-1", "2147483648"}) {
        EXPECT_FALSE(Numbers::TryParseInt(text)) << text;
    }
}

TEST(StringsTest, WorksOnCharactersNotBytes) {
    EXPECT_EQ(Strings::Utf16Length("é海\U0001F99C"), 4);
    // The last character takes two UTF-16 units, making four in all. Two units from index 1 reach
    // only its first half, which is left out rather than returned broken.
    EXPECT_EQ(Strings::Utf16Substring("é海\U0001F99C", 1, 2), "海");
    EXPECT_EQ(Strings::Trim("\u3000 a b\n"), "a b");
    EXPECT_EQ(Strings::ToUpper("état"), "ÉTAT");
    EXPECT_EQ(Strings::Split(",a,,b", ','), (std::vector<std::string>{"", "a", "", "b"}));
    EXPECT_EQ(Strings::Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_TRUE(Strings::StartsWithIgnoreCase("SC_pack", "sc"));
    EXPECT_FALSE(Strings::StartsWithIgnoreCase("s", "sc"));
    EXPECT_FALSE(Strings::StartsWithIgnoreCase("gold_sc", "sc"));
}

TEST(DateTimeTest, IsoTextKeepsTheKind) {
    for (const char* text : {"0001-01-01T00:00:00", "9999-12-31T23:59:59.9999999Z", "2024-02-29T07:08:09.01Z"}) {
        EXPECT_EQ(DateTime::Parse(text).ToIsoString(), text);
    }
    const DateTime local = DateTime::Parse("2024-01-01T01:30:00+02:00");
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // The local offset depends on the machine, so the check goes through universal time: 01:30 at
    // +02:00 is 23:30 the day before.
    EXPECT_EQ(DateTime::Parse(local.ToIsoString()).ToUniversalTime().ToIsoString(), "2023-12-31T23:30:00Z");
    for (const char* text : {"", "2024-13-01", "2024-01-01T24:00:00", "2024-01-01T10:00:00Zx"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
}

TEST(DateTimeTest, ArithmeticAndFormats) {
    const DateTime time = DateTime::FromUnixMilliseconds(1'700'000'000'123);
    EXPECT_EQ(time.ToString("r"), "Tue, 14 Nov 2023 22:13:20 GMT");
    EXPECT_EQ(time.ToString("yyMMddHHmmssffffff"), "231114221320123000");
    EXPECT_EQ(DateTime::Parse(time.ToString()).ToUnixSeconds(), 1'700'000'000);
    // Midnight less the same moment a day later is minus one day and 22:13:20.123. The fraction is
    // written with seven digits and can be read back with three.
    EXPECT_EQ((time.Date() - time.AddDays(1)).ToString(), "-1.22:13:20.1230000");
    EXPECT_EQ(TimeSpan::TryParse("-1.22:13:20.123"), time.Date() - time.AddDays(1));
    EXPECT_THROW(time.AddSeconds(1e300), ArgumentError);
}

TEST(VersionTest, AMissingComponentComesFirst) {
    EXPECT_LT(Version::Parse("0.16"), Version::Parse("0.16.0"));
    // Components compare as numbers: 9 is below 16, though as text it would come after.
    EXPECT_LT(Version::Parse("0.9.5"), Version::Parse("0.16"));
    EXPECT_EQ(Version::Parse("1.2.3").ToString(), "1.2.3");
    for (const char* text : {"1", "1.2.3.4.5", "1.-2", "1..2"}) {
        EXPECT_FALSE(Version::TryParse(text)) << text;
    }
}

TEST(GuidTest, ReadsItsOwnTextAndNoOther) {
    const Guid guid = Guid::NewGuid();
    EXPECT_NE(guid, Guid::NewGuid());
    EXPECT_EQ(Guid::Parse(Strings::ToUpper(guid.ToString())), guid);
    EXPECT_FALSE(Guid::TryParse(std::string(32, 'g')));
}

TEST(OrderedMapTest, KeepsInsertionOrderAndCopiesAreIndependent) {
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    OrderedMap<std::string, int> copy = map;
    map.erase("c");
    map["c"] = 4;
    map["a"] = 5;
    // Erasing c and setting it again moves it to the end, while assigning to a keeps its place,
    // which leaves a 5, b 3, c 4.
    EXPECT_EQ(map.Values(), (std::vector{5, 3, 4}));
    EXPECT_EQ(copy.at("a"), 2);
    EXPECT_THROW(copy.Add("a", 0), ArgumentError);
    EXPECT_THROW(copy.at("z"), KeyNotFoundError);
}

TEST(VariantTest, ConvertsNumbersAndRefusesOtherMismatches) {
    const Ref<Ship> ship = MakeRef<Ship>();
    const VariantMap payload{{"count", std::int64_t{4}},
                             {"text", "12"},
                             {"ship", ship},
                             {"none", nullptr},
                             {"fleet", std::vector<Ship>(2)},
                             {"list", VariantList{1, "a"}}};
    EXPECT_EQ(payload.at("count").As<int>(), 4);
    // An enum is read from the stored number, 4 being Brig. Text is treated differently: ToInt
    // parses "12", but As<int> refuses it.
    EXPECT_EQ(payload.at("count").As<Ship::Rig>(), Ship::Rig::Brig);
    EXPECT_EQ(payload.at("text").ToInt(), 12);
    EXPECT_TRUE(payload.at("ship").As<Ref<Ship>>() == ship);
    EXPECT_TRUE(payload.at("list") == (VariantList{1.0, "a"}));
    EXPECT_TRUE(payload.at("text") == "12");
    EXPECT_THROW(payload.at("text").As<int>(), InvalidCastError);
    EXPECT_THROW(payload.at("none").As<std::string>(), InvalidCastError);
}

TEST(RandomTest, IntegerRangesLeaveOutTheirEnd) {
    // The fixed seed makes the draws repeat from run to run.
    RandomGenerator random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(random.Range(-1, 2));
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    // An empty range gives its start.
    EXPECT_EQ(random.Range(3, 3), 3);
}

/// Both kinds of vector share one implementation of these; each must still answer in its own terms.
template <class V>
class VectorMathsTest : public testing::Test {};
using VectorKinds = testing::Types<Vector2, Vector3>;
TYPED_TEST_SUITE(VectorMathsTest, VectorKinds);

TYPED_TEST(VectorMathsTest, LengthsDirectionsBlendsAndAngles) {
    using V = TypeParam;
    const V origin{};
    // Starting from zero and setting fields by name works for both types, and a z, where there is
    // one, stays 0. The two vectors make a 3-4-5 triangle with corner.
    V across{};
    across.x = 3;
    V up{};
    up.y = 4;
    const V corner = across + up;

    EXPECT_FLOAT_EQ(corner.Magnitude(), 5);
    EXPECT_FLOAT_EQ(V::Distance(across, up), 5);
    EXPECT_TRUE(V::Approximately(corner.Normalized(), corner / 5));
    // A length of 0.000005 is too short to give a direction, so the result is zero.
    EXPECT_EQ((corner * 1e-6f).Normalized(), origin);

    EXPECT_EQ(V::Lerp(origin, across, 2), across);
    EXPECT_EQ(V::LerpUnclamped(origin, across, 2), across * 2);
    EXPECT_EQ(V::MoveTowards(origin, corner, 10), corner);
    EXPECT_TRUE(V::Approximately(V::MoveTowards(origin, corner, 1), corner / 5));
    EXPECT_TRUE(V::Approximately(V::ClampMagnitude(corner, 2.5f), corner / 2));
    EXPECT_EQ(V::ClampMagnitude(corner, 6), corner);

    EXPECT_FLOAT_EQ(V::Angle(across, up), 90);
    EXPECT_FLOAT_EQ(V::Angle(across, across * -1), 180);
    EXPECT_EQ(V::Angle(origin, up), 0);
    EXPECT_FALSE(V::Approximately(origin, across * 1e-4f));
}

TEST(ListsTest, SortingKeepsTheOrderOfEqualElements) {
    const std::vector<std::string> words{"bb", "c", "aa", "a"};
    const auto length = [](const std::string& word) { return word.size(); };
    // Both pairs are tied on length, so bb stays before aa and c before a, as in the input.
    EXPECT_EQ(Lists::OrderByDescending(words, length), (std::vector<std::string>{"bb", "aa", "c", "a"}));
    EXPECT_EQ(Lists::Sum(words, length), 6u);
}

}  // namespace
}  // namespace brinehold
