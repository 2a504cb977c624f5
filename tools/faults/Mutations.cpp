#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <mutex>

#include <fmt/format.h>
#include <sys/wait.h>

#include "Soak.h"
#include "accounts/abtests/BHJsonDiffPatch.h"
#include "accounts/user/IUserService.h"
#include "accounts/user/UserService.h"
#include "app/base/utils/JsonUtils.h"
#include "backend/LocalBackend.h"
#include "data/loader/GameDataKeys.h"
#include "data/queries/DataProviderSystem.h"
#include "data/store/DBData.h"
#include "data/store/DatabaseService.h"
#include "data/versions/DataVersionService.h"
#include "framework/game/GameServices.h"
#include "island/maps/TILED_DataProvider.h"
#include "island/maps/TiledLevelData.h"
#include "online/pvp/PvpService.h"
#include "platform/core/Reports.h"
#include "platform/core/Strings.h"
#include "platform/device/Assets.h"
#include "platform/device/Files.h"
#include "platform/device/Preferences.h"
#include "platform/device/Sqlite.h"
#include "platform/json/BinaryObjects.h"
#include "platform/net/Http.h"
#include "support/Player.h"
#include "support/platform/BinarySamples.h"
#include "ui/binding/ApplicationInfoDataModel.h"

namespace brinehold {
namespace {

/// Values that readers tend to trust too far: out of range, of the wrong kind, empty, or not text at all.
const std::vector<std::string> Oddities = {
    "null",  "-1",   "0",        "1e309",        "-1e309", "99999999999999999999", "-9223372036854775809", "2147483648",
    "0.5",   "\"\"", "[]",       "{}",           "true",   "\"\\u0000\"",          "\"\\ud800\"",          "[[[[[[[[[[",
    "\"x\"", "-0",   "1.5e-400", "\"\xff\xfe\"",
};
/// Maps of the kinds of level that have one.
const std::vector<std::string> MapLevels = {"island_level_0",   "camp_island_level", "island_level_rev_0",
                                            "tavern_level_2",   "ship_level_0",      "zone_level_0_rev",
                                            "skirmish_level_0", "pvp_battle_level_0"};
/// A start that takes longer than this on a mutated save is taken to hang.
constexpr auto LongestStart = std::chrono::seconds(180);

/// Damages a text in one to three ways, some blind to its form and some aimed at JSON's numbers, texts and brackets.
class Mutator {
public:
    explicit Mutator(std::mt19937_64& luck) : luck(luck) {}

    std::string Mutate(std::string text) {
        const int times = Roll(1, 3);
        for (int time = 0; time < times; ++time) {
            MutateOnce(text);
        }
        return text;
    }

    /// Keeps to well-formed JSON, for deltas made between a document and its mutation.
    std::optional<std::string> MutateValid(const std::string& text) {
        for (int attempt = 0; attempt < 20; ++attempt) {
            std::string mutated = text;
            ReplaceLiteral(mutated);
            if (JsonValue::TryParse(mutated)) {
                return mutated;
            }
        }
        return std::nullopt;
    }

    int Roll(int low, int high) { return std::uniform_int_distribution<int>(low, high)(luck); }

private:
    std::size_t Place(const std::string& text) {
        return text.empty() ? 0 : static_cast<std::size_t>(Roll(0, static_cast<int>(text.size()) - 1));
    }

    void MutateOnce(std::string& text) {
        if (text.empty()) {
            text = Oddities.at(Roll(0, Oddities.size() - 1));
            return;
        }
        const std::size_t at = Place(text);
        const std::size_t span = std::min<std::size_t>(Roll(1, 16), text.size() - at);
        switch (Roll(0, 7)) {
            case 0:
                text[at] = static_cast<char>(text[at] ^ (1 << Roll(0, 7)));
                break;
            case 1:
                text.resize(at);
                break;
            case 2:
                text.erase(at, span);
                break;
            case 3:
                text.insert(at, text.substr(at, span));
                break;
            case 4:
                text.insert(at, Oddities.at(Roll(0, Oddities.size() - 1)));
                break;
            case 5:
                SwapBracket(text, at);
                break;
            default:
                ReplaceLiteral(text);
                break;
        }
    }

