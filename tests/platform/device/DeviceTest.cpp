/*
 * Checks what the program learns from the machine and what it hands over to it: languages read
 * from locale names, memory sizes, and pages to open. Opening is judged by the list of opened
 * addresses.
 */
#include "platform/device/Device.h"

#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

using DeviceTest = ApplicationTest;

TEST_F(DeviceTest, ReadsLocaleNames) {
    const std::pair<const char*, SystemLanguage> cases[] = {{"fr_CA.UTF-8", SystemLanguage::French},
                                                            {"de@euro", SystemLanguage::German},
                                                            {"zh_TW", SystemLanguage::ChineseTraditional},
                                                            {"C.UTF-8", SystemLanguage::English},
                                                            {"xx_YY", SystemLanguage::Unknown}};
    for (const auto& [name, language] : cases) {
        EXPECT_EQ(Locale::Parse(name).Language(), language) << name;
    }
    EXPECT_EQ(Locale::Parse("fr_CA.UTF-8").countryCode, "CA");
}

TEST_F(DeviceTest, MemoryFiguresAreInBytes) {
    const MemoryFigures memory = Device::Memory();
    // A figure left in kilobytes would pass this bound of 1,048,576 only from a gigabyte upwards.
    EXPECT_GT(memory.usedByApplication, 1 << 20);
    EXPECT_LE(memory.available, memory.total);
    EXPECT_EQ(memory.total >> 20, Device::Facts().systemMemoryMegabytes);
}

TEST_F(DeviceTest, OpensOnlyWebPages) {
    // The refusal is silent: nothing is thrown, and the address is missing from the list below.
    Device::OpenUrl("file:///usr/bin/true");
    Device::OpenUrl("https://example.com/terms");
    EXPECT_THAT(Device::OpenedUrls(), testing::ElementsAre("https://example.com/terms"));
}

}  // namespace
}  // namespace brinehold
