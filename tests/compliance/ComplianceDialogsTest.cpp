/*
 * Drives the compliance dialogs as a player would, tapping buttons by name and reading the texts
 * on screen, and records what the controller's events announce. It also compares the phrase tables
 * of all languages with the English one, and tries addresses on the email check. The language is
 * shared through the Translator, so a test that depends on it switches it first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "compliance/dialogs/ComplianceDialogController.h"
#include "compliance/dialogs/ShowMyDataDialogs.h"
#include "compliance/phrases/Translator.h"
#include "platform/core/Strings.h"
#include "platform/device/Assets.h"
#include "platform/scene/Templates.h"
#include "support/platform/driver/Driver.h"

namespace brinehold {

namespace {

using Type = ComplianceDialogType;

// It is a LifetimeOwner so that tests can pass themselves as the owner of the event handlers they
// add.
class ComplianceDialogsTest : public testing::Test, public virtual LifetimeOwner {
protected:
    static Handle<ComplianceDialogController> MakeCanvas() {
        return Templates::Instantiate<ComplianceDialogController>("compliance/ComplianceCanvas");
    }

    Driver player{[] {}};
};

TEST_F(ComplianceDialogsTest, EveryDialogIsWordedAndFitsInEveryLanguage) {
    for (const SupportedLanguage language : EnumValues<SupportedLanguage>()) {
        // The language is set before the canvas is made, and every language gets a new canvas.
        Translator::SwitchTranslation(language);
        const auto dialogs = MakeCanvas();
        for (const Type type : EnumValues<Type>()) {
            if (type == Type::None) {
                continue;
            }
            dialogs->ShowDialog(type, {{DialogOptions::ConfirmationEmail, "anne@example.com"}});
            const Handle<Node> dialog = dialogs->GetSceneObject(type);
            player.Step(12);
            player.WaitFor(dialog);
            // A brace left in the text is either a placeholder nobody filled or a missing phrase,
            // which the Translator returns as its key in braces.
            EXPECT_FALSE(Strings::Contains(player.TextOf(dialog), "{")) << player.TextOf(dialog);
        }
        dialogs->GetNode().Destroy();
    }
}

TEST_F(ComplianceDialogsTest, TablesAgreeOnKeysPlaceholdersAndLinks) {
    // Reduces a line to its key and the marks it contains, in a fixed order, so translations may
    // move them: "K=Hi {1} {0}" becomes "K{0}{1}". Lines are compared one by one, so the keys must
    // also come in the same order.
    const auto outline = [](const std::string& address) {
        std::vector<std::string> lines;
        for (const std::string& line : Strings::Split(Assets::Read(address), '\n')) {
            lines.push_back(line.substr(0, line.find('=')));
            for (const char* mark : {"{0}", "{1}", "tosLink", "privacyPolicyLink", "legalAds"}) {
                lines.back() += Strings::Contains(line, mark) ? mark : "";
            }
        }
        return lines;
    };
    for (const std::string& table : Assets::List("compliance/phrases")) {
        EXPECT_EQ(outline(table), outline("compliance/phrases/EN.txt")) << table;
    }
    Translator::SwitchTranslationViaSystemLanguage(SystemLanguage::ChineseTraditional);
    // An unknown name leaves the language alone, whereas a known one without a table, Portuguese,
    // falls back to English.
    Translator::SwitchTranslationViaSystemLanguageString("Pirate");
    EXPECT_EQ(Translator::Instance()->Language(), SupportedLanguage::CH_TW);
    Translator::SwitchTranslationViaSystemLanguage(SystemLanguage::Portuguese);
    EXPECT_EQ(Translator::Instance()->Language(), SupportedLanguage::EN);
    EXPECT_EQ(Translator::Instance()->GetPhrase("K", {"a", "b"}), "{K with ARGS: [ a, b ]}");
}

TEST_F(ComplianceDialogsTest, TheQueueGoesOnPastADialogThatShowsAnotherInItsPlace) {
    const auto dialogs = MakeCanvas();
    std::vector<Type> shown;
    dialogs->OnShow.Add(this, [&](Type type) { shown.push_back(type); });
    dialogs->OnQueueCompleted.Add(this, [&] { shown.push_back(Type::None); });
    // Nothing is queued yet, and this must announce neither a dialog nor the end: the list below
    // starts with Error.
    dialogs->Dequeue();
    // Error is promoted last but shown first. Its button opens ShowMyData in the same place, and
    // closing that must still lead on to Success.
    dialogs->BuildQueue().Add(Type::Confirmation).Add(Type::Success).Promote(Type::Error);
    dialogs->Dequeue();

    player.Tap("okButton");
    EXPECT_TRUE(player.Sees("showMyDataDialog/errorMessage"));
    player.Tap("closeButton");
    player.Tap("okButton");
    EXPECT_THAT(shown, testing::ElementsAre(Type::Error, Type::ShowMyData, Type::Success, Type::None));
    EXPECT_FALSE(dialogs->GetNode().ActiveSelf());
}

TEST_F(ComplianceDialogsTest, TheConsentSwitchReportsAChangeOnlyWhenItEndsElsewhere) {
    const auto dialogs = MakeCanvas();
    std::vector<std::pair<bool, ConsentStatus>> answers;
    dialogs->OnConsentResultWithImmediateSync.Add(
        this, [&](bool changed, ConsentStatus status) { answers.emplace_back(changed, status); });
    // One tap turns Accept into Deny, a change. No tap and two taps both end at Accept, so they
    // are reported as unchanged.
    for (const int flips : {1, 0, 2}) {
        dialogs->ShowDialog(Type::GDPRConsent, {{DialogOptions::GdprConsentStatus, ConsentStatus::Accept}});
        for (int flip = 0; flip < flips; ++flip) {
            player.Tap("consentChangeStatusButton");
        }
        player.Tap("okButton");
    }
    const std::pair unchanged{false, ConsentStatus::Accept};
    EXPECT_THAT(answers, testing::ElementsAre(std::pair{true, ConsentStatus::Deny}, unchanged, unchanged));
}

TEST(EmailAddressTest, NeedsANameAndADottedDomain) {
    for (const char* address : {"a@b.co", "anne.b-c_d@mail.example.info", "zoë@häfen.de"}) {
        EXPECT_TRUE(ShowMyDataDialog::IsValidEmail(address)) << address;
    }
    // The last part of the domain takes two to four letters: co and info pass, c and ships do not.
    // Empty parts, blanks and a second @ are refused as well.
    for (const char* address : {"", "a@b", "@b.co", "a@b.ships", "a@b..co", "a b@c.co", "a@b@c.co", "a@b.c"}) {
        EXPECT_FALSE(ShowMyDataDialog::IsValidEmail(address)) << address;
    }
}

}  // namespace

}  // namespace brinehold