    /// Puts an odd value in place of the number or text that begins at or after a random place.
    void ReplaceLiteral(std::string& text) {
        const std::size_t from = text.find_first_of("\"-0123456789", Place(text));
        if (from == std::string::npos) {
            return;
        }
        std::size_t end = from + 1;
        if (text[from] == '"') {
            while (end < text.size() && text[end] != '"') {
                end += text[end] == '\\' ? 2 : 1;
            }
            end = std::min(end + 1, text.size());
        } else {
            end = text.find_first_not_of("0123456789.eE+-", end);
            end = end == std::string::npos ? text.size() : end;
        }
        text.replace(from, end - from, Oddities.at(Roll(0, Oddities.size() - 1)));
    }

    static void SwapBracket(std::string& text, std::size_t at) {
        const std::size_t bracket = text.find_first_of("[]{}", at);
        if (bracket != std::string::npos) {
            static const std::map<char, char> Swapped = {{'[', '{'}, {'{', '['}, {']', '}'}, {'}', ']'}};
            text[bracket] = Swapped.at(text[bracket]);
        }
    }

    std::mt19937_64& luck;
};

enum class Outcome { Clean, ClearError, Fault };

/// The errors with which a reader says plainly that its input is bad.
Outcome Read(const std::function<void()>& read, std::string& fault) {
    try {
        read();
        return Outcome::Clean;
    } catch (const JsonError&) {
        return Outcome::ClearError;
    } catch (const FormatError&) {
        return Outcome::ClearError;
    } catch (const ContentError&) {
        return Outcome::ClearError;
    } catch (const Sqlite::Failure&) {
        return Outcome::ClearError;
    } catch (const std::exception& error) {
        fault = fmt::format("{}: {}", typeid(error).name(), error.what());
        return Outcome::Fault;
    }
}

/// What each kind of input made of its mutations.
class Tally {
public:
    explicit Tally(Soak& soak) : soak(soak) {}

    void Count(const std::string& kind, Outcome outcome, const std::string& what = "") {
        ++counts[kind][static_cast<int>(outcome)];
        ++soak.mutationsMade;
        if (outcome == Outcome::Fault && seen.insert(kind + what.substr(0, 120)).second) {
            soak.Find("mutations", fmt::format("{}: {}", kind, what));
        }
    }

