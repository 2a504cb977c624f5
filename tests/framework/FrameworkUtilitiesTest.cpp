/*
 * Checks the framework's helpers for files, compression, text, clocks, queues, loosely typed
 * values and device information, mostly against fixed results. File tests write into the data
 * folder and read back from there. The test of the application information restarts the
 * application between its cases, because values once read are kept.
 */
#include "framework/crypto/CryptoExtensions.h"
#include "framework/errors/OrvoException.h"
#include "framework/files/CompressUtils.h"
#include "framework/files/LocalFileReader.h"
#include "framework/files/LocalFileWriter.h"
#include "framework/info/ApplicationInfo.h"
#include "framework/info/Language.h"
#include "framework/utilities/CollectionExtensions.h"
#include "framework/utilities/ConcurrentQueue.h"
#include "framework/utilities/DateTimeUtils.h"
#include "framework/utilities/EngineTimeWrapper.h"
#include "framework/utilities/EnumUtils.h"
#include "framework/utilities/ObjectExtensions.h"
#include "framework/utilities/StringExtensions.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Device.h"
#include "platform/device/Encoding.h"
#include "platform/device/Files.h"
#include "platform/device/Settings.h"
#include "support/platform/ApplicationTest.h"
#include "support/platform/Frames.h"

namespace brinehold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using FrameworkUtilitiesTest = ApplicationTest;

const std::string Key = "000102030405060708090a0b0c0d0e0f";
const std::string Iv(16, 'v');

TEST_F(FrameworkUtilitiesTest, EncipheredFilesKeepTheirLines) {
    const std::filesystem::path file = DataFolder::File("log");
    EncryptedLocalWriter writer(file, Key, Iv);
    // Creating the writer already creates the file, so the reader opens it and finds no text; a
    // missing file throws IoError instead, as the end of this test shows.
    EXPECT_FALSE(EncryptedLocalReader(file, Key, Iv).ReadToEnd());
    // The line of blanks comes back empty, the leading blank before matey is kept, and the last
    // empty line leaves no trace in the text read back.
    for (const char* line : {"ahoy", "   ", " matey é", ""}) {
        writer.WriteLine(line);
    }
    EXPECT_THAT(Files::Read(file), testing::Not(HasSubstr("ahoy")));
    EXPECT_THROW(EncryptedLocalWriter(file, "abc", Iv), FormatError);
    EXPECT_EQ(EncryptedLocalReader(file, Key, Iv).ReadToEnd(), "ahoy\n\n matey é");

    // Text that the writer did not produce is reported as a FormatError when it is read, not
    // returned as it stands.
    Files::Write(file, "not enciphered");
    EXPECT_THROW(EncryptedLocalReader(file, Key, Iv).ReadLine(), FormatError);
    EXPECT_THROW(LocalFileReader(DataFolder::File("missing")), IoError);
}

TEST_F(FrameworkUtilitiesTest, LinesMayEndInAnyWay) {
    // A carriage return followed by a line feed ends one line, and a carriage return alone ends
    // one too. This gives a, b and an empty line; ReadToEnd then returns the rest with its line
    // feed untouched.
    Files::Write(DataFolder::File("text"), "a\r\nb\r\rc\nd");
    LocalFileReader reader(DataFolder::File("text"));
    for (const char* line : {"a", "b", ""}) {
        EXPECT_EQ(reader.ReadLine(), line);
    }
    EXPECT_EQ(reader.ReadToEnd(), "c\nd");
    EXPECT_FALSE(reader.ReadLine());
}

TEST_F(FrameworkUtilitiesTest, CompressedTextCarriesItsLength) {
    // The empty text has to survive the round trip as well; it still yields compressed bytes,
    // unlike the empty input refused at the end.
    for (const std::string& text : {std::string(), std::string(258, 'x')}) {
        EXPECT_EQ(CompressUtils::DecompressGzip(CompressUtils::CompressGzip(text)), text);
    }
    std::string bytes = Encoding::FromBase64(CompressUtils::CompressGzip(std::string(258, 'x')));
    // The length 258 is 0x102, stored in four bytes with the lowest first: 02 01 00 00. The bytes
    // 1f 8b after it are the start of the gzip data.
    EXPECT_EQ(Encoding::ToHex(bytes.substr(0, 6)), "020100001f8b");
    // Byte 3 is the highest of the length. With 7f the length claims over two billion bytes, and
    // with ff it is negative as a signed number; both must be refused.
    for (const char lie : {'\x7f', '\xff'}) {
        bytes.at(3) = lie;
        EXPECT_THROW(CompressUtils::DecompressGzip(Encoding::ToBase64(bytes)), FormatError);
    }
    EXPECT_THROW(CompressUtils::DecompressGzip(""), FormatError);
}

