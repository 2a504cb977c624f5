/*
 * Keeps fleets, their crews and their scores in SQLite, and runs each fleet's endless round of
 * attacks and rests. No timer drives the round: `PhaseAt` works out the phase from the clock and
 * the moment of founding, and `Settle` catches up on a finished attack when a member connects or
 * lists the fleet. A typical call finds the fleet with `Require`, checks the caller with
 * `RequireMember`, changes the tables and then tells the crew by chat notice or notification.
 * Computer captains sit in the same tables as players, but their scores are computed instead of
 * stored.
 */
#include "backend/fleets/FleetPeer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>

#include "backend/Backend.h"
#include "backend/chat/ChatPeer.h"
#include "backend/game/GameNotifications.h"
#include "backend/game/GameServer.h"
#include "backend/game/GameStorage.h"
#include "backend/pvp/PvpLadder.h"
#include "platform/core/Errors.h"
#include "platform/core/Guid.h"
#include "platform/core/Strings.h"
#include "platform/json/Json.h"

namespace brinehold::backend {
namespace {

const PeerRegistration<FleetPeer> Registration;

// The founder holds state 0, which `Update` and `Kick` ask for; whoever joins later gets 2.
constexpr int SUPERADMIN = 0;
constexpr int MEMBER = 2;
constexpr int INVASION_RESULT_CODE = 1;
// Sent for a disbanded fleet as well as for a kick; the content's "reason" tells them apart. This
// is a code of notifications, which are separate from the chat notices below.
constexpr int KICKED_CODE = 2;
// The codes of the notices that a fleet's chat shows.
constexpr int JOINED_NOTICE = 3;
constexpr int LEFT_NOTICE = 5;
constexpr int KICKED_NOTICE = 6;
constexpr int PROMOTED_NOTICE = 7;
constexpr std::size_t MAX_NAME_BYTES = 64;
constexpr std::size_t MAX_DESCRIPTION_BYTES = 512;
constexpr std::size_t MAX_AVATAR_BYTES = 64;
constexpr std::size_t MAX_PATTERN_BYTES = 70;
constexpr std::size_t MAX_KICKS = FleetPeer::MAX_MEMBERS;

/// Words that no fleet may carry in its name or description.
constexpr std::array<const char*, 6> RefusedWords = {"damn", "bastard", "crap", "arse", "bloody", "shite"};

struct SeedCaptain {
    const char* id;
    const char* name;
    int level;
};

// The first captain becomes creator and leader, so the list must not be empty: `Seed` takes its
// front.
struct SeedFleet {
    const char* id;
    const char* name;
    const char* description;
    const char* emblem;
    std::vector<SeedCaptain> captains;
};

// Captains' ids must differ across all the fleets, since a user can be in only one. Whether a
// captain is played by the computer is told from the beginning of the id, `COMPUTER_CAPTAIN`, and
// not from a column.
std::vector<SeedFleet> SeedFleets() {
    return {
        {"fleet_salt_dogs",
         "Salt Dogs",
         "We sail at dawn and nap at noon. All hands welcome.",
         "ui_fleet_emblem_0",
         {{"captain_fleet_0", "Anne Bonnet", 7}, {"captain_fleet_1", "Cutlass Kate", 5}}},
        {"fleet_brine_wolves",
         "Brine Wolves",
         "Loud guns, louder songs. We never miss an invasion.",
         "ui_fleet_emblem_3",
         {{"captain_fleet_2", "Redbeard Rollo", 9},
          {"captain_fleet_3", "Peg-leg Perrin", 8},
          // Not a rival's name: a rival met on the chart at one level read as the same captain here at another.
          {"captain_fleet_4", "Bosun Bess", 6}}},
        {"fleet_gull_rock_navy",
         "Gull Rock Navy",
         "A quiet crew for new captains. We teach knots.",
         "ui_fleet_emblem_5",
         {{"captain_fleet_5", "Old Tam", 3}}},
    };
}

/// A computer captain's score in one attack: fixed by the two ids, so that every read agrees.
int ComputerScore(const std::string& invasionId, const std::string& userId) {
    // The remainder is taken while the hash is still unsigned, so the score lies between 400 and
    // 1999: a hash of 5000 leaves 200 and gives 600.
    const std::size_t hash = std::hash<std::string>{}(invasionId + "/" + userId);
    return 400 + static_cast<int>(hash % 1600);
}

/// The first text called "playerName" in a stored record, however deep.
std::optional<std::string> FindPlayerName(const JsonValue& value) {
    // Searches depth first, in the order of the members. A text that starts with '{' is parsed and
    // searched as a record of its own, so a name inside such a text is found; one that does not
    // parse counts as holding no name. Arrays are not entered.
    if (value.IsObject()) {
        for (const JsonMember& member : value.Members()) {
            if (member.name == "playerName" && member.value.IsString() && !member.value.AsString().empty()) {
                return member.value.AsString();
            }
            if (std::optional<std::string> found = FindPlayerName(member.value)) {
                return found;
            }
        }
    } else if (value.IsString() && !value.AsString().empty() && value.AsString().front() == '{') {
        if (const std::optional<JsonValue> inner = JsonValue::TryParse(value.AsString())) {
            return FindPlayerName(*inner);
        }
    }
    return std::nullopt;
}

std::string IsoTime(std::int64_t seconds) {
    return DateTime::FromUnixSeconds(seconds).ToIsoString();
}

}  // namespace

FleetPeer::FleetPeer(Backend& backend)
    : backend(backend),
      server(backend.Get<GameServer>()),
      notifications(backend.Get<GameNotifications>()),
      storage(backend.Get<GameStorage>()),
      chat(backend.Get<ChatPeer>()) {
    // `user` is unique in `fleet_members`, which holds a user to one fleet, and two fleet names
    // must differ by more than the case of their ASCII letters. A `settled_cycle` of -1 means that
    // no attack has been settled. Scores refer to a fleet but not to a member, so they outlast a
    // member who leaves.
    backend.database.RunScript(R"(
        CREATE TABLE IF NOT EXISTS fleet_groups (
            id TEXT PRIMARY KEY, creator TEXT NOT NULL, name TEXT NOT NULL UNIQUE COLLATE NOCASE,
            description TEXT NOT NULL, avatar TEXT NOT NULL, created INTEGER NOT NULL, updated INTEGER NOT NULL,
            settled_cycle INTEGER NOT NULL DEFAULT -1);
        CREATE TABLE IF NOT EXISTS fleet_members (
            fleet TEXT NOT NULL REFERENCES fleet_groups ON DELETE CASCADE, user TEXT NOT NULL UNIQUE,
            state INTEGER NOT NULL, joined INTEGER NOT NULL, position INTEGER NOT NULL, PRIMARY KEY (fleet, user));
        CREATE TABLE IF NOT EXISTS fleet_scores (
            fleet TEXT NOT NULL REFERENCES fleet_groups ON DELETE CASCADE, invasion TEXT NOT NULL, user TEXT NOT NULL,
            score INTEGER NOT NULL, PRIMARY KEY (fleet, invasion, user));
        CREATE TABLE IF NOT EXISTS fleet_users (user TEXT PRIMARY KEY, name TEXT NOT NULL, level INTEGER NOT NULL);
    )");
    server.AddRpc("create_group", std::bind_front(&FleetPeer::Create, this));
    server.AddRpc("leave_group", std::bind_front(&FleetPeer::Leave, this));
    server.AddRpc("list_groups", std::bind_front(&FleetPeer::ListRecommended, this));
    server.AddRpc("list_user_groups", std::bind_front(&FleetPeer::ListOwn, this));
    server.AddRpc("submit_invasion_score", std::bind_front(&FleetPeer::SubmitScore, this));
    server.AddOperation("groups.list", std::bind_front(&FleetPeer::Search, this));
    server.AddOperation("groups.join", std::bind_front(&FleetPeer::Join, this));
    server.AddOperation("groups.update", std::bind_front(&FleetPeer::Update, this));
    server.AddOperation("groups.kick", std::bind_front(&FleetPeer::Kick, this));
    server.OnConnected(std::bind_front(&FleetPeer::SettleFleetOf, this));
    // A fleet's chat is for its crew only.
    chat.isGroupMember = [this](const std::string& userId, const std::string& groupId) {
        // The chat asks with the user first, while `IsMember` takes the fleet first.
        return IsMember(groupId, userId);
    };
    backend.Get<PvpLadder>().fleetOf = [this](const std::string& userId) { return FleetOf(userId).value_or(""); };
    Seed();
}

std::int64_t FleetPeer::Now() const {
    return backend.clock.UtcNow().ToUnixSeconds();
}

void FleetPeer::Seed() {
    // One fleet of any kind is enough to skip the seeding, so a restart adds nothing twice.
    if (backend.database.Prepare("SELECT 1 FROM fleet_groups LIMIT 1").Step()) {
        return;
    }
    const std::int64_t now = Now();
    for (const SeedFleet& seed : SeedFleets()) {
        AddFleet({.id = seed.id,
                  .creator = seed.captains.front().id,
                  .name = seed.name,
                  .description = seed.description,
                  .avatar = seed.emblem,
                  .created = now,
                  .updated = now});
        bool isLeader = true;
        for (const SeedCaptain& captain : seed.captains) {
            backend.database.Run("INSERT OR REPLACE INTO fleet_users VALUES (?, ?, ?)",
                                 {std::string(captain.id), std::string(captain.name), std::int64_t{captain.level}});
            AddMember(seed.id, captain.id, isLeader ? SUPERADMIN : MEMBER, now);
            isLeader = false;
        }
    }
}

void FleetPeer::AddFleet(const Fleet& fleet) {
    // The values go by the order of the table's columns. The closing -1 is `settled_cycle`:
    // whatever `fleet.settledCycle` holds is not used.
    backend.database.Run(
        "INSERT INTO fleet_groups VALUES (?, ?, ?, ?, ?, ?, ?, -1)",
        {fleet.id, fleet.creator, fleet.name, fleet.description, fleet.avatar, fleet.created, fleet.updated});
}

void FleetPeer::AddMember(const std::string& fleetId, const std::string& userId, int state, std::int64_t joined) {
    // Positions count through all fleets together, and only their order matters. The six seeded
    // captains take 1 to 6, so the next member gets 7. `MembersOf` and `UserGroups` sort by this
    // and not by `joined`, as two members can join in the same second.
    Sqlite::Statement last = backend.database.Prepare("SELECT IFNULL(MAX(position), 0) FROM fleet_members");
    last.Step();
    backend.database.Run("INSERT INTO fleet_members VALUES (?, ?, ?, ?, ?)",
                         {fleetId, userId, std::int64_t{state}, joined, last.Integer(0) + 1});
}

std::optional<FleetPeer::Fleet> FleetPeer::Find(const std::string& fleetId) const {
    Sqlite::Statement row = backend.database.Prepare(
        "SELECT id, creator, name, description, avatar, created, updated, settled_cycle FROM fleet_groups WHERE id = ?",
        {fleetId});
    if (!row.Step()) {
        return std::nullopt;
    }
    // Filled by position, so the columns of the query and the members of `Fleet` must keep the
    // same order.
    return Fleet{row.Text(0), row.Text(1),    row.Text(2),    row.Text(3),
                 row.Text(4), row.Integer(5), row.Integer(6), row.Integer(7)};
}

// Gives a copy of the row as it stood when read: a later change, such as `Settle` makes, does not
// show in it.
FleetPeer::Fleet FleetPeer::Require(const std::string& fleetId) const {
    std::optional<Fleet> fleet = Find(fleetId);
    if (!fleet) {
        throw GameRefusal(GrpcCode::NotFound, "There is no such fleet");
    }
    return *fleet;
}

bool FleetPeer::IsMember(const std::string& fleetId, const std::string& userId) const {
    return backend.database.Prepare("SELECT 1 FROM fleet_members WHERE fleet = ? AND user = ?", {fleetId, userId})
        .Step();
}

std::optional<std::string> FleetPeer::FleetOf(const std::string& userId) const {
    Sqlite::Statement row = backend.database.Prepare("SELECT fleet FROM fleet_members WHERE user = ?", {userId});
    return row.Step() ? std::optional<std::string>(row.Text(0)) : std::nullopt;
}

std::vector<std::string> FleetPeer::MembersOf(const std::string& fleetId) const {
    std::vector<std::string> members;
    Sqlite::Statement rows =
        backend.database.Prepare("SELECT user FROM fleet_members WHERE fleet = ? ORDER BY position", {fleetId});
    while (rows.Step()) {
        members.push_back(rows.Text(0));
    }
    return members;
}

int FleetPeer::RequireMember(const Fleet& fleet, const std::string& userId) const {
    Sqlite::Statement row =
        backend.database.Prepare("SELECT state FROM fleet_members WHERE fleet = ? AND user = ?", {fleet.id, userId});
    if (!row.Step()) {
        throw GameRefusal(GrpcCode::NotFound, "The caller is not in this fleet");
    }
    return static_cast<int>(row.Integer(0));
}

void FleetPeer::CheckText(const std::string& text) const {
    const std::string lower = Strings::ToLower(text);
    for (const char* word : RefusedWords) {
        // A word counts inside a longer one too, whatever its case: "Arsenal" is refused for
        // "arse".
        if (lower.find(word) != std::string::npos) {
            throw GameRefusal(GrpcCode::InvalidArgument, "The text is not allowed");
        }
    }
}

// Refreshes the name and level that the fleet lists show. The name comes from the caller's stored
// "player_data", else from the row already here, else it is "Captain " and the first four
// characters of the id. A level is taken when one is passed, held between 1 and 999 so that 1500
// becomes 999; otherwise the known level stays, and a newcomer starts at 1.
void FleetPeer::RememberCaller(const GameCall& call, std::optional<int> pirateLevel) {
    std::string name;
    for (const auto& [key, value] : storage.Values(call.userId)) {
        if (key != "player_data") {
            continue;
        }
        if (const std::optional<JsonValue> record = JsonValue::TryParse(value)) {
            name = FindPlayerName(*record).value_or("");
        }
    }
    Sqlite::Statement known =
        backend.database.Prepare("SELECT name, level FROM fleet_users WHERE user = ?", {call.userId});
    const bool isKnown = known.Step();
    if (name.empty()) {
        name = isKnown ? known.Text(0) : "Captain " + call.userId.substr(0, 4);
    }
    const std::int64_t level = pirateLevel ? std::clamp(*pirateLevel, 1, 999) : isKnown ? known.Integer(1) : 1;
    backend.database.Run("INSERT OR REPLACE INTO fleet_users VALUES (?, ?, ?)", {call.userId, name, level});
}

// A cycle is an attack followed by a rest, counted from the founding, so fleets founded at
// different times attack at different times. Were an attack 100 seconds and a rest 50, a fleet
// founded at 1000 would at 1270 be 270 old: cycle 1, started at 1150, and, as 270 % 150 is 120,
// resting until 1300. The second called `end` belongs to the next phase. A moment before the
// founding counts as the founding itself.
FleetPeer::Phase FleetPeer::PhaseAt(const Fleet& fleet, std::int64_t moment) const {
    constexpr std::int64_t period = ATTACK_SECONDS + REST_SECONDS;
    const std::int64_t age = std::max<std::int64_t>(0, moment - fleet.created);
    Phase phase;
    phase.cycle = age / period;
    phase.start = fleet.created + phase.cycle * period;
    phase.isAttack = age % period < ATTACK_SECONDS;
    phase.end = phase.isAttack ? phase.start + ATTACK_SECONDS : phase.start + period;
    phase.invasionId = fleet.id + ":" + std::to_string(phase.cycle);
    return phase;
}

int FleetPeer::InvasionKinds() const {
    try {
        const JsonValue table = JsonValue::Parse(backend.ReadContent("Data/fleet_invasion_battle_data.json"));
        // The table may be a bare array or an object with the array under "root". Content that
        // cannot be read counts as no kinds, which `Metadata` reports as type -1.
        const JsonValue* rows = table.IsObject() ? table.Find("root") : &table;
        return rows && rows->IsArray() ? static_cast<int>(rows->Items().size()) : 0;
    } catch (const Error&) {
        return 0;
    }
}

// Stored scores come first, in the order of first submission, as an improved score keeps its row.
// Then come those of the computer captains now aboard. A player who left still counts through the
// stored row, while a player who has sent no score is absent.
std::vector<std::pair<std::string, int>> FleetPeer::Scores(const Fleet& fleet, const Phase& phase) const {
    std::vector<std::pair<std::string, int>> scores;
    Sqlite::Statement rows =
        backend.database.Prepare("SELECT user, score FROM fleet_scores WHERE fleet = ? AND invasion = ? ORDER BY rowid",
                                 {fleet.id, phase.invasionId});
    while (rows.Step()) {
        scores.emplace_back(rows.Text(0), static_cast<int>(rows.Integer(1)));
    }
    for (const std::string& member : MembersOf(fleet.id)) {
        if (member.starts_with(COMPUTER_CAPTAIN)) {
            scores.emplace_back(member, ComputerScore(phase.invasionId, member));
        }
    }
    return scores;
}

int FleetPeer::TotalScore(const Fleet& fleet, const Phase& phase) const {
    int total = 0;
    for (const auto& [userId, score] : Scores(fleet, phase)) {
        total += score;
    }
    return total;
}

int FleetPeer::FleetLevel(const std::string& fleetId) const {
    // A sum and not an average. A member without a row in `fleet_users` counts as level 1, and a
    // fleet without members gives 0. The seeded Salt Dogs make 7 + 5 = 12.
    Sqlite::Statement row = backend.database.Prepare(
        "SELECT IFNULL(SUM(IFNULL(u.level, 1)), 0), COUNT(*) FROM fleet_members m LEFT JOIN fleet_users u "
        "ON u.user = m.user WHERE m.fleet = ?",
        {fleetId});
    row.Step();
    return static_cast<int>(row.Integer(0));
}

// Gives the state of the fleet's invasion as JSON text, which `GroupRecord` and `Search` put into
// a field as a string. It is worked out anew at each call and not stored, since it changes with
// the clock.
std::string FleetPeer::Metadata(const Fleet& fleet) const {
    const Phase phase = PhaseAt(fleet, Now());
    const int kinds = InvasionKinds();
    JsonValue blacklist = JsonValue::Object();
    if (phase.isAttack) {
        // Whoever came aboard during an attack waits for the next one.
        Sqlite::Statement late = backend.database.Prepare(
            "SELECT user FROM fleet_members WHERE fleet = ? AND joined > ?", {fleet.id, phase.start});
        while (late.Step()) {
            blacklist.Set(late.Text(0), true);
        }
    }
    JsonValue scores = JsonValue::Object();
    for (const auto& [userId, score] : Scores(fleet, phase)) {
        scores.Set(userId, score);
    }
    const int members = static_cast<int>(MembersOf(fleet.id).size());
    const int level = FleetLevel(fleet.id);
    int lastScore = 0;
    if (phase.cycle > 0) {
        // The second before this cycle's start lies in the cycle before, and so leads to that
        // attack's id.
        Phase previous = PhaseAt(fleet, phase.start - 1);
        lastScore = TotalScore(fleet, previous);
    }
    // Both branches of "invasionNextStartTs" give the start of the next cycle, as a rest ends
    // there, whereas "invasionResetTs" is the end of the current phase. The type walks through the
    // kinds in turn: with 3 kinds, cycle 7 gives 1. The average is rounded down: the seeded Brine
    // Wolves have 23 levels over 3 members, which makes 7.
    const JsonValue invasion = JsonValue::Object({
        {"blacklist", blacklist},
        {"fleetLevel", level},
        {"invasionId", phase.invasionId},
        {"invasionResetTs", phase.end},
        {"invasionNextStartTs", phase.isAttack ? phase.start + ATTACK_SECONDS + REST_SECONDS : phase.end},
        {"invasionScores", scores},
        {"invasionType", kinds > 0 ? static_cast<int>(phase.cycle % kinds) : -1},
        {"cooldown", !phase.isAttack},
        {"fleetAvgLevel", members > 0 ? level / members : 0},
        {"lastInvasionScore", lastScore},
    });
    return invasion.Dump();
}

JsonValue FleetPeer::GroupRecord(const Fleet& fleet) const {
    return JsonValue::Object({
        {"avatarUrl", fleet.avatar},
        {"createTime", IsoTime(fleet.created)},
        {"creatorId", fleet.creator},
        {"description", fleet.description},
        {"id", fleet.id},
        {"langTag", "en"},
        {"metadata", Metadata(fleet)},
        {"name", fleet.name},
        {"updateTime", IsoTime(fleet.updated)},
        {"edgeCount", static_cast<int>(MembersOf(fleet.id).size())},
        {"maxCount", MAX_MEMBERS},
        {"open", true},
    });
}

JsonValue FleetPeer::UserGroups(const Fleet& fleet) const {
    const Phase phase = PhaseAt(fleet, Now());
    JsonValue users = JsonValue::Array();
    // The outer joins keep a member who has no known name or no score yet, with an empty name,
    // level 1 and score 0. The invasion's id is bound first because its mark stands in the join,
    // ahead of the `WHERE`.
    Sqlite::Statement rows = backend.database.Prepare(
        "SELECT m.user, m.state, m.joined, IFNULL(u.name, ''), IFNULL(u.level, 1), IFNULL(s.score, 0) "
        "FROM fleet_members m LEFT JOIN fleet_users u ON u.user = m.user "
        "LEFT JOIN fleet_scores s ON s.fleet = m.fleet AND s.user = m.user AND s.invasion = ? "
        "WHERE m.fleet = ? ORDER BY m.position",
        {phase.invasionId, fleet.id});
    while (rows.Step()) {
        const std::string userId = rows.Text(0);
        const int score = userId.starts_with(COMPUTER_CAPTAIN) ? ComputerScore(phase.invasionId, userId)
                                                               : static_cast<int>(rows.Integer(5));
        users.Add(JsonValue::Object({
            {"state", static_cast<int>(rows.Integer(1))},
            {"user", JsonValue::Object({{"createTime", IsoTime(rows.Integer(2))},
                                        {"id", userId},
                                        {"langTag", "en"},
                                        {"metadata", std::to_string(score)},
                                        {"updateTime", IsoTime(rows.Integer(2))},
                                        {"displayName", rows.Text(3)},
                                        {"pirateLevel", static_cast<int>(rows.Integer(4))}})},
        }));
    }
    return JsonValue::Object(
        {{"userGroups", JsonValue::Array({JsonValue::Object({{"group", GroupRecord(fleet)}, {"users", users}})})}});
}

// Tells the crew the result of the latest finished attack, once. In cycle 3, that is attack 2
// while the fight goes on and attack 3 during the rest; in a fleet's first attack it is -1, and
// nothing is due. Attacks that ended while nobody called are passed over: if 2 was settled and 5
// is over, only 5 is reported.
void FleetPeer::Settle(const Fleet& fleet) {
    const Phase now = PhaseAt(fleet, Now());
    // The latest attack that is over: this cycle's once it rests, else the one before.
    const std::int64_t ended = now.isAttack ? now.cycle - 1 : now.cycle;
    if (ended < 0 || ended <= fleet.settledCycle) {
        return;
    }
    // Marked before anything is sent, so a failure on the way cannot lead to the same results
    // being sent twice.
    backend.database.Run("UPDATE fleet_groups SET settled_cycle = ? WHERE id = ?", {ended, fleet.id});
    constexpr std::int64_t period = ATTACK_SECONDS + REST_SECONDS;
    // The first second of that cycle gives the id under which its scores were stored.
    const Phase attack = PhaseAt(fleet, fleet.created + ended * period);
    const std::vector<std::pair<std::string, int>> scores = Scores(fleet, attack);
    int total = 0;
    for (const auto& [userId, score] : scores) {
        total += score;
    }
    for (const std::string& member : MembersOf(fleet.id)) {
        if (member.starts_with(COMPUTER_CAPTAIN)) {
            continue;
        }
        int own = 0;
        for (const auto& [userId, score] : scores) {
            if (userId == member) {
                own = score;
            }
        }
        const JsonValue content = JsonValue::Object(
            {{"invasionId", attack.invasionId}, {"fleetId", fleet.id}, {"userScore", own}, {"fleetScore", total}});
        notifications.Send(member,
                           {.subject = "Invasion over", .code = INVASION_RESULT_CODE, .content = content.Dump()});
    }
}

void FleetPeer::SettleFleetOf(const std::string& userId, SocketId /*socket*/) {
    if (const std::optional<std::string> fleetId = FleetOf(userId)) {
        Settle(Require(*fleetId));
    }
}

// Only name, description and avatar are filled; `Create` adds the rest, and `Update` leaves it as
// it is in the table. The name's limit applies before trimming, and a name of spaces alone is
// empty after it.
FleetPeer::Fleet FleetPeer::ReadCard(const GameCall& call) const {
    Fleet card{.name = Strings::Trim(call.RequireText("name", MAX_NAME_BYTES)),
               .description = call.RequireText("description", MAX_DESCRIPTION_BYTES),
               .avatar = call.RequireText("avatarUrl", MAX_AVATAR_BYTES)};
    if (card.name.empty()) {
        throw GameRefusal(GrpcCode::InvalidArgument, "A fleet needs a name");
    }
    CheckText(card.name);
    CheckText(card.description);
    return card;
}

JsonValue FleetPeer::Create(const GameCall& call) {
    Fleet fleet = ReadCard(call);
    // This and the name are checked before anything is written, to answer with a clear refusal
    // where the tables' unique columns would fail the insert. The name column ignores case, so
    // "salt dogs" is taken while "Salt Dogs" exists.
    if (FleetOf(call.userId)) {
        throw GameRefusal(GrpcCode::FailedPrecondition, "The caller is in a fleet already");
    }
    if (backend.database.Prepare("SELECT 1 FROM fleet_groups WHERE name = ?", {fleet.name}).Step()) {
        throw GameRefusal(GrpcCode::AlreadyExists, "A fleet has that name");
    }
    RememberCaller(call);
    const std::int64_t now = Now();
    fleet.id = Guid::NewGuid().ToString();
    fleet.creator = call.userId;
    fleet.created = now;
    fleet.updated = now;
    AddFleet(fleet);
    AddMember(fleet.id, call.userId, SUPERADMIN, now);
    // The founding moment is the first attack's start, so the founder is aboard for it.
    return GroupRecord(fleet);
}

JsonValue FleetPeer::Leave(const GameCall& call) {
    const Fleet fleet = Require(call.RequireText("groupId"));
    const int state = RequireMember(fleet, call.userId);
    const std::vector<std::string> members = MembersOf(fleet.id);
    if (fleet.creator == call.userId || members.size() == 1) {
        Disband(fleet, call.userId);
        return JsonValue::Object();
    }
    // The leaver is off the channel before the notice goes out, so only those who stay hear it.
    RemoveMember(fleet, call.userId);
    chat.PostNotice(fleet.id, call.userId, LEFT_NOTICE);
    if (state == SUPERADMIN) {
        backend.database.Run(
            "UPDATE fleet_members SET state = ? WHERE fleet = ? AND position = "
            "(SELECT MIN(position) FROM fleet_members WHERE fleet = ?)",
            {std::int64_t{SUPERADMIN}, fleet.id, fleet.id});
        if (const std::vector<std::string> left = MembersOf(fleet.id); !left.empty()) {
            chat.PostNotice(fleet.id, left.front(), PROMOTED_NOTICE);
        }
    }
    return JsonValue::Object();
}

void FleetPeer::Disband(const Fleet& fleet, const std::string& leaver) {
    // The crew is read while its rows still exist; after the deletes nobody could be told.
    for (const std::string& member : MembersOf(fleet.id)) {
        chat.RemoveFromGroup(fleet.id, member);
        if (member != leaver && !member.starts_with(COMPUTER_CAPTAIN)) {
            const JsonValue content = JsonValue::Object({{"groupId", fleet.id}, {"reason", "disbanded"}});
            notifications.Send(member, {.subject = "Fleet disbanded", .code = KICKED_CODE, .content = content.Dump()});
        }
    }
    // Deleted table by table, the fleet last, which works whether or not the connection enforces
    // foreign keys: in SQLite the cascade runs only when it does.
    backend.database.Run("DELETE FROM fleet_scores WHERE fleet = ?", {fleet.id});
    backend.database.Run("DELETE FROM fleet_members WHERE fleet = ?", {fleet.id});
    backend.database.Run("DELETE FROM fleet_groups WHERE id = ?", {fleet.id});
}

void FleetPeer::RemoveMember(const Fleet& fleet, const std::string& userId) {
    // With the row gone first, `IsMember` already refuses a new join of the channel. The scores
    // stay and still count in the fleet's total.
    backend.database.Run("DELETE FROM fleet_members WHERE fleet = ? AND user = ?", {fleet.id, userId});
    // An open socket would otherwise go on hearing the fleet's chat.
    chat.RemoveFromGroup(fleet.id, userId);
}

JsonValue FleetPeer::ListRecommended(const GameCall& call) {
    const int limit =
        std::clamp(call.body.Get("limit").IsInteger() ? call.body.Get("limit").AsInt() : MAX_LIST, 1, MAX_LIST);
    const int pirateLevel = call.body.Get("pirateLevel").IsInteger() ? call.body.Get("pirateLevel").AsInt() : 1;
    RememberCaller(call, pirateLevel);
    struct Candidate {
        Fleet fleet;
        int distance;
    };
    std::vector<Candidate> candidates;
    Sqlite::Statement rows = backend.database.Prepare(
        "SELECT g.id FROM fleet_groups g WHERE (SELECT COUNT(*) FROM fleet_members m WHERE m.fleet = g.id) < ? "
        "ORDER BY g.created",
        {std::int64_t{MAX_MEMBERS}});
    std::vector<std::string> ids;
    while (rows.Step()) {
        ids.push_back(rows.Text(0));
    }
    for (const std::string& id : ids) {
        const Fleet fleet = Require(id);
        const int members = std::max<int>(1, static_cast<int>(MembersOf(id).size()));
        candidates.push_back({fleet, std::abs(FleetLevel(id) / members - pirateLevel)});
    }
    // Nearest average level first. For a captain of level 4 the seeded fleets average 3, 6 and 7,
    // so Gull Rock Navy is 1 away, Salt Dogs 2 and Brine Wolves 3. The stable sort leaves equal
    // ones in the query's order, oldest first.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& left, const Candidate& right) { return left.distance < right.distance; });
    JsonValue answer = JsonValue::Array();
    for (const Candidate& candidate : candidates) {
        if (static_cast<int>(answer.Size()) == limit) {
            break;
        }
        answer.Add(GroupRecord(candidate.fleet));
    }
    return answer;
}

JsonValue FleetPeer::ListOwn(const GameCall& call) {
    const Fleet fleet = Require(call.RequireText("fleetId"));
    RequireMember(fleet, call.userId);
    RememberCaller(call);
    // A client that stays connected through the end of an attack gets its result here, without
    // waiting for the next connection.
    Settle(fleet);
    return UserGroups(fleet);
}

JsonValue FleetPeer::SubmitScore(const GameCall& call) {
    const Fleet fleet = Require(call.RequireText("groupId"));
    RequireMember(fleet, call.userId);
    const std::string invasionId = call.RequireText("invasionId");
    const JsonValue& scoreValue = call.body.Get("score");
    if (!scoreValue.IsInteger() || scoreValue.AsInt64() < 0 || scoreValue.AsInt64() > MAX_SCORE) {
        throw GameRefusal(GrpcCode::InvalidArgument, "The score is out of bounds");
    }
    const Phase phase = PhaseAt(fleet, Now());
    // The id names fleet and cycle, so a score sent after the attack has ended, or for another
    // fleet, is refused.
    if (!phase.isAttack || phase.invasionId != invasionId) {
        throw GameRefusal(GrpcCode::FailedPrecondition, "That invasion is over");
    }
    // The same rule as the blacklist in `Metadata`: joining at the very second of the start still
    // counts, a second later does not.
    Sqlite::Statement late =
        backend.database.Prepare("SELECT 1 FROM fleet_members WHERE fleet = ? AND user = ? AND joined > ?",
                                 {fleet.id, call.userId, phase.start});
    if (late.Step()) {
        throw GameRefusal(GrpcCode::PermissionDenied, "The caller joined during this invasion");
    }
    // A player's best attempt counts.
    backend.database.Run(
        "INSERT INTO fleet_scores VALUES (?1, ?2, ?3, ?4) ON CONFLICT (fleet, invasion, user) "
        "DO UPDATE SET score = MAX(score, ?4)",
        {fleet.id, invasionId, call.userId, scoreValue.AsInt64()});
    // The crew goes back with the score that counts: after 700, a 500 leaves 700 and a 900
    // replaces it.
    return UserGroups(fleet);
}

JsonValue FleetPeer::Search(const GameCall& call) {
    // The caller's text is a `LIKE` pattern: "salt%" finds Salt Dogs, as `LIKE` ignores the case
    // of ASCII letters, but "salt" alone does not. Without a name every fleet matches.
    const std::string pattern = call.body.Get("name").IsString() ? call.body.Get("name").AsString() : "%";
    if (pattern.size() > MAX_PATTERN_BYTES) {
        throw GameRefusal(GrpcCode::InvalidArgument, "The name is too long");
    }
    const int limit = call.Limit(MAX_LIST);
    std::vector<std::string> ids;
    Sqlite::Statement rows = backend.database.Prepare(
        "SELECT id FROM fleet_groups WHERE name LIKE ? ORDER BY name LIMIT ?", {pattern, std::int64_t{limit}});
    while (rows.Step()) {
        ids.push_back(rows.Text(0));
    }
    JsonValue groups = JsonValue::Array();
    for (const std::string& id : ids) {
        const Fleet fleet = Require(id);
        groups.Add(JsonValue::Object({{"id", fleet.id},
                                      {"creatorId", fleet.creator},
                                      {"name", fleet.name},
                                      {"description", fleet.description},
                                      {"metadata", Metadata(fleet)},
                                      {"avatarUrl", fleet.avatar},
                                      {"edgeCount", static_cast<int>(MembersOf(fleet.id).size())},
                                      {"maxCount", MAX_MEMBERS}}));
    }
    return JsonValue::Object({{"groups", groups}});
}

JsonValue FleetPeer::Join(const GameCall& call) {
    const Fleet fleet = Require(call.RequireText("groupId"));
    if (FleetOf(call.userId)) {
        throw GameRefusal(GrpcCode::FailedPrecondition, "The caller is in a fleet already");
    }
    if (static_cast<int>(MembersOf(fleet.id).size()) >= MAX_MEMBERS) {
        throw GameRefusal(GrpcCode::FailedPrecondition, "The fleet is full");
    }
    RememberCaller(call);
    // Joining during an attack makes `joined` later than its start, so the newcomer cannot score
    // until the next one.
    AddMember(fleet.id, call.userId, MEMBER, Now());
    chat.PostNotice(fleet.id, call.userId, JOINED_NOTICE);
    return JsonValue::Object();
}

JsonValue FleetPeer::Update(const GameCall& call) {
    const Fleet fleet = Require(call.RequireText("groupId"));
    if (RequireMember(fleet, call.userId) != SUPERADMIN) {
        throw GameRefusal(GrpcCode::PermissionDenied, "Only the leader edits the fleet");
    }
    const Fleet card = ReadCard(call);
    // The fleet's own row is left out, so it can keep its name or change only its case.
    if (backend.database.Prepare("SELECT 1 FROM fleet_groups WHERE name = ? AND id <> ?", {card.name, fleet.id})
            .Step()) {
        throw GameRefusal(GrpcCode::AlreadyExists, "A fleet has that name");
    }
    // `created` stays untouched, as the rounds of attacks are counted from it.
    backend.database.Run("UPDATE fleet_groups SET name = ?, description = ?, avatar = ?, updated = ? WHERE id = ?",
                         {card.name, card.description, card.avatar, Now(), fleet.id});
    return JsonValue::Object();
}

JsonValue FleetPeer::Kick(const GameCall& call) {
    const Fleet fleet = Require(call.RequireText("groupId"));
    if (RequireMember(fleet, call.userId) != SUPERADMIN) {
        throw GameRefusal(GrpcCode::PermissionDenied, "Only the leader removes members");
    }
    const JsonValue& userIds = call.body.Get("userIds");
    if (!userIds.IsArray() || userIds.Items().empty() || userIds.Items().size() > MAX_KICKS) {
        throw GameRefusal(GrpcCode::InvalidArgument, "userIds is missing or too long");
    }
    // The whole list is checked before anybody is removed, so one bad id leaves the crew as it
    // was. The caller cannot be on the list, so a kick does not cost the fleet its leader.
    for (const JsonValue& target : userIds.Items()) {
        if (!target.IsString() || target.AsString() == call.userId || !IsMember(fleet.id, target.AsString())) {
            throw GameRefusal(GrpcCode::InvalidArgument, "Only other members can be removed");
        }
    }
    for (const JsonValue& target : userIds.Items()) {
        // Removed first, so the notice in the chat passes them by; the notification tells them
        // instead. Computer captains get none.
        RemoveMember(fleet, target.AsString());
        chat.PostNotice(fleet.id, target.AsString(), KICKED_NOTICE);
        if (!target.AsString().starts_with(COMPUTER_CAPTAIN)) {
            const JsonValue content = JsonValue::Object({{"groupId", fleet.id}, {"reason", "kicked"}});
            notifications.Send(target.AsString(),
                               {.subject = "Removed from fleet", .code = KICKED_CODE, .content = content.Dump()});
        }
    }
    return JsonValue::Object();
}

}  // namespace brinehold::backend
