/*
 * Tests the ladder's remote calls as one signed-in captain, going through the game server's
 * client. Accepted calls come back as parsed JSON, and refused ones are reduced to their gRPC
 * code. The tests cover which profile fields a client may set, how a profile follows fleet
 * membership, and which requests are turned away.
 */
#include "backend/pvp/PvpLadder.h"

#include "platform/json/JsonValue.h"
#include "platform/net/game_server/GameServerClient.h"
#include "support/GameServerTest.h"

namespace brinehold {
namespace {

class PvpLadderTest : public GameServerTest {
protected:
    // `anne` is built with `client`, so `client` has to stay declared before it.
    PvpLadderTest() : client(NewClient()), anne(Await(client->Authenticate(IdentityKind::Custom, "anne"))) {}

    JsonValue Call(const std::string& rpc, const std::string& body) {
        return JsonValue::Parse(Await(client->Rpc(anne, rpc, body)));
    }

    GrpcCode RefusalOf(const std::string& rpc, const std::string& body) {
        try {
            Await(client->Rpc(anne, rpc, body));
        } catch (const ApiResponseError& refusal) {
            return refusal.grpcCode;
        }
        // Reached when the call is accepted. No test expects Unknown, so a request that wrongly
        // goes through fails the comparison.
        return GrpcCode::Unknown;
    }

    Ref<GameServerClient> client;
    Ref<GameServerSession> anne;
};

TEST_F(PvpLadderTest, AProfileBelongsToTheTokenAndKeepsWhatTheServerDecides) {
    // The request claims another captain's id, a high trophy count and the bot flag. The stored
    // profile takes its id from the session instead, with 0 trophies and no bot flag.
    const JsonValue stored = Call("set_profile", R"({"id": "captain-rook", "playerName": "Anne", "trophyCount": 9999,
                                                     "bot": true, "pirateLevel": 6})");
    EXPECT_EQ(stored.At("id").AsString(), anne->UserId());
    EXPECT_EQ(stored.At("trophyCount").AsInt(), 0);
    EXPECT_FALSE(stored.At("bot").AsBool());
    // Reads the claimed id as well, to show that the upload did not overwrite that profile's name
    // or its 400 trophies.
    const JsonValue rook = Call("get_profiles", R"({"ids": ["captain-rook"]})").At("captain-rook");
    EXPECT_EQ(rook.At("playerName").AsString(), "Captain Rook");
    EXPECT_EQ(rook.At("trophyCount").AsInt(), 400);
}

// The client takes its fleet from the profile that each upload returns, so the profile must follow the fleets.
TEST_F(PvpLadderTest, AProfileNamesTheFleetTheCaptainSailsInNow) {
    const JsonValue fleet =
        Call("create_group", R"({"name": "Gulls", "description": "Fair winds", "avatarUrl": "gull"})");
    const std::string fleetId = fleet.At("id").AsString();
    EXPECT_EQ(Call("set_profile", R"({"playerName": "Anne"})").At("fleetId").AsString(), fleetId);
    Call("leave_group", R"({"groupId": ")" + fleetId + R"("})");
    // The same upload as before now returns an empty fleet id, so the field is worked out afresh
    // and not kept from the earlier profile.
    EXPECT_EQ(Call("set_profile", R"({"playerName": "Anne"})").At("fleetId").AsString(), "");
}

TEST_F(PvpLadderTest, OversizedOrMalformedRequestsAreRefused) {
    // The 65 letters here and the 101 ids below have to exceed what the server accepts, so they
    // must grow if its limits do.
    const std::string longName(65, 'a');
    std::string ids = R"({"ids": [)";
    for (int index = 0; index < 101; ++index) {
        // The comma goes before each id but the first, giving "0","1","2". The list stays valid
        // JSON and is refused for its length, not its form.
        ids += (index ? ",\"" : "\"") + std::to_string(index) + "\"";
    }
    ids += "]}";
    for (const auto& [rpc, body] : std::vector<std::pair<std::string, std::string>>{
             {"set_profile", R"({"playerName": ")" + longName + R"("})"},
             {"set_profile", "[1, 2]"},
             {"get_profiles", ids},
             {"profanity_check", R"({"text": ""})"},
             {"create_match", R"({"opponentId": "captain-rook"})"},
         }) {
        // The match request is well formed, but the captain's present state does not allow it,
        // hence its different code. The message shows only the first 40 characters, as the list of
        // ids is long.
        EXPECT_EQ(RefusalOf(rpc, body),
                  rpc == "create_match" ? GrpcCode::FailedPrecondition : GrpcCode::InvalidArgument)
            << rpc << " " << body.substr(0, 40);
    }
}

}  // namespace
}  // namespace brinehold
