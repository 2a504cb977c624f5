/*
 * Checks that the constants for terms hold the exact keys, and that the functions for terms look
 * their text up at the moment of the call.
 */
#include "platform/device/Assets.h"
#include "support/platform/ApplicationTest.h"
#include "ui/terms/Fleets.h"
#include "ui/terms/Report___Banning.h"
#include "ui/terms/Saga.h"

namespace brinehold {
namespace {

using TermCatalogueTest = ApplicationTest;

TEST_F(TermCatalogueTest, NamesInCodeStandForTheKeysAsTheyAreSpelt) {
    // Characters that a C++ name cannot hold become underscores, so " & " turns into three.
    EXPECT_STREQ(ScriptTerms::Fleets::Fight_, "Fleets/Fight!");
    EXPECT_STREQ(ScriptTerms::Report___Banning::ReportPlayer, "Report & Banning/ReportPlayer");
    EXPECT_STREQ(ScriptTerms::Saga::e1_m10_Title, "Saga/e1_m10_Title");
}

TEST_F(TermCatalogueTest, EveryReadFollowsTheCurrentLanguage) {
    Assets::Add("text/xx/saga.txt", "Saga/e1_Name = one");
    Assets::Add("text/yy/saga.txt", "Saga/e1_Name = two");

    // The same call must give both texts, so its result cannot be cached across languages.
    Localization::SetLanguage("xx");
    EXPECT_EQ(ScriptLocalization::Saga::e1_Name(), "one");
    Localization::SetLanguage("yy");
    EXPECT_EQ(ScriptLocalization::Saga::e1_Name(), "two");
}

}  // namespace
}  // namespace brinehold