TEST_F(FrameworkUtilitiesTest, TextForms) {
    EXPECT_EQ(CryptoExtensions::ToMD5("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(CryptoExtensions::ToHMACSHA1("what do ya want for nothing?", "Jefe"), "7/zfauXrL6LSdBbV8YTfnCWafHk=");
    // The plus sign becomes a minus, the slash an underscore, and the padding is dropped.
    EXPECT_EQ(StringExtensions::Base64ToUrl("a+/b=="), "a-_b");
    EXPECT_TRUE(StringExtensions::IsAlphaNumericWithUnderscore("a_Z9"));
    EXPECT_FALSE(StringExtensions::IsAlphaNumericWithUnderscore(""));
    EXPECT_FALSE(StringExtensions::IsAlphaNumeric("a_"));
    EXPECT_FALSE(StringExtensions::IsAlpha("a9"));
    // Parsing ignores the case of the letters, and the flag true asks for the name in lower case.
    EXPECT_EQ(EnumUtils::ToString(std::optional(EnumUtils::Parse<Language>("Pt_bR")), true), "pt_br");
    EXPECT_EQ(LanguageExtensions::GetName(LanguageExtensions::ToLanguage(SystemLanguage::Turkish)), "Türkçe");
    EXPECT_EQ(LanguageExtensions::GetName(static_cast<Language>(9)), "English");
}

TEST_F(FrameworkUtilitiesTest, Clocks) {
    // Seconds are rounded down, not towards zero: 999 milliseconds after the epoch is still 0, and
    // one millisecond before it is already -1.
    EXPECT_EQ(DateTimeExtensions::ToEpochSeconds(DateTimeUtils::Epoch().AddMilliseconds(999)), 0);
    EXPECT_EQ(DateTimeExtensions::ToEpochSeconds(DateTimeUtils::FromEpochSeconds(0).AddMilliseconds(-1)), -1);
    // One second of frames at half speed: the real time advances by 1, the time since the level
    // was loaded by 0.5.
    Time::SetTimeScale(0.5f);
    StepFrames(FramesPerSecond);
    EXPECT_NEAR(EngineTimeWrapper().GetRealtimeSinceStartup(), 1, 1e-3);
    EXPECT_NEAR(EngineTimeWrapper().GetTimeSinceLevelLoad(), 0.5, 1e-3);
}

TEST_F(FrameworkUtilitiesTest, TheQueueLosesNothingBetweenThreads) {
    auto queue = ConcurrentQueue<int>::InitFromArray({1, 2});
    EXPECT_EQ(queue.Dequeue(), 1);
    EXPECT_THAT(queue.ToArray(), ElementsAre(2));
    queue.Clear();
    EXPECT_THROW(queue.Peek(), InvalidOperationError);

    constexpr int Items = 20000;
    // Declared after the queue, so the thread is joined before the queue is destroyed, even when
    // the assertion below leaves the test early.
    const std::jthread producer([&] {
        for (int item = 0; item < Items; ++item) {
            queue.Enqueue(item);
        }
    });
    for (int expected = 0; expected < Items;) {
        // This thread alone removes items, so a count above zero guarantees that Dequeue finds
        // one. The expected number advances with each item taken, so a lost or swapped item shows
        // up as a mismatch.
        if (queue.Count() > 0) {
            ASSERT_EQ(queue.Dequeue(), expected++);
        }
    }
}

TEST_F(FrameworkUtilitiesTest, LooseValues) {
    // A stored null counts as missing and gives the default 7, while a stored zero is a value and
    // is returned.
    const VariantMap map{{"null", nullptr}, {"zero", 0}};
    EXPECT_EQ(DictionaryExtensions::Get(map, "null", 7), Variant(7));
    EXPECT_EQ(DictionaryExtensions::Get(map, "zero", 7), Variant(0));
    EXPECT_THAT(ObjectExtensions::As<int>({1, "two", nullptr, 3}), ElementsAre(1, 3));
    EXPECT_THROW(ObjectExtensions::ConvertTo<int>(nullptr), NullReferenceError);

    struct Rank {
        int level;
    };
    // The attribute is found through a static function chosen by its tag type. Captain inherits it
    // and gives 3; Rank has no such function and gives no value.
    struct Officer {
        static Rank GetAttribute(std::type_identity<Rank>) { return {3}; }
    };
    struct Captain : Officer {};
    const auto level = [](Rank rank) { return rank.level; };
    EXPECT_EQ((AttributeExtensions::GetAttributeValue<Rank, Captain>(level)), 3);
    EXPECT_FALSE((AttributeExtensions::GetAttributeValue<Rank, Rank>(level)));
}

TEST_F(FrameworkUtilitiesTest, ApplicationInfoReadsTheDeviceOnce) {
    // A language without a country keeps the underscore, and the C locale falls back to en_US.
    // Without the restart, each case would see the locale read by the previous one.
    for (const auto& [name, expected] : {std::pair("fr_CA.UTF-8", "fr_CA"), {"de", "de_"}, {"C", "en_US"}}) {
        Restart();
        Device::Facts().locale = Locale::Parse(name);
        EXPECT_EQ(ApplicationInfo::CurrentLocale(), expected);
    }
    // No restart here, so the changed device locale goes unnoticed.
    Device::Facts().locale = Locale::Parse("it_IT");
    EXPECT_EQ(ApplicationInfo::CurrentLocale(), "en_US");
    EXPECT_THAT([] { ApplicationInfo::ApplicationId(); },
                ThrowsMessage<OrvoException>(HasSubstr("[60400002] Missing ApplicationId")));

    Restart();
    Settings::Override("application.buildNumber", "latest");
    EXPECT_THAT([] { ApplicationInfo::Version(); },
                ThrowsMessage<OrvoException>(HasSubstr("unable to obtain package info")));
}

}  // namespace
}  // namespace brinehold
