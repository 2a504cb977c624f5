/*
 * Exercises the storage from writing and reading through ownership, deletion and configuration,
 * against a test server. Most tests log in, act through storage or through the lower service from
 * ApiInstance, and compare error ids, since failures come back as values. StartAs switches to
 * another installation, and the log-in that follows continues on the server's data, which is how
 * two devices come to share one storage.
 */
#include "server/storage/NkStorageInstance.h"

#include "platform/device/Preferences.h"
#include "server/storage/NkRandData.h"
#include "support/GameServerTest.h"
#include "support/platform/Frames.h"

namespace brinehold {
namespace {

using backend::Response;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class NkStorageInstanceTest : public GameServerTest {
protected:
    // Passing no keys sends them as null, which asks for everything the user has.
    CloudValues Download() { return Await(storage->GetStorageSet(std::nullopt)).values; }
};

TEST_F(NkStorageInstanceTest, WritesReadsBlanksAndDeletes) {
    const std::string userId = LogIn();
    EXPECT_TRUE(Await(storage->GetStorageCatalog(std::nullopt)).Success());

    const auto written = Await(storage->PostSetToStorage({{"gold", " abc\n"}, {"name", "Anne ⚓"}}));
    // The hash ignores blanks around the value, while the stored value keeps them, as the download
    // below shows.
    EXPECT_EQ(written.hashes.at("gold"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(written.hashes.at("gold"), NkStorageInstance::HashLocalValue(" abc\n"));
    EXPECT_EQ(Download().at("gold").value, " abc\n");
    EXPECT_THAT(peers.Requests("/game/rpc").back().body, HasSubstr(R"("query_user_id":null,"keys":null)"));
    EXPECT_EQ(storage->LastGetMistraelUserId(), "phone");
    EXPECT_EQ(storage->LastReportedNakamaUser(), userId);

    // Deleting a key that was never written, "rum", is no error and creates no record. A deleted
    // value is overwritten with "{}" and its record remains, hence the count of 2; HardDelete is
    // what removes records.
    EXPECT_EQ(Await(storage->DeleteValues(NkKeys({"gold", "rum"}))), NkError::ErrorOk.Id);
    EXPECT_EQ(Download().at("gold").value, "{}");
    EXPECT_EQ(Download().at("name").value, "Anne ⚓");
    EXPECT_EQ(Await(storage->GetStorageStatus()).recordCount, 2);

    EXPECT_TRUE(Await(storage->HardDelete()).Success());
    EXPECT_THAT(Download(), IsEmpty());
}

TEST_F(NkStorageInstanceTest, BadAnswersBecomeErrorValues) {
    // The answers run from blank through not JSON, cut off in the middle and lacking the "call"
    // part to two error codes that map to errors of their own.
    const std::pair<std::string, NkError> cases[] = {
        {"  ", NkError::ErrorUnknown},
        {"<html>", NkError::ErrorGetCollectionRpc},
        {R"({"call":{"errorCode":12000000},"content":{"rec)", NkError::ErrorGetCollectionRpc},
        {R"({"content":{}})", NkError::ErrorGetCollectionRpc},
        {R"({"call":{"errorCode":12000013}})", NkError::ErrorRequestContentValidate},
        {R"({"call":{"errorCode":12000016}})", NkError::ErrorNoEntry},
    };
    LogIn();
    for (const auto& [answer, error] : cases) {
        // Each injected answer serves a single request, so no case can leak into the next.
        peers.Inject({.path = "/game/rpc", .times = 1, .answer = Response::Json(answer)});
        EXPECT_EQ(Await(storage->GetStorageSet(std::nullopt)).errorId, error.Id) << answer;
    }
}

TEST_F(NkStorageInstanceTest, TheCutOffStrikesCallsThatHadBegunByThen) {
    LogIn();
    std::vector<int> heard;
    const auto hear = [&](const StorageResult& result) { heard.push_back(result.errorId); };
    const auto write = storage->PostSetToStorage({{"gold", "1"}}, {}, hear);
    // The write began before this moment and is struck, though its result still carries the hash
    // of the value. SetOwnership begins afterwards and succeeds.
    storage->DropCallbacksAfter(Time::UtcNow());

    EXPECT_EQ(Await(write).errorId, NkError::ErrorCallerTimeout.Id);
    EXPECT_EQ(write.Result().hashes.size(), 1u);
    EXPECT_TRUE(Await(storage->SetOwnership({}, hear)).Success());
    // Gives the completion callbacks their frames before the list is compared.
    StepFrames();
    EXPECT_THAT(heard, ElementsAre(NkError::ErrorCallerTimeout.Id, NkError::ErrorOk.Id));
}

TEST_F(NkStorageInstanceTest, AnInstallationThatLostTheStorageIsToldAndCannotWriteUntilItReclaims) {
    LogIn();
    Await(storage->PostSetToStorage({{"gold", "1"}}));
    // The tablet takes over the storage and raises gold to 2, so the phone returns as an
    // installation that no longer owns it.
    StartAs("tablet");
    LogIn();
    Await(storage->SetOwnership());
    Await(storage->PostSetToStorage({{"gold", "2"}}));

    StartAs("phone");
    std::vector<std::string> owners;
    storage->SetActiveDeviceNotification([&](const std::string&, const NkStorageMessage& message, DateTime) {
        owners.push_back(message.MistraelUserId);
    });
    LogIn();
    // The refused write leaves the tablet's value in place, and the notice naming the new owner
    // may arrive later, hence the wait. Reading stays possible without ownership.
    EXPECT_EQ(Await(storage->PostSetToStorage({{"gold", "1"}})).errorId, NkError::ErrorRequestCallValidate.Id);
    StepUntil([&] { return !owners.empty(); });
    EXPECT_EQ(Download().at("gold").value, "2");

    Await(storage->SetOwnership());
    EXPECT_TRUE(Await(storage->PostSetToStorage({{"gold", "3"}})).Success());
    // lastOwner names the owner before the present one: the phone has just reclaimed the storage
    // from the tablet.
    EXPECT_EQ(Await(storage->GetStorageStatus()).lastOwner, "tablet");
    EXPECT_THAT(owners, ElementsAre("tablet"));
}

TEST_F(NkStorageInstanceTest, OneAccountCannotTouchTheStorageOfAnother) {
    const std::string anne = LogIn();
    Await(storage->PostSetToStorage({{"gold", "1"}}));
    const std::string annesToken = session->Token;

    session->Invalidate();
    // The saved token has to go as well, or the next log-in could resume anne's session instead of
    // opening mary's.
    Preferences::DeleteKey(NkStorageSession::PrefKeyName);
    LogIn("marys-token");
    EXPECT_THAT(Download(), IsEmpty());
    // Naming another user in the query is refused outright, rather than answered with an empty
    // collection.
    const auto peek = Await(NkStorageInstance::ApiInstance()->GetCollection({.QueryUserId = anne}, {}, {}));
    EXPECT_EQ(peek->Error, NkError::ErrorRequestContentValidate);
    Await(storage->PostSetToStorage({{"gold", "2"}}));
    Await(storage->HardDelete());

    session->Invalidate();
    // With anne's token back in the preferences, the download resumes her session without a
    // log-in. Her value is still 1, so mary's write and hard delete touched only mary's own
    // storage.
    Preferences::SetString(NkStorageSession::PrefKeyName, annesToken);
    EXPECT_EQ(Download().at("gold").value, "1");
}

TEST_F(NkStorageInstanceTest, TheDuplicateFilterLeavesOutWhatTheServerAlreadyHas) {
    LogIn();
    const std::string value = NkRandData::MakeTestString(2000);
    Await(storage->PostSetToStorage({{"gold", value}}));
    const Ref<INkStorageService> service = NkStorageInstance::ApiInstance();
    NkReqWrite::Collection collection = service->BeginCollection();

    service->SetDuplicateFilter(true);
    // Key and value are compared without the blanks around them, so " gold " and the added line
    // break still count as what the server has.
    EXPECT_EQ(service->AddCollectionFile(collection, " gold ", value + "\n", false, false),
              NkError::ErrorAddCollectionHash);
    // A blank value is refused as a bad parameter, not as a duplicate, and like the duplicate it
    // leaves the collection empty.
    EXPECT_EQ(service->AddCollectionFile(collection, "gold", " ", false, false), NkError::ErrorIllegalParameter);
    EXPECT_THAT(collection, IsEmpty());
    service->SetDuplicateFilter(false);
    EXPECT_TRUE(service->AddCollectionFile(collection, "gold", value, false, false).Success());
}

TEST_F(NkStorageInstanceTest, WithoutQueuesACompletionRunsAtOnceAndMayFailTheCall) {
    // Set before StartAs, so that the new session starts with its queues off.
    Preferences::SetInt(NkStorageSession::PrefQueueFlag, 0);
    StartAs("phone");
    LogIn();
    const Ref<INkStorageService> service = NkStorageInstance::ApiInstance();
    // A completion returns a number that ends up in CallbackResult, as the 7 below does. One that
    // throws turns the call's result into an error instead of letting the exception out.
    const auto broken = [](NkRespSimple&) -> int { throw Error("Broken"); };

    EXPECT_EQ(Await(service->HardDelete(broken, {}))->Error, NkError::ErrorHardDeleteCallback);
    EXPECT_EQ(storage->LastReportedNakamaUser(), "");
    EXPECT_EQ(Await(service->HardDelete([](NkRespSimple&) { return 7; }, {}))->CallbackResult, 7);
}

TEST_F(NkStorageInstanceTest, ConfigurationIsChecked) {
    // The round trip through JSON yields a separate configuration to spoil.
    NkStorageInstanceConf configuration = NkStorageInstanceConf::FromJson(Configuration("tablet").ToJson());
    configuration.Platform = " ";
    EXPECT_EQ(storage->Initialize(configuration), NkError::ErrorNullEmptyPlatform.Id);
    // The refused Initialize has already taken over the new id, since the platform is checked
    // after it.
    EXPECT_EQ(NkStorageInstance::SessionMuid().second, "tablet");

    // Two entries share the name "qa" and the later one wins, giving the host "new". A name not in
    // the list, such as "dev", is refused.
    const std::string clusters = R"([{"name":"qa","url":"old"},{"name":"qa","url":"new","server_key":"k","port":1}])";
    EXPECT_EQ(NkStorageInstance::ApiInstance()->LoadNamedCluster("dev", clusters), NkError::ErrorIllegalParameter);
    EXPECT_TRUE(NkStorageInstance::ApiInstance()->LoadNamedCluster("qa", clusters).Success());
    EXPECT_EQ(session->NakamaHost, "new");

    session->RequestHeader = {};
    EXPECT_EQ(Await(storage->SetOwnership()).errorId, NkError::ErrorApplicationInfo.Id);
}

TEST_F(NkStorageInstanceTest, TestDataKeepsItsFirstValues) {
    NkRandData& generator = NkRandData::Instance();
    generator.Populate();
    const std::vector<std::string> values = generator.data.Values();
    // Values that Populate has made stay as they are, so scrambling afterwards changes neither
    // their content nor their length of 2000.
    generator.ScrambleFieldData(20);
    EXPECT_EQ(generator.data.Values(), values);
    EXPECT_EQ(generator.data.at("Test_Field_499").size(), 2000u);
}

}  // namespace
}  // namespace brinehold
