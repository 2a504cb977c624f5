/*
 * Offers one A/B test to players and keeps their answers to it. `Publish` sets the key, definition
 * and status that the routes read on each call, so a test can be swapped while the backend runs.
 * `Register` works out a player's variant afresh from a hash and stores nothing, while `Notify`
 * writes the player's answer to the database, where `HasRejected` later finds it and keeps that
 * player out.
 */
#include "backend/accounts/ABTestPeer.h"

#include <vector>

#include "backend/Backend.h"
#include "platform/core/Format.h"
#include "platform/device/Crypto.h"

namespace brinehold::backend {

namespace {

const PeerRegistration<ABTestPeer> Registration;

constexpr char TestsFile[] = "backend/ab_tests.json";
constexpr char Published[] = "PUBLISHED";
constexpr char UsersReleased[] = "USERS_RELEASED";

}  // namespace

ABTestPeer::ABTestPeer(Backend& backend) : backend(backend) {
    backend.database.Run(
        "CREATE TABLE IF NOT EXISTS ab_test_answers (user TEXT, test TEXT, status TEXT, reason TEXT, PRIMARY KEY "
        "(user, test))");
    if (const std::string key = backend.settings.Get("backend.abTest"); !key.empty()) {
        Publish(key);
    }

    const RestService service(backend, "/ab/v2");
    service.Post("/register", [this](const RestCall& call) { return Register(call); });
    service.Post("/test/{key}/notify-status", [this](const RestCall& call) { return Notify(call); });
    service.Get("/test/{key}", [this](const RestCall& call) {
        // A key other than the running test's is answered with "USERS_RELEASED", not with an
        // error.
        const bool isRunning = call.request.Parameter("key") == testKey;
        return call.Unsigned(JsonValue::Object({{"testStatus", isRunning ? status : UsersReleased}}));
    });
}

void ABTestPeer::Publish(const std::string& key) {
    const JsonValue tests = JsonValue::Parse(backend.ReadContent(TestsFile), TestsFile);
    if (!tests.Contains(key)) {
        throw ContentError(Format("{0} has no test \"{1}\".", TestsFile, key));
    }
    Publish(key, tests.At(key));
}

void ABTestPeer::Publish(const std::string& key, const JsonValue& definition) {
    // Checked before the fields are set, so a refused definition leaves the present test running.
    // `Register` also relies on it, since it divides by the number of variants.
    if (!definition["variants"].IsObject() || definition["variants"].Size() == 0) {
        throw ContentError(Format("The A/B test \"{0}\" has no variants.", key));
    }
    testKey = key;
    test = definition;
    status = Published;
}

Response ABTestPeer::Register(const RestCall& call) {
    const std::string user = call.Require("userId");
    // Nobody is enrolled here, and the answer simply carries no test members.
    if (status != Published || HasRejected(user)) {
        return call.Unsigned();
    }
    const std::vector<JsonMember>& variants = test.At("variants").Members();
    // The first hash byte picks the variant, so the same player gets the same one each time: byte
    // 200 with three variants gives index 2. The cast keeps the byte in 0 to 255 where `char` is
    // signed. Adding, removing or reordering variants moves players between them.
    const auto lot = static_cast<unsigned char>(Crypto::Sha256(testKey + user).front());
    const JsonMember& variant = variants.at(lot % variants.size());
    return call.Unsigned(JsonValue::Object({
        {"testKey", testKey},
        {"testSlug", test.Get("slug")},
        {"testStatus", status},
        {"variantKey", variant.name},
        {"variantData", variant.value},
        {"testInstanceStatus", "ASSIGNED"},
    }));
}

Response ABTestPeer::Notify(const RestCall& call) {
    const std::string key = call.request.Parameter("key");
    const std::string answer = call.Require("testInstanceStatus");
    // The key is user and test, so a later answer replaces the earlier one, and a player who
    // rejected the test can come back by sending another status. The test is the one in the path,
    // which need not be the running one.
    backend.database.Run("INSERT OR REPLACE INTO ab_test_answers VALUES (?, ?, ?, ?)",
                         {call.Require("userId"), key, answer, call.body["reason"].ToString()});
    return call.Unsigned(JsonValue::Object({{"testKey", key}, {"testInstanceStatus", answer}}));
}

bool ABTestPeer::HasRejected(const std::string& user) {
    return backend.database
        .Prepare("SELECT 1 FROM ab_test_answers WHERE user = ? AND test = ? AND status = 'REJECTED'", {user, testKey})
        .Step();
}

}  // namespace brinehold::backend
