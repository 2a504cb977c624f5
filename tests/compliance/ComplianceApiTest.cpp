/*
 * Checks how server answers are validated and how requests are hashed. Bodies are put together as
 * JSON text, parsed into their response type and passed to the validator together with the secret.
 * The expected signatures are hashed from text written out by hand, so a change in the order or
 * the separators shows up as a mismatch.
 */
#include <string>

#include "compliance/api/ComplianceRecords.h"
#include "framework/rest/RestAdapterHelper.h"
#include "framework/rest/RestUtils.h"
#include "platform/json/Json.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {

namespace {

using ComplianceApiTest = ApplicationTest;

constexpr char Secret[] = "s3cret";

// Only the members, without braces, because UserDataBody wraps them in the userdata object.
const std::string FullEcho =
    R"("appId":"A1","appVersion":"1.0","language":"English","platform":"android","sdkVersion":"4.3.1","userId":"U1")";

// The time is fixed at 123, which is why 123 stands in the texts that are signed below.
std::string UserDataBody(const std::string& status, const std::string& header, const std::string& userdata) {
    return R"({"responseTimestamp":123,"status":")" + status + R"(","header":")" + header + R"(","userdata":{)" +
           userdata + "}}";
}

// The version is fixed because it is signed, while the time can vary because it is not.
std::string LegalBody(const std::string& status, const std::string& header, int timestamp) {
    return R"({"responseTimestamp":)" + std::to_string(timestamp) + R"(,"status":")" + status + R"(","header":")" +
           header + R"(","version":"1700000000"})";
}

template <class Response>
bool Accepted(const std::string& body) {
    // Each response type gives a plain function of the same shape, so one table can hold checks
    // for both.
    return RestAdapterHelper::ValidateApiResponse(FromJson<Ref<Response>>(body), Secret);
}

TEST_F(ComplianceApiTest, AnAnswerPassesOnlyWhenCompleteAndSignedWithTheSecret) {
    // The echo is signed in its own order, with the server's time between the platform and the version.
    const std::string userDataHash = RestUtils::HashOf("A1-1.0-English-android-123-4.3.1-U1-s3cret");
    // Only the version and the secret are covered, so the answers timed 5 and 99 both pass with
    // this hash.
    const std::string legalHash = RestUtils::HashOf("1700000000-s3cret");
    const std::string withoutUser =
        R"("appId":"A1","appVersion":"1.0","language":"English","platform":"android","sdkVersion":"4.3.1")";
    struct Case {
        const char* what;
        bool accepted;
        bool (*check)(const std::string&);
        std::string body;
    };
    // Each refused row spoils one thing in an answer that would otherwise pass, so a failure
    // points to the rule that was lost. The echo without a user keeps the hash of the full one.
    const Case cases[] = {
        {"signed echo", true, Accepted<UserDataResponse>, UserDataBody("ok", userDataHash, FullEcho)},
        {"echo without the user", false, Accepted<UserDataResponse>, UserDataBody("ok", userDataHash, withoutUser)},
        {"empty status", false, Accepted<UserDataResponse>, UserDataBody("", userDataHash, FullEcho)},
        {"empty header", false, Accepted<UserDataResponse>, UserDataBody("ok", "", FullEcho)},
        {"other secret", false, Accepted<UserDataResponse>,
         UserDataBody("ok", RestUtils::HashOf("A1-1.0-English-android-123-4.3.1-U1-other"), FullEcho)},
        {"legal version", true, Accepted<GetLastAmendedLegalResponse>, LegalBody("ok", legalHash, 5)},
        {"legal version at another time", true, Accepted<GetLastAmendedLegalResponse>, LegalBody("ok", legalHash, 99)},
        {"legal version without status", false, Accepted<GetLastAmendedLegalResponse>, LegalBody("", legalHash, 5)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.check(c.body), c.accepted) << c.what;
    }
}

TEST_F(ComplianceApiTest, ARequestHashesSevenValuesInOrderWithAGapForAMissingLanguage) {
    EXPECT_EQ(RestUtils::CreateHeaderHash(Secret, {"A1", "1.0", "English", "android", "123", "4.3.1", "U1"}),
              RestUtils::HashOf("A1-1.0-English-android-123-4.3.1-U1-s3cret"));
    // An empty language keeps its place, which leaves two dashes in a row. Dropping it would move
    // the later values up and change the hash.
    EXPECT_EQ(RestUtils::CreateHeaderHash(Secret, {"A1", "1.0", "", "android", "123", "4.3.1", "U1"}),
              RestUtils::HashOf("A1-1.0--android-123-4.3.1-U1-s3cret"));
    EXPECT_EQ(RestUtils::HashOf("x").size(), 44U);
}

}  // namespace

}  // namespace brinehold