    /// Says what a kind made of its mutations once it is done, so that a long run shows how far it got.
    void Print(const std::string& kind) {
        const std::array<int, 3>& count = counts[kind];
        fmt::print("soak: mutations: {:16} {:6} clean, {:6} refused clearly, {:4} faults\n", kind, count[0], count[1],
                   count[2]);
        std::fflush(stdout);
    }

private:
    Soak& soak;
    std::map<std::string, std::array<int, 3>> counts;
    std::set<std::string> seen;
};

/// Runs `trial` until `count` of its tries have been counted. A try that finds nothing to damage, or damages its input
/// past sending, counts for nothing and is made again with fresh luck; a kind that keeps doing so stops at ten tries
/// for each one asked, and says how far it got.
void Repeat(Soak& soak, const std::string& kind, int count, const std::function<bool()>& trial) {
    int made = 0;
    for (int tries = 0; made < count && tries < 10 * count; ++tries) {
        made += trial() ? 1 : 0;
    }
    if (made < count) {
        soak.Find("mutations", fmt::format("{}: only {} of {} could be made", kind, made, count));
    }
}

/// Keeps the mutated input that is being tried, so that the soak's folder shows what a crash was fed.
void KeepTrial(const Soak& soak, const std::string& kind, const std::string& input) {
    Files::Write(soak.folder / "mutation-under-trial.txt", kind + "\n" + input);
}

void MutateTables(Soak& soak, Player& player, Mutator& mutator, Tally& tally, int count) {
    const std::vector<GameDataKeys> tables = GameDataKeys::All();
    for (int trial = 0; trial < count; ++trial) {
        const GameDataKeys& table = tables.at(mutator.Roll(0, tables.size() - 1));
        const std::string text = mutator.Mutate(player.Get<DatabaseService>().Get<std::string>(table.ConfigKey));
        KeepTrial(soak, "table " + table.ConfigKey, text);
        std::string fault;
        const Outcome outcome = Read([&] { table.ConfigType.read(text, table.ConfigKey, {}); }, fault);
        tally.Count("table", outcome, table.ConfigKey + ": " + fault);
    }
}

void MutateMaps(Soak& soak, Player& player, Mutator& mutator, Tally& tally, int count) {
    auto& maps = player.Get<TILED_DataProvider>();
    for (int trial = 0; trial < count; ++trial) {
        const std::string& level = MapLevels.at(mutator.Roll(0, MapLevels.size() - 1));
        std::string address = player.Get<DataProviderSystem>().GetDataPath(level);
        address += address.ends_with(".json") ? "" : ".json";
        const std::string original = Assets::Read(address);
        const std::string text = mutator.Mutate(original);
        KeepTrial(soak, "map " + address, text);
        Assets::Add(address, text);
        maps.ClearTileMapCache();
        std::string fault;
        const Outcome outcome = Read(
            [&] {
                maps.GetMapSize(level);
                maps.GetGridObjects(level);
                maps.GetObjectIdsForLevel(level);
                maps.AvailableTiles(level);
                maps.TILED_ReadCrew(level);
            },
            fault);
        Assets::Add(address, original);
        maps.ClearTileMapCache();
        tally.Count("map", outcome, level + ": " + fault);
    }
}

void MutateDeltas(Soak& soak, Player& player, Mutator& mutator, Tally& tally, int count) {
    const std::vector<GameDataKeys> tables = GameDataKeys::All();
    const BHJsonDiffPatch patcher;
    Repeat(soak, "delta", count, [&] {
        const GameDataKeys& table = tables.at(mutator.Roll(0, tables.size() - 1));
        const std::string text = player.Get<DatabaseService>().Get<std::string>(table.ConfigKey);
        const std::optional<JsonValue> document = JsonValue::TryParse(text);
        const std::optional<std::string> changed = mutator.MutateValid(text);
        if (!document || !changed) {
            return false;
        }
        const std::optional<JsonValue> delta = patcher.Diff(*document, JsonValue::Parse(*changed));
        if (!delta) {
            return false;
        }
        const std::string mutated = mutator.Mutate(delta->Dump());
        KeepTrial(soak, "delta on " + table.ConfigKey, mutated);
        std::string fault;
        const Outcome outcome = Read(
            [&] {
                const JsonValue patch = JsonValue::Parse(mutated);
                const JsonValue patched = patcher.Patch(*document, patch);
                patcher.Unpatch(patched, patch);
            },
            fault);
        tally.Count("delta", outcome, table.ConfigKey + ": " + fault);
        return true;
    });
}

void MutateVersionLogs(Soak& soak, Mutator& mutator, Tally& tally, int count) {
    using VersionLog = std::vector<DataVersionService::VersionData>;
    const std::string stored = R"([{"version":"0.15.0","date":"2022-05-01T00:00:00Z"},)"
                               R"({"version":"0.26.0","date":"2025-01-10T08:30:00Z"}])";
    const std::string binary = BinarySamples::VersionLog();
    for (int trial = 0; trial < count; ++trial) {
        const bool isBinary = mutator.Roll(0, 1) == 1;
        const std::string mutated = mutator.Mutate(isBinary ? binary : stored);
        KeepTrial(soak, isBinary ? "binary version log" : "version log", mutated);
        std::string fault;
        const Outcome outcome = Read(
            [&] {
                if (isBinary) {
                    Utils::ByteArrayTo<VersionLog>(mutated);
                } else {
                    FromJson<VersionLog>(mutated, DataVersionService::APP_VERSION_DATABASE_KEY);
                }
            },
            fault);
        tally.Count("version log", outcome, fault);
    }
}

constexpr std::string_view AnswerCulprit = "the answer to ";
/// How many of the answers damaged last are kept to find the one that a reader could not read.
constexpr std::size_t TamperedKept = 16;

/// Of the answers mutated last, the one whose own reading fails with the reported message, by its path.
std::string Culprit(const std::string& message, const std::deque<std::pair<std::string, std::string>>& tampered) {
    std::vector<std::string> paths;
    for (auto answer = tampered.rbegin(); answer != tampered.rend(); ++answer) {
        try {
            JsonValue::Parse(answer->second);
        } catch (const JsonError& error) {
            if (message.find(error.what()) != std::string::npos) {
                return fmt::format("{}{} was: {}", AnswerCulprit, answer->first, answer->second.substr(0, 300));
            }
        }
        paths.push_back(answer->first);
    }
    return fmt::format("the last answers mutated came from {}", fmt::join(paths, ", "));
}

/// The game's answers, mutated on the way back by the backend, while the game logs in, saves to the cloud, looks for
/// rivals and starts again. Only an exception that nobody caught counts against it, with the answers mutated last.
void MutateAnswers(Soak& soak, Player& player, Mutator& mutator, Tally& tally, int count) {
    std::mutex guard;
    std::deque<std::pair<std::string, std::string>> lastTampered;
    struct Uncaught : LifetimeOwner {
        std::vector<std::string> reports;
        int unreadable = 0;
    } uncaught;
    // Once for each start of the game, whose listeners go with it.
    const auto listen = [&] {
        player.MakeCurrent();
        Reports::Listen(&uncaught, [&](const Report& report) {
            if (report.kind != ReportKind::Uncaught) {
                return;
            }
            const std::lock_guard lock(guard);
            const std::string culprit = Culprit(report.message, lastTampered);
            // A reader logs a mutated answer that it cannot read with its JsonError, which files a report of that
            // kind, and hands its caller an error: the clear refusal that is asked for.
            if (report.name == "JsonError" && culprit.starts_with(AnswerCulprit)) {
                ++uncaught.unreadable;
                return;
            }
            uncaught.reports.push_back(fmt::format("{}: {} ({})", report.name, report.message, culprit));
        });
    };
    const auto play = [&](int round) {
        player.Get<DatabaseService>().Flush(true);
        player.Get<PvpService>().FetchOpponents({});
        player.Wait(3);
        if (round % 5 == 4) {
            player.Restart();
            listen();
        }
    };
    // A first round without damage finds the paths that the game asks for, so that each can be told apart.
    listen();
    player.Backend().RecordRequests();
    play(4);
    std::set<std::string> paths;
    for (const backend::Request& request : player.Backend().Requests()) {
        paths.insert(request.path);
    }

    std::mt19937_64 luck(mutator.Roll(0, 1'000'000));
    Mutator answers(luck);
    int tampered = 0;
    const auto tamper = [&] {
        for (const std::string& path : paths) {
            // The backend's thread tampers while the game's waits.
            player.Backend().Inject({.path = path, .tamper = [&, path](backend::Response& response) {
                                         const std::lock_guard lock(guard);
                                         if (tampered < count && answers.Roll(0, 2) == 0) {
                                             response.body = answers.Mutate(response.body);
                                             ++tampered;
                                             lastTampered.emplace_back(path, response.body);
                                             // The game may read an answer after the backend has damaged several
                                             // more, the analytics' in bursts: the culprit must still be among them.
                                             if (lastTampered.size() > TamperedKept) {
                                                 lastTampered.pop_front();
                                             }
                                         }
                                     }});
        }
    };
    tamper();
    const auto unfinished = [&] {
        const std::lock_guard lock(guard);
        return tampered < count;
    };
    for (int round = 0; unfinished() && round < count; ++round) {
        try {
            play(round);
        } catch (const DriverError&) {
            // A start that stops on a bad answer says so on its loading screen; the next one must work.
            player.reports.TakeAll();
            player.Quit();
            player.Backend().ClearFaults();
            player.Start();
            player.WaitUntilStarted();
            listen();
            tamper();
        }
    }
    player.Backend().ClearFaults();
    if (tampered < count) {
        soak.Find("mutations", fmt::format("answer to game: only {} of {} could be made", tampered, count));
    }
    const int refused = std::min(uncaught.unreadable, tampered);
    for (int answer = 0; answer < tampered; ++answer) {
        tally.Count("answer to game", answer < refused ? Outcome::ClearError : Outcome::Clean);
    }
    for (const std::string& report : uncaught.reports) {
        tally.Count("answer to game", Outcome::Fault, report);
    }
    player.reports.TakeAll();
    player.Restart();
}

/// The game's own requests, mutated and sent again straight to the backend, which must refuse them and stay up. The
/// recorded requests are fewer than the trials, so each is sent many times, with fresh damage each time.
void MutateRequests(Soak& soak, Player& player, Mutator& mutator, Tally& tally, int count) {
    std::vector<backend::Request> requests = player.Backend().Requests();
    // A socket's opening handshake is no request that a mutation can be judged by.
    std::erase_if(requests, [](const backend::Request& request) {
        return std::ranges::any_of(
            request.headers, [](const auto& header) { return Strings::EqualsIgnoreCase(header.first, "Upgrade"); });
    });
    if (requests.empty()) {
        throw std::runtime_error("the game sent the backend no request to mutate");
    }
    const std::string url = player.Backend().Url();
    if (!url.starts_with("http://127.0.0.1")) {
        throw std::runtime_error("the backend is not on the loopback interface: " + url);
    }
    int trial = 0;
    Repeat(soak, "request to server", count, [&] {
        ++trial;
        const backend::Request& original = requests.at(mutator.Roll(0, requests.size() - 1));
        HttpRequest request{.method = original.method, .url = url + original.path, .body = original.body};
        const bool mutatesQuery = original.body.empty() || mutator.Roll(0, 3) == 0;
        const std::string query = mutatesQuery ? mutator.Mutate(original.query) : original.query;
        request.url += query.empty() ? "" : "?" + query;
        request.body = mutatesQuery ? original.body : mutator.Mutate(original.body);
        for (const auto& [name, value] : original.headers) {
            if (name != "Content-Length" && name != "content-length" && name != "Host" && name != "host") {
                request.headers.emplace_back(name, value);
            }
        }
        KeepTrial(soak, "request " + original.path, request.url + "\n" + request.body);
        player.MakeCurrent();
        const Task<HttpResponse> sent = Http::Send(request);
        player.WaitUntil("the backend's answer", [&] { return sent.IsCompleted(); });
        const HttpResponse& answer = sent.Result();
        if (answer.status == 0 && answer.error.starts_with("Malformed address")) {
            // The query no longer makes an address, so it never left the game.
            return false;
        }
        if (answer.status >= 500 || answer.status == 0) {
            // Kept whole, headers and all, to be sent again by hand.
            const std::filesystem::path kept = soak.folder / fmt::format("refused-request-{}.txt", trial);
            std::string headers;
            for (const auto& [name, value] : request.headers) {
                headers += name + ": " + value + "\n";
            }
            Files::Write(kept, fmt::format("{} {}\n{}\n{}", request.method, request.url, headers, request.body));
            tally.Count("request to server", Outcome::Fault,
                        fmt::format("{} {} answered {} {} {} (the request is in {})", original.method, original.path,
                                    answer.status, answer.error, answer.body.substr(0, 200), kept.string()));
        } else {
            tally.Count("request to server", answer.status >= 400 ? Outcome::ClearError : Outcome::Clean);
        }
        return true;
    });
    player.reports.TakeAll();
}

/// A good save, damaged, opened by a game in a process of its own. It must start, on the backup where it cannot read
/// the save, or stop with its error, and must not write over the backup of the good save.
void MutateSaves(Soak& soak, Mutator& mutator, Tally& tally, const std::filesystem::path& good, int count) {
    const std::filesystem::path trial = soak.folder / "damaged-save";
    Repeat(soak, "save", count, [&] {
        std::filesystem::remove_all(trial);
        std::filesystem::copy(good, trial, std::filesystem::copy_options::recursive);
        const std::filesystem::path save = trial / "internal" / "bh_db.db";
        std::string damage;
        if (mutator.Roll(0, 3) == 0) {
            Files::Write(save, mutator.Mutate(Files::Read(save)));
            damage = "bytes of the file";
        } else {
            Sqlite::Connection connection(save);
            Sqlite::Statement rows = connection.Prepare("SELECT file, data FROM storage ORDER BY random() LIMIT 1");
            if (!rows.Step()) {
                return false;
            }
            const std::string key = rows.Text(0);
            damage = "the row " + key;
            connection.Run("UPDATE storage SET data = ? WHERE file = ?", {mutator.Mutate(rows.Text(1)), key});
        }
        const std::string backup = Files::Read(trial / "bh_db_backup.db");
        const std::filesystem::path log = soak.folder / "damaged-save.log";
        const pid_t child = StartSoakProcess(soak, {"--open", trial.string()}, log);
        const std::optional<int> status = AwaitProcess(child, std::chrono::steady_clock::now() + LongestStart);
        if (!status) {
            tally.Count("save", Outcome::Fault, fmt::format("with damaged {} the start hung", damage));
            return true;
        }
        const bool started = WIFEXITED(*status) && WEXITSTATUS(*status) == EXIT_SUCCESS;
        const bool refused = WIFEXITED(*status) && WEXITSTATUS(*status) == OpenRefused;
        if (!started && !refused) {
            tally.Count(
                "save", Outcome::Fault,
                fmt::format("with damaged {} the game ended with status {}:\n{}", damage, *status, LogTail(log)));
        } else if (refused && Files::ReadIfExists(trial / "bh_db_backup.db") != backup) {
            // The backup is good, so it must take the place of a save that cannot be read.
            tally.Count("save", Outcome::Fault,
                        fmt::format("with damaged {} the start failed and wrote or moved the backup", damage));
        } else {
            tally.Count("save", started ? Outcome::Clean : Outcome::ClearError);
        }
        return true;
    });
}

/// The installation's id in a preferences file, or nothing.
std::optional<std::string> UserIdIn(const std::string& preferences) {
    const std::string line = std::string(UserServiceConsts::PersistencyUserIdKey) + "=string ";
    const std::size_t at = preferences.find(line);
    if (at == std::string::npos || (at > 0 && preferences.at(at - 1) != '\n')) {
        return std::nullopt;
    }
    const std::size_t from = at + line.size();
    return preferences.substr(from, preferences.find('\n', from) - from);
}

/// The good game's preferences, damaged, sometimes with their last good copy too, and opened by a game in a process
/// of its own. It must start as the same player, or say before anything else that it starts as a new one and then
/// start; either way the damaged file must be kept.
void MutatePreferences(Soak& soak, Mutator& mutator, Tally& tally, const std::filesystem::path& good, int count) {
    const std::filesystem::path trial = soak.folder / "damaged-preferences";
    const std::optional<std::string> userId = UserIdIn(Files::Read(good / "preferences.txt"));
    if (!userId) {
        soak.Find("mutations", "preferences: the good game's preferences hold no user id");
        return;
    }
    Repeat(soak, "preferences", count, [&] {
        std::filesystem::remove_all(trial);
        std::filesystem::copy(good, trial, std::filesystem::copy_options::recursive);
        const std::string text = Files::Read(trial / "preferences.txt");
        const std::string damaged = mutator.Mutate(text);
        if (damaged == text) {
            return false;
        }
        const bool both = mutator.Roll(0, 3) == 0;
        Files::Write(trial / "preferences.txt", damaged);
        if (both) {
            Files::Write(trial / "preferences_backup.txt", mutator.Mutate(text));
        }
        KeepTrial(soak, "preferences", damaged);
        const std::string damage = both ? "preferences and their copy" : "preferences";
        const std::filesystem::path log = soak.folder / "damaged-preferences.log";
        const pid_t child = StartSoakProcess(soak, {"--open-preferences", trial.string(), *userId}, log);
        const std::optional<int> status = AwaitProcess(child, std::chrono::steady_clock::now() + LongestStart);
        const int code = status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
        if (!status) {
            tally.Count("preferences", Outcome::Fault, fmt::format("with damaged {} the start hung", damage));
        } else if (Files::ReadIfExists(trial / "preferences.txt.damaged") != damaged) {
            tally.Count("preferences", Outcome::Fault,
                        fmt::format("with damaged {} the damaged file was not kept", damage));
        } else if (code == EXIT_SUCCESS) {
            tally.Count("preferences", Outcome::Clean);
        } else if (code == OpenPreferencesLost) {
            tally.Count("preferences", Outcome::ClearError);
        } else if (code == OpenRefused) {
            // The save and the backend are sound, so nothing but the preferences can have stopped the start.
            tally.Count("preferences", Outcome::Fault,
                        fmt::format("with damaged {} the start failed:\n{}", damage, LogTail(log)));
        } else if (code == OpenAsAnotherPlayer) {
            tally.Count("preferences", Outcome::Fault,
                        fmt::format("with damaged {} the game started as another player without a word", damage));
        } else {
            tally.Count(
                "preferences", Outcome::Fault,
                fmt::format("with damaged {} the game ended with status {}:\n{}", damage, *status, LogTail(log)));
        }
        return true;
    });
}

}  // namespace

int OpenDamagedPreferences(const std::filesystem::path& folder, const std::string& userId) {
    PlayerOptions options{.waitForStart = false};
    options.installation.dataFolder = folder;
    Player player(options);
    player.expectsFailedCommands = true;
    const auto lost = [&] { return player.Get<ApplicationInfoDataModel>().lostPreferences.Value(); };
    bool said = false;
    try {
        // The services start, or the notice stops them, within the first frames.
        player.Step(10);
        if (lost()) {
            fmt::print("said that the preferences were lost\n");
            said = true;
            player.Tap("goOnButton");
        }
        player.WaitUntilStarted();
    } catch (const DriverError& error) {
        fmt::print("refused: {}\n", error.what());
        player.reports.TakeAll();
        return OpenRefused;
    }
    const std::string started = GameServices::User()->GetUserId();
    for (const std::string& report : player.reports.TakeAll()) {
        fmt::print("report: {}\n", report);
    }
    player.Quit();
    if (said) {
        return OpenPreferencesLost;
    }
    if (started != userId) {
        fmt::print("started as {}, not as {}\n", started, userId);
        return OpenAsAnotherPlayer;
    }
    return EXIT_SUCCESS;
}

int OpenDamagedSave(const std::filesystem::path& folder) {
    PlayerOptions options{.waitForStart = false};
    options.installation.dataFolder = folder;
    Player player(options);
    player.expectsFailedCommands = true;
    try {
        player.WaitUntilStarted();
    } catch (const DriverError& error) {
        fmt::print("refused: {}\n", error.what());
        player.reports.TakeAll();
        return OpenRefused;
    }
    player.Wait(2);
    player.Get<DatabaseService>().Flush();
    for (const std::string& report : player.reports.TakeAll()) {
        fmt::print("report: {}\n", report);
    }
    player.Quit();
    return EXIT_SUCCESS;
}

void SoakMutations(Soak& soak) {
    Mutator mutator(soak.luck);
    Tally tally(soak);
    const int count = soak.counts.mutations;
    const int saves = std::max(3, count / 50);
    const int messages = count / 8;
    const int each = (count - 2 * saves - 2 * messages) / 4;

    const std::filesystem::path good = soak.folder / "good-save";
    {
        PlayerOptions options;
        options.installation.dataFolder = good;
        Player player(options);
        player.expectsFailedCommands = true;
        player.PassStarterPackOffer();
        MutateTables(soak, player, mutator, tally, each);
        tally.Print("table");
        MutateMaps(soak, player, mutator, tally, each);
        tally.Print("map");
        MutateDeltas(soak, player, mutator, tally, each);
        tally.Print("delta");
        MutateVersionLogs(soak, mutator, tally, each);
        tally.Print("version log");
        MutateAnswers(soak, player, mutator, tally, messages);
        tally.Print("answer to game");
        MutateRequests(soak, player, mutator, tally, messages);
        tally.Print("request to server");
        player.Get<DatabaseService>().Flush();
        player.reports.TakeAll();
        player.Quit();
    }
    MutateSaves(soak, mutator, tally, good, saves);
    tally.Print("save");
    MutatePreferences(soak, mutator, tally, good, saves);
    tally.Print("preferences");
}

}  // namespace brinehold
