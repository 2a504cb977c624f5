/*
 * Keeps a trophy ladder in SQLite and serves it as RPCs: players upload a profile, are offered
 * opponents, and read battle logs and a leaderboard. Trophies and the bot and in-battle flags live
 * in columns, and `ProfileFor` lays them over the uploaded JSON on each read. `FindOpponents` and
 * `RerollOpponent` store offers taken from `Candidates`; `BookResult` uses one up, moves the
 * trophies and writes the logs that `GetBattleLogs` and `CanRevenge` read. Computer captains are
 * rows in the same table, so they pass through the same queries as players.
 */
#include "backend/pvp/PvpLadder.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <set>
#include <utility>

#include "backend/Backend.h"
#include "backend/game/GameServer.h"
#include "platform/core/Guid.h"
#include "platform/core/Strings.h"
#include "platform/json/Json.h"
#include "platform/net/game_server/GameServerRecords.h"

namespace brinehold::backend {
namespace {

const PeerRegistration<PvpLadder> Registration;

constexpr char LeaderboardId[] = "skirmish_trophies";
constexpr std::size_t MaxIds = 100;
// This and the next limit count bytes of the string, so a name in a script with multi-byte letters
// reaches its limit with fewer characters.
constexpr std::size_t MaxIdBytes = 128;
constexpr std::size_t MaxNameBytes = 64;
constexpr std::size_t MaxListLength = 64;
constexpr int MaxOpponents = 10;
// Limits what one call returns. Older entries stay in the table.
constexpr int MaxLogEntries = 50;

/// Words that no captain may be called. Matched in any letter case, anywhere in the text.
const std::vector<std::string> Profanities = {"damn", "bastard", "bloody", "arse", "crap", "shit", "fuck"};

/// A computer captain, made from the same ships, parts, guns and crew that players have.
struct Captain {
    // Also the `user` key of the captain's row in `pvp_profiles`, where it stands beside the ids
    // of players.
    std::string id;
    std::string name;
    int pirateLevel;
    int shipLevel;
    int trophies;
    int strength;
    std::vector<std::string> equipment;
    std::vector<std::string> crew;
    // Empty for a ship without one, which becomes null in the profile.
    std::string figurehead;
};

// Copied into the database by `SeedCaptains`, which leaves existing rows alone. An edit here
// therefore shows up only where the captain has no row yet.
const std::vector<Captain> Captains = {
    {"captain-mad-meg",
     "Mad Meg",
     5,
     1,
     0,
     60,
     {"weapon_0_rarity_0", "resist_0_rarity_0"},
     {"crew_member_harvester_w_1"},
     ""},
    {"captain-saltbeard",
     "Saltbeard",
     6,
     2,
     40,
     90,
     {"weapon_0_rarity_1", "weapon_aoe_0_rarity_0"},
     {"crew_member_carpenter_2", "crew_member_harvester_r_1"},
     "pierce_figurehead_1"},
    {"captain-widow-pike",
     "Widow Pike",
     8,
     3,
     120,
     140,
     {"weapon_trail_0_rarity_1", "weapon_1_rarity_1", "resist_1_rarity_0"},
     {"crew_member_gunner_2"},
     "blast_figurehead_2"},
    {"captain-one-eyed-tobias",
     "One-Eyed Tobias",
     10,
     4,
     260,
     210,
     {"weapon_paoe_1_rarity_2", "weapon_1_rarity_2", "resist_1_rarity_2"},
     {"crew_member_navigator_3", "crew_member_gunner_2"},
     "impact_figurehead_3"},
    {"captain-rook",
     "Captain Rook",
     13,
     5,
     400,
     300,
     {"weapon_2_rarity_1", "weapon_aoe_2_rarity_1", "weapon_trail_1_rarity_3", "resist_2_rarity_1"},
     {"crew_member_quartermaster_4", "crew_member_first_mate_5"},
     "pierce_figurehead_4"},
};

JsonValue Equipment(const std::string& id, std::uint64_t uniqueId, int level) {
    return JsonValue::Object({{"id", id}, {"uniqueId", uniqueId}, {"level", level}, {"levelLocatedId", nullptr}});
}

// Builds the JSON that a player's game would upload. One counter numbers the equipment, then the
// crew, then the figurehead, so no id repeats within a profile: Saltbeard has equipment 1 and 2,
// crew 3 and 4, and figurehead 5.
JsonValue ProfileOf(const Captain& captain) {
    JsonValue equipment = JsonValue::Array();
    std::uint64_t uniqueId = 1;
    for (const std::string& id : captain.equipment) {
        equipment.Add(Equipment(id, uniqueId++, 1));
    }
    JsonValue crew = JsonValue::Array();
    for (const std::string& id : captain.crew) {
        crew.Add(JsonValue::Object({{"id", id},
                                    {"uniqueId", uniqueId++},
                                    {"description", ""},
                                    {"name", ""},
                                    {"age", 30},
                                    {"skills", JsonValue::Array()},
                                    {"fusionLevel", 0}}));
    }
    // Sails and bowsprit stop at part 5 while the ship level is passed on as it is: level 6 would
    // give "ship_level_6" with "sail_ship_part_5".
    const int part = std::min(captain.shipLevel, 5);
    return JsonValue::Object({
        {"playerName", captain.name},
        {"pirateLevel", captain.pirateLevel},
        {"shipLevelId", "ship_level_" + std::to_string(captain.shipLevel)},
        {"shipLevel", captain.shipLevel},
        {"shipStrength", captain.strength},
        {"shipSailsId", "sail_ship_part_" + std::to_string(part)},
        {"shipBowspritId", "bowsprit_ship_part_" + std::to_string(part)},
        {"shipFigurehead", captain.figurehead.empty() ? JsonValue() : Equipment(captain.figurehead, uniqueId, 1)},
        {"equipments", equipment},
        {"crewMembers", crew},
    });
}

// Null passes, so the list may be left out. A list of 64 items is accepted and one of 65 refused.
void RequireShortList(const JsonValue& value, const std::string& member) {
    if (!value.IsNull() && (!value.IsArray() || value.Items().size() > MaxListLength)) {
        throw GameRefusal(GrpcCode::InvalidArgument, member + " is not a list or too long");
    }
}

// Uploaded JSON may hold any type here. A number or null yields the fallback, which the callers
// then treat like a missing text.
std::string TextOr(const JsonValue& value, const std::string& fallback = "") {
    return value.IsString() ? value.AsString() : fallback;
}

}  // namespace

PvpLadder::PvpLadder(Backend& backend) : backend(backend), server(backend.Get<GameServer>()) {
    // The script runs at each start, so it must leave existing tables as they are. AUTOINCREMENT
    // never hands out a position twice, which lets `GetBattleLogs` compare positions to tell new
    // entries from seen ones.
    backend.database.RunScript(R"(
        CREATE TABLE IF NOT EXISTS pvp_profiles (
            user TEXT PRIMARY KEY, name TEXT NOT NULL, level INTEGER NOT NULL, strength INTEGER NOT NULL,
            trophies INTEGER NOT NULL DEFAULT 0, bot INTEGER NOT NULL DEFAULT 0, in_battle INTEGER NOT NULL DEFAULT 0,
            json TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS pvp_offers (
            user TEXT NOT NULL, opponent TEXT NOT NULL, position INTEGER NOT NULL, PRIMARY KEY (user, opponent));
        CREATE TABLE IF NOT EXISTS pvp_battle_logs (
            position INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE, user TEXT NOT NULL,
            json TEXT NOT NULL);
        CREATE INDEX IF NOT EXISTS pvp_battle_logs_by_user ON pvp_battle_logs (user, position);
    )");
    // Needs the tables from the script above.
    SeedCaptains();
    // A player who is online counts as busy, so `Candidates` leaves them out and their profile
    // shows them as unavailable.
    isBusy = [this](const std::string& userId) { return server.IsOnline(userId); };
    // The handlers keep a plain pointer to this object, so it must outlive their use by the
    // server.
    server.AddRpc("set_profile", std::bind_front(&PvpLadder::SetProfile, this));
    server.AddRpc("get_profiles", std::bind_front(&PvpLadder::GetProfiles, this));
    server.AddRpc("get_skirmish_profiles", std::bind_front(&PvpLadder::GetSkirmishProfiles, this));
    server.AddRpc("find_opponents", std::bind_front(&PvpLadder::FindOpponents, this));
    server.AddRpc("reroll_opponent", std::bind_front(&PvpLadder::RerollOpponent, this));
    server.AddRpc("get_battle_logs", std::bind_front(&PvpLadder::GetBattleLogs, this));
    server.AddRpc("get_time", std::bind_front(&PvpLadder::GetTime, this));
    server.AddRpc("profanity_check", std::bind_front(&PvpLadder::CheckProfanity, this));
    server.AddOperation("leaderboard.list", std::bind_front(&PvpLadder::ListLeaderboard, this));
}

void PvpLadder::SeedCaptains() {
    for (const Captain& captain : Captains) {
        // Runs at each start. OR IGNORE keeps the row of a captain who is already there, so the
        // table keeps one row for each id.
        backend.database.Run(
            "INSERT OR IGNORE INTO pvp_profiles (user, name, level, strength, trophies, bot, json) "
            "VALUES (?, ?, ?, ?, ?, 1, ?)",
            {captain.id, captain.name, std::int64_t{captain.pirateLevel}, std::int64_t{captain.strength},
             std::int64_t{captain.trophies}, ProfileOf(captain).Dump()});
    }
}

// Profiles.

bool PvpLadder::HasProfile(const std::string& userId) const {
    Sqlite::Statement row = backend.database.Prepare("SELECT 1 FROM pvp_profiles WHERE user = ?", {userId});
    return row.Step();
}

bool PvpLadder::IsBot(const std::string& userId) const {
    Sqlite::Statement row = backend.database.Prepare("SELECT bot FROM pvp_profiles WHERE user = ?", {userId});
    // A user without a profile counts as a player, not a bot.
    return row.Step() && row.Integer(0) != 0;
}

int PvpLadder::TrophiesOf(const std::string& userId) const {
    Sqlite::Statement row = backend.database.Prepare("SELECT trophies FROM pvp_profiles WHERE user = ?", {userId});
    // A user without a profile has 0 trophies, the same as a new one.
    return row.Step() ? static_cast<int>(row.Integer(0)) : 0;
}

// While the flag is set, `Candidates` passes the user over and their profile is unavailable.
// `BookResult` clears it for the attacker. For a user without a profile no row matches and nothing
// changes.
void PvpLadder::SetInBattle(const std::string& userId, bool inBattle) {
    backend.database.Run("UPDATE pvp_profiles SET in_battle = ? WHERE user = ?",
                         {std::int64_t{inBattle ? 1 : 0}, userId});
}

// Combines the stored upload with what the server knows. The result depends on the viewer: the
// stakes are those of the viewer attacking this user, and one's own profile carries default
// stakes.
JsonValue PvpLadder::ProfileFor(const std::string& userId, const std::string& viewerId) const {
    Sqlite::Statement row =
        backend.database.Prepare("SELECT json, trophies, bot, in_battle FROM pvp_profiles WHERE user = ?", {userId});
    if (!row.Step()) {
        throw GameRefusal(GrpcCode::NotFound, "There is no such captain");
    }
    JsonValue profile = JsonValue::Parse(row.Text(0), "profile");
    const bool inBattle = row.Integer(3) != 0;
    const Stakes stakes = userId == viewerId ? Stakes{} : StakesOf(userId, viewerId);
    profile.Set("id", userId);
    profile.Set("trophyCount", row.Integer(1));
    // Two separate reasons make a captain unavailable: the stored battle flag, and whatever
    // `isBusy` says at this moment.
    profile.Set("isAvailable", !inBattle && !isBusy(userId));
    profile.Set("inBattle", inBattle);
    profile.Set("trophiesToWin", stakes.toWin);
    profile.Set("trophiesToLose", stakes.toLose);
    profile.Set("chanceToWin", stakes.chanceToWin);
    // One's own profile gets 0 here instead of the remainder, as there is no fight to lose.
    profile.Set("chanceToLose", userId == viewerId ? 0.0F : 1.0F - stakes.chanceToWin);
    profile.Set("fleetId", fleetOf(userId));
    profile.Set("bot", row.Integer(2) != 0);
    return profile;
}

// The stronger the opponent, the more beating them is worth and the less losing to them costs.
PvpLadder::Stakes PvpLadder::StakesOf(const std::string& userId, const std::string& viewerId) const {
    // Positive when the opponent has more trophies than the viewer.
    const int difference = TrophiesOf(userId) - TrophiesOf(viewerId);
    Sqlite::Statement strengths = backend.database.Prepare(
        "SELECT (SELECT strength FROM pvp_profiles WHERE user = ?), (SELECT strength FROM pvp_profiles WHERE user = ?)",
        {userId, viewerId});
    // Two scalar subqueries without a FROM give exactly one row, even when a user is missing, so
    // the result needs no check.
    strengths.Step();
    // At least 1, so that two ships of strength 0 get an even chance of 0.5 instead of a division
    // of 0 by 0.
    const double theirs = std::max<double>(1, static_cast<double>(strengths.Integer(0)));
    const double mine = std::max<double>(1, static_cast<double>(strengths.Integer(1)));
    // An opponent 260 trophies ahead shifts the base of 20 by 260 / 20 = 13: 33 to win, 7 to lose.
    // The division drops the fraction, so a lead of 19 changes nothing. At a lead of 400 the
    // limits give 40 and 5. Strength 100 against 300 makes the chance 0.25.
    return {.toWin = std::clamp(20 + difference / 20, 5, 40),
            .toLose = std::clamp(20 - difference / 20, 5, 40),
            .chanceToWin = static_cast<float>(mine / (mine + theirs))};
}

// Validates the whole upload before it writes, so a refused one leaves the stored profile
// untouched. Answers with the profile as the server now presents it.
JsonValue PvpLadder::SetProfile(const GameCall& call) {
    JsonValue profile = call.body;
    if (!profile.IsObject()) {
        throw GameRefusal(GrpcCode::InvalidArgument, "A profile is an object");
    }
    const std::string name = TextOr(profile.Get("playerName"));
    // A name that is not a string has become empty by now and is refused here too.
    if (name.empty() || name.size() > MaxNameBytes) {
        throw GameRefusal(GrpcCode::InvalidArgument, "playerName is missing or too long");
    }
    RequireShortList(profile.Get("equipments"), "equipments");
    RequireShortList(profile.Get("crewMembers"), "crewMembers");
    const JsonValue& level = profile.Get("pirateLevel");
    const JsonValue& strength = profile.Get("shipStrength");
    // Whatever the server decides is not taken from the upload.
    for (const char* member : {"id", "trophyCount", "isAvailable", "inBattle", "trophiesToWin", "trophiesToLose",
                               "chanceToWin", "chanceToLose", "fleetId", "bot"}) {
        // `ProfileFor` sets these same members on each read. A member added there belongs in this
        // list too, or the uploaded value would be stored along with the rest.
        profile.Remove(member);
    }
    // The update names neither trophies, bot nor in_battle. A first upload starts them at the
    // column defaults of 0, and a later one keeps what was earned. A level or strength that is not
    // an integer is stored as 0.
    backend.database.Run(
        "INSERT INTO pvp_profiles (user, name, level, strength, json) VALUES (?1, ?2, ?3, ?4, ?5) "
        "ON CONFLICT (user) DO UPDATE SET name = ?2, level = ?3, strength = ?4, json = ?5",
        {call.userId, name, std::int64_t{level.IsInteger() ? level.AsInt() : 0},
         std::int64_t{strength.IsInteger() ? strength.AsInt() : 0}, profile.Dump()});
    return ProfileFor(call.userId, call.userId);
}

// Takes 1 to 100 ids and answers with an object keyed by user id. A single unknown id refuses the
// whole call.
JsonValue PvpLadder::GetProfiles(const GameCall& call) const {
    const JsonValue& ids = call.body.Get("ids");
    if (!ids.IsArray() || ids.Items().empty() || ids.Items().size() > MaxIds) {
        throw GameRefusal(GrpcCode::InvalidArgument, "ids is missing or too long");
    }
    JsonValue answer = JsonValue::Object();
    for (const JsonValue& id : ids.Items()) {
        const std::string userId = TextOr(id);
        // Asked before `ProfileFor`, which would refuse a missing profile with `NotFound` instead
        // of `InvalidArgument`.
        if (userId.empty() || userId.size() > MaxIdBytes || !HasProfile(userId)) {
            throw GameRefusal(GrpcCode::InvalidArgument, "One or more profiles were not found");
        }
        answer.Set(userId, ProfileFor(userId, call.userId));
    }
    return answer;
}

JsonValue PvpLadder::GetSkirmishProfiles(const GameCall& call) const {
    const std::string opponentId = call.RequireText("opponentId", MaxIdBytes);
    if (!HasProfile(opponentId)) {
        throw GameRefusal(GrpcCode::NotFound, "There is no such captain");
    }
    JsonValue answer = JsonValue::Object({{opponentId, ProfileFor(opponentId, call.userId)}});
    // The caller may not have uploaded a profile yet. The answer then holds just the opponent,
    // where `ProfileFor` would have thrown.
    if (HasProfile(call.userId)) {
        answer.Set(call.userId, ProfileFor(call.userId, call.userId));
    }
    return answer;
}

// Opponents.

std::vector<std::string> PvpLadder::Offers(const std::string& userId) const {
    std::vector<std::string> offers;
    // The order by position returns the offers as `FindOpponents` ranked them, nearest first at
    // that time.
    Sqlite::Statement rows =
        backend.database.Prepare("SELECT opponent FROM pvp_offers WHERE user = ? ORDER BY position", {userId});
    while (rows.Step()) {
        offers.push_back(rows.Text(0));
    }
    return offers;
}

// Lists who could be fought now, nearest in trophies first and ties by id. For a player with 100
// trophies the computer captains come as Widow Pike (20 apart), Saltbeard (60), Mad Meg (100),
// One-Eyed Tobias (160) and Rook (300). A caller without a profile is ranked as if at 0.
std::vector<std::string> PvpLadder::Candidates(const std::string& userId) const {
    Sqlite::Statement rows = backend.database.Prepare(
        "SELECT user FROM pvp_profiles WHERE user <> ?1 AND in_battle = 0 "
        "ORDER BY ABS(trophies - IFNULL((SELECT trophies FROM pvp_profiles WHERE user = ?1), 0)), user",
        {userId});
    std::vector<std::string> candidates;
    while (rows.Step()) {
        // `isBusy` is a function of this program that the query cannot call, so the rows are
        // filtered here.
        if (!isBusy(rows.Text(0))) {
            candidates.push_back(rows.Text(0));
        }
    }
    return candidates;
}

// Returns the stored offers while they suffice, so repeated calls show the same opponents. A
// refresh, or too few offers, draws a new set from `Candidates`.
JsonValue PvpLadder::FindOpponents(const GameCall& call) {
    if (!HasProfile(call.userId)) {
        throw GameRefusal(GrpcCode::InvalidArgument, "Opponent was not found or was never set");
    }
    // A missing number means 1; 0 is raised to 1 and 50 lowered to 10.
    const int wanted = std::clamp(call.body.Get("minOpponents").IsInteger() ? call.body.Get("minOpponents").AsInt() : 1,
                                  1, MaxOpponents);
    const bool refresh = call.body.Get("refresh").IsBool() && call.body.Get("refresh").AsBool();
    std::vector<std::string> offers = Offers(call.userId);
    // Stored offers beyond the wanted number are not cut: with five stored and three wanted, all
    // five are returned.
    if (refresh || static_cast<int>(offers.size()) < wanted) {
        offers = Candidates(call.userId);
        // Thrown before the delete below, so a failed refresh leaves the earlier offers in place.
        if (static_cast<int>(offers.size()) < wanted) {
            throw GameRefusal(GrpcCode::NotFound, "Cannot find requested number of opponents");
        }
        offers.resize(wanted);
        // The old rows go first, because an opponent who is drawn again would clash with the
        // primary key of user and opponent.
        backend.database.Run("DELETE FROM pvp_offers WHERE user = ?", {call.userId});
        for (std::size_t position = 0; position < offers.size(); ++position) {
            backend.database.Run("INSERT INTO pvp_offers (user, opponent, position) VALUES (?, ?, ?)",
                                 {call.userId, offers[position], static_cast<std::int64_t>(position)});
        }
    }
    JsonValue opponents = JsonValue::Array();
    for (const std::string& opponent : offers) {
        opponents.Add(ProfileFor(opponent, call.userId));
    }
    return JsonValue::Object({{"opponents", opponents}, {"targetWinRate", 0.65F}, {"expiry", 0}});
}

// Swaps one offer for the nearest candidate not offered yet. The others stay as they are.
JsonValue PvpLadder::RerollOpponent(const GameCall& call) {
    const std::string opponentId = call.RequireText("opponentId", MaxIdBytes);
    const std::vector<std::string> offers = Offers(call.userId);
    if (std::ranges::find(offers, opponentId) == offers.end()) {
        throw GameRefusal(GrpcCode::InvalidArgument, "That opponent was not offered");
    }
    for (const std::string& candidate : Candidates(call.userId)) {
        // Skips everyone on offer, which includes the opponent being replaced. Offering one of the
        // others twice would also break the primary key.
        if (std::ranges::find(offers, candidate) != offers.end()) {
            continue;
        }
        // Changes the opponent and keeps the position, so the new one appears in the place of the
        // old.
        backend.database.Run("UPDATE pvp_offers SET opponent = ? WHERE user = ? AND opponent = ?",
                             {candidate, call.userId, opponentId});
        return ProfileFor(candidate, call.userId);
    }
    // Reached when every candidate is already on offer, or when there is none.
    throw GameRefusal(GrpcCode::NotFound, "There is no other opponent");
}

// Battle logs and results.

void PvpLadder::WriteLog(const std::string& userId, JsonValue entry) {
    const std::string id = Guid::NewGuid().ToString();
    // The id goes into the JSON as well as the column: `GetBattleLogs` returns the one as its
    // cursor and later looks it up by the other.
    entry.Set("PlayerId", userId);
    entry.Set("id", id);
    backend.database.Run("INSERT INTO pvp_battle_logs (id, user, json) VALUES (?, ?, ?)", {id, userId, entry.Dump()});
}

// Settles a finished fight for both sides. The stakes are computed as `ProfileFor` shows them to
// the attacker, from the trophies held when this is called.
void PvpLadder::BookResult(const std::string& matchId, const std::string& attackerId, const std::string& defenderId,
                           bool attackerWon, const std::string& revengeId) {
    // Has to come before the updates below, which change the trophies that it reads.
    const Stakes stakes = StakesOf(defenderId, attackerId);
    // A loss is capped at what the loser has, so trophies do not fall below 0: an attacker with 3
    // who should lose 20 loses 3, while the defender still gains 20. At 100 against 120 the stakes
    // are 21 and 19, so a winning attacker goes to 121 and the defender to 99.
    const int attackerChange = attackerWon ? stakes.toWin : -std::min(stakes.toLose, TrophiesOf(attackerId));
    const int defenderChange = attackerWon ? -std::min(stakes.toWin, TrophiesOf(defenderId)) : stakes.toLose;
    const bool defenderIsBot = IsBot(defenderId);
    const std::int64_t now = backend.clock.UtcNow().ToUnixSeconds();
    const auto nameOf = [this](const std::string& userId) {
        Sqlite::Statement row = backend.database.Prepare("SELECT name FROM pvp_profiles WHERE user = ?", {userId});
        return row.Step() ? row.Text(0) : std::string();
    };
    backend.database.Run("UPDATE pvp_profiles SET trophies = trophies + ?, in_battle = 0 WHERE user = ?",
                         {std::int64_t{attackerChange}, attackerId});
    // Computer captains keep the trophies they were seeded with, so they remain spread over the
    // ladder however often they are beaten.
    if (!defenderIsBot) {
        backend.database.Run("UPDATE pvp_profiles SET trophies = trophies + ? WHERE user = ?",
                             {std::int64_t{defenderChange}, defenderId});
    }
    // The offer is used up whoever won. If too few remain, the next `FindOpponents` draws a new
    // set.
    backend.database.Run("DELETE FROM pvp_offers WHERE user = ? AND opponent = ?", {attackerId, defenderId});
    if (!revengeId.empty()) {
        // The entry must belong to the attacker. An id that is unknown or someone else's is passed
        // over, and the result is still booked.
        Sqlite::Statement row = backend.database.Prepare("SELECT json FROM pvp_battle_logs WHERE id = ? AND user = ?",
                                                         {revengeId, attackerId});
        if (row.Step()) {
            JsonValue avenged = JsonValue::Parse(row.Text(0), "battle log");
            avenged.Set("revenged", true);
            avenged.Set("revengedId", matchId);
            // From here on `CanRevenge` refuses this entry, so a defeat can be avenged once.
            avenged.Set("canRevenge", false);
            backend.database.Run("UPDATE pvp_battle_logs SET json = ? WHERE id = ?", {avenged.Dump(), revengeId});
        }
    }
    // The attacker's own entry cannot be avenged; only the defender's, written below, allows it.
    WriteLog(attackerId, JsonValue::Object({{"initiated", true},
                                            {"opponentId", defenderId},
                                            {"won", attackerWon},
                                            {"trophyCountDiff", attackerChange},
                                            {"timestamp", now},
                                            {"revenged", false},
                                            {"revengedId", ""},
                                            {"opponentName", nameOf(defenderId)},
                                            {"canRevenge", false}}));
    if (!defenderIsBot) {
        WriteLog(defenderId, JsonValue::Object({{"initiated", false},
                                                {"opponentId", attackerId},
                                                {"won", !attackerWon},
                                                {"trophyCountDiff", defenderChange},
                                                {"timestamp", now},
                                                {"revenged", false},
                                                {"revengedId", ""},
                                                {"opponentName", nameOf(attackerId)},
                                                {"canRevenge", true}}));
    }
}

// True when the entry is the user's own, allows revenge, has not been avenged and names this
// opponent. An unknown entry gives false instead of a refusal.
bool PvpLadder::CanRevenge(const std::string& userId, const std::string& entryId, const std::string& opponentId) const {
    Sqlite::Statement row =
        backend.database.Prepare("SELECT json FROM pvp_battle_logs WHERE id = ? AND user = ?", {entryId, userId});
    if (!row.Step()) {
        return false;
    }
    const JsonValue entry = JsonValue::Parse(row.Text(0), "battle log");
    return entry.Get("canRevenge").AsBool() && !entry.Get("revenged").AsBool() &&
           TextOr(entry.Get("opponentId")) == opponentId;
}

// The cursor is the id of the newest entry; the entries after the one that the player has seen are new.
JsonValue PvpLadder::GetBattleLogs(const GameCall& call) const {
    const std::string seen = TextOr(call.body.Get("cacheableCursor"));
    if (seen.size() > MaxIdBytes) {
        throw GameRefusal(GrpcCode::InvalidArgument, "Battle logs cursor invalid");
    }
    // Positions start at 1, so without a cursor every returned entry is new.
    std::int64_t seenPosition = 0;
    if (!seen.empty()) {
        // The user is part of the query, so the id of another player's entry is refused like an
        // unknown one.
        Sqlite::Statement row = backend.database.Prepare(
            "SELECT position FROM pvp_battle_logs WHERE id = ? AND user = ?", {seen, call.userId});
        if (!row.Step()) {
            throw GameRefusal(GrpcCode::InvalidArgument, "Battle logs cursor invalid");
        }
        seenPosition = row.Integer(0);
    }
    // Newest first. The cursor below is taken from the front entry and depends on this order.
    Sqlite::Statement rows = backend.database.Prepare(
        "SELECT position, json FROM pvp_battle_logs WHERE user = ? ORDER BY position DESC LIMIT ?",
        {call.userId, std::int64_t{MaxLogEntries}});
    JsonValue entries = JsonValue::Array();
    int newCount = 0;
    while (rows.Step()) {
        JsonValue entry = JsonValue::Parse(rows.Text(1), "battle log");
        const bool isNew = rows.Integer(0) > seenPosition;
        // Counts among the returned entries only: with 70 entries since the cursor, the answer
        // says 50.
        newCount += isNew ? 1 : 0;
        entry.Set("isNew", isNew);
        entries.Add(std::move(entry));
    }
    // Empty when there are no entries, and an empty cursor sent back means that nothing has been
    // seen.
    const std::string cursor = entries.Items().empty() ? "" : entries.Items().front().At("id").AsString();
    return JsonValue::Object({{"cacheableCursor", cursor}, {"entries", entries}, {"newCount", newCount}});
}

// The clock and names.

JsonValue PvpLadder::GetTime(const GameCall&) const {
    // The same clock stamps the battle logs, so a client can measure their age against this time.
    return JsonValue::Object({{"unix_utc", backend.clock.UtcNow().ToUnixSeconds()}});
}

JsonValue PvpLadder::CheckProfanity(const GameCall& call) const {
    const std::string text = call.RequireText("text", MaxNameBytes * 4);
    // Only the search uses the lowered copy; the answer returns the text as it was written.
    const std::string lowered = Strings::ToLower(text);
    for (const std::string& word : Profanities) {
        if (lowered.find(word) != std::string::npos) {
            throw GameRefusal(GrpcCode::InvalidArgument, "The text is not acceptable");
        }
    }
    return JsonValue::Object({{"text", text}});
}

// Ranks every profile, computer captains included. Equal trophies still get different ranks,
// settled by name and then by id.
JsonValue PvpLadder::ListLeaderboard(const GameCall& call) const {
    if (TextOr(call.body.Get("leaderboardId")) != LeaderboardId) {
        throw GameRefusal(GrpcCode::NotFound, "There is no such leaderboard");
    }
    const JsonValue& ownerIds = call.body.Get("ownerIds");
    // Null is accepted and means that no particular owners are asked for.
    if (!ownerIds.IsNull() && (!ownerIds.IsArray() || ownerIds.Items().size() > MaxIds)) {
        throw GameRefusal(GrpcCode::InvalidArgument, "ownerIds is not a list or too long");
    }
    std::set<std::string> owners;
    if (ownerIds.IsArray()) {
        for (const JsonValue& id : ownerIds.Items()) {
            owners.insert(TextOr(id));
        }
    }
    const int limit = call.Limit(100);
    Sqlite::Statement rows = backend.database.Prepare(
        "SELECT user, name, trophies, level FROM pvp_profiles ORDER BY trophies DESC, name, user");
    LeaderboardRecordList list;
    int rank = 0;
    // Goes through all rows even past the limit, because an asked-for owner may stand further
    // down. With a limit of 2, an owner in fifth place is missing from `records` but appears in
    // `ownerRecords` with rank "5".
    while (rows.Step()) {
        ++rank;
        const LeaderboardRecord record{
            .ownerId = rows.Text(0),
            .username = rows.Text(1),
            .rank = std::to_string(rank),
            .score = std::to_string(rows.Integer(2)),
            .metadata = JsonValue::Object({{"pirateLevel", rows.Integer(3)}}).Dump(),
        };
        if (rank <= limit) {
            list.records.push_back(record);
        }
        if (owners.contains(record.ownerId)) {
            list.ownerRecords.push_back(record);
        }
    }
    return ToJsonValue(list);
}

}  // namespace brinehold::backend
