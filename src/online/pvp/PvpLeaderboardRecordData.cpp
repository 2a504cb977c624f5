/*
 * Turns a record as the game server sends it, with rank and score as text, into a typed row.
 */
#include "online/pvp/PvpLeaderboardRecordData.h"

#include "platform/core/Numbers.h"
#include "platform/json/Json.h"
#include "platform/net/game_server/GameServerRecords.h"

namespace brinehold {

PvpLeaderboardRecordData PvpLeaderboardRecordData::ParseLeaderboardRecord(const LeaderboardRecord& record) {
    PvpLeaderboardRecordData row{.id = record.ownerId, .playerName = record.username};
    row.rank = Numbers::TryParseInt(record.rank).value_or(0);
    row.trophyCount = Numbers::TryParseInt(record.score).value_or(0);
    // Without metadata the row's reference stays null, so readers have to check it before asking
    // for the pirate level.
    if (!record.metadata.empty()) {
        row.pvpLeaderboardRecordMetadata =
            MakeRef<PvpLeaderboardRecordMetadata>(FromJson<PvpLeaderboardRecordMetadata>(record.metadata, "metadata"));
    }
    return row;
}

}  // namespace brinehold
