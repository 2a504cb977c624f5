/*
 * Kills the game with SIGKILL at random moments, over many lives on one data folder, and checks
 * that each start finds the last completed save and the gems that were paid for. SoakKills starts
 * one process per life, in which RunKilledLife repeats a single activity and notes each step in a
 * ledger file. Once the ledger says that the life is ready, SoakKills waits a random while, kills
 * it and hands its lines to Judge. Judge compares the start with an Expectation that is carried
 * from life to life. The last life is not killed, but checks the state and ends by itself.
 */
#include <chrono>
#include <csignal>
#include <fstream>
#include <map>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Soak.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/store/DatabaseService.h"
#include "data/versions/DataVersionService.h"
#include "platform/core/Strings.h"
#include "platform/device/Files.h"
#include "platform/vendors/PurchasingStore.h"
#include "server/cloud/CloudService.h"
#include "support/Player.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

/// A key of the soak's own in the save, raised by one before each save that the soak makes, so that a start can tell
/// which save it found.
constexpr char MarkerKey[] = "soak_marker";
/// What the cheapest pack of gems gives, and what it costs on the shop's card.
constexpr int PackGems = 60;
constexpr char PackPrice[] = "$0.99";
/// A version from before the last two migrations, so that the next start runs them.
constexpr char OldVersion[] = "0.25.3";
// The last life's "check" is not listed, since it must not be drawn for a life that is to be
// killed. "play" has no branch of its own in RunKilledLife and falls through to PlayOn.
const std::vector<std::string> Activities = {"play", "save", "migration", "cloud", "purchase"};

/// A life that has used this much processor time without being ready, or without ending when it is the last, hangs.
/// The wall clock alone would also count the time for which a busy machine kept a sound life waiting.
constexpr double LongestLifeProcessorSeconds = 240;
/// However starved a life is, it gets no longer than this.
constexpr auto LongestLife = std::chrono::minutes(20);
// The kill comes between 0 and this long after the life is seen to be ready.
constexpr int LatestKillMilliseconds = 2500;

/// What every life of the game writes down as it goes, one line at a time, for the soak to read after the kill.
/// Each line goes out with one write, so that a kill leaves whole lines behind.
class Ledger {
public:
    // All lives append to the same file, so a new life keeps the lines of those before it. If the
    // file cannot be opened, the first Write throws.
    Ledger(const std::filesystem::path& file, int life)
        : descriptor(::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644)), life(life) {}
    ~Ledger() { ::close(descriptor); }

    void Write(std::string_view event, const std::string& details = "") const {
        // A line reads "3 saving 12". Without details it ends in a space, which ReadLedger trims
        // away.
        const std::string line = fmt::format("{} {} {}\n", life, event, details);
        if (::write(descriptor, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            throw std::runtime_error("the ledger cannot be written");
        }
    }

private:
    int descriptor;
    int life;
};

std::filesystem::path LedgerFile(const std::filesystem::path& folder) {
    return folder / "ledger.txt";
}

int Gems(Player& player) {
    return player.Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->hardCurrency;
}

// A save that has never been marked counts as 0.
int Marker(Player& player) {
    return player.Get<DatabaseService>().Get<int>(MarkerKey, 0);
}

// "saving" is written before the flush and "saved" only after it has returned. A kill between the
// two leaves either marker possible: with 7 saved, "saving 8" without "saved 8" lets the next
// start find 7 or 8.
void Save(Player& player, const Ledger& ledger, bool toCloud) {
    const int marker = Marker(player) + 1;
    player.Get<DatabaseService>().Set(MarkerKey, marker, /*persist=*/true);
    ledger.Write("saving", std::to_string(marker));
    player.Get<DatabaseService>().Flush(toCloud);
    ledger.Write("saved", std::to_string(marker));
}

/// Brings the game to rest after a start: purchases that were paid and not yet confirmed arrive, and their screens go.
void Settle(Player& player) {
    player.WaitUntil(
        "the open purchases", [] { return purchasing::Store::Instance().OpenPurchases().empty(); }, 60);
    player.Wait(2);
    player.Get<GUIService>().CloseAllNonStatePanels();
    player.Wait(1);
}

// "paying" and "paid" enclose the tap, so a kill between them leaves open whether the purchase
// counts. After "paid" the gems are owed, even if the kill comes before they arrive. The closing
// screen is waited out so that the next round can reach the shop again.
void Buy(Player& player, const Ledger& ledger) {
    const int before = Gems(player);
    player.Tap("hc_container");
    player.Tap(Target::Text(PackPrice));
    player.WaitFor("payButton");
    ledger.Write("paying");
    player.Tap("payButton");
    ledger.Write("paid");
    player.WaitUntil("the gems", [&] { return Gems(player) == before + PackGems; });
    player.WaitFor("premium_purchase_complete_panel");
    player.Tap("close");
    player.WaitUntilGone("premium_purchase_complete_panel");
}

// Replaces the list of versions with one old entry, saves it, and restarts the game within the
// same process, so that a kill can fall into the migrations themselves.
void Migrate(Player& player, const Ledger& ledger) {
    const DataVersionService::VersionData old{.version = OldVersion, .date = DateTime(2024, 1, 1, 0, 0, 0)};
    player.Get<DatabaseService>().Set(DataVersionService::APP_VERSION_DATABASE_KEY,
                                      std::vector<DataVersionService::VersionData>{old}, /*persist=*/true);
    Save(player, ledger, false);
    ledger.Write("migrating");
    player.Restart();
    Settle(player);
    ledger.Write("migrated");
}

// The save goes to the cloud first, and then the storage is read back. Only the end of the read is
// awaited; what it returned is not looked at.
void FetchCloud(Player& player, const Ledger& ledger) {
    Save(player, ledger, true);
    ledger.Write("downloading");
    const Task<StorageSetResult> read = player.Get<CloudService>().StorageInstance()->GetStorageSet(std::nullopt);
    player.WaitUntil("the cloud", [&] { return read.IsCompleted(); });
    ledger.Write("downloaded");
}

// The random numbers come from the life's own seed, so a seed always draws the same waits and
// absences.
void PlayOn(Player& player, const Ledger& ledger, std::mt19937_64& luck) {
    ledger.Write("playing");
    player.Wait(std::uniform_real_distribution<double>(0.5, 4)(luck));
    player.Away(TimeSpan::FromMinutes(std::uniform_int_distribution<int>(1, 90)(luck)));
}

/// What the soak knows of the game's state from the lives before: the last save that was completed, a save that was
/// under way when the kill came, and the gems that the purchases paid so far must have left.
struct Expectation {
    int savedMarker = 0;
    std::optional<int> markerUnderWay;
    // Empty until a first start has been seen, so the first life's gems are taken as they are.
    std::optional<int> gems;
    // Counts the packs paid since the start that gave the gems above, not those of the whole soak.
    int paid = 0;
    bool paymentUnderWay = false;
};

struct LifeRecord {
    std::vector<std::pair<std::string, std::string>> events;
    std::optional<std::string> failure;
};

std::map<int, LifeRecord> ReadLedger(const std::filesystem::path& file) {
    std::map<int, LifeRecord> lives;
    std::ifstream input(file);
    std::string line;
    while (std::getline(input, line)) {
        const std::vector<std::string> words = Strings::Split(line, ' ');
        if (words.size() < 2) {
            continue;
        }
        const int life = std::stoi(words.at(0));
        // The details are cut from the line itself, so they may contain spaces. In "12 saving 7"
        // they begin at 2 + 6 + 2 = 10, which is the "7".
        const std::size_t detailStart = words.at(0).size() + words.at(1).size() + 2;
        const std::string details = detailStart < line.size() ? line.substr(detailStart) : "";
        lives[life].events.emplace_back(words.at(1), Strings::Trim(details));
    }
    return lives;
}

/// Checks the start of one life against what the lives before it left, and learns from what it did.
void Judge(Soak& soak, int life, const LifeRecord& record, Expectation& expected, const std::string& activity) {
    const std::string where = fmt::format("life {} ({})", life, activity);
    bool started = false;
    for (const auto& [event, details] : record.events) {
        // A failed start teaches nothing about the save, so the expectation stays as it was and
        // the next life is held to it.
        if (event == "failed") {
            soak.Find("kills", fmt::format("{}: the game did not start again: {}", where, details));
            return;
        }
        if (event == "start") {
            started = true;
            const std::vector<std::string> numbers = Strings::Split(details, ' ');
            const int marker = std::stoi(numbers.at(0));
            const int gems = std::stoi(numbers.at(1));
            // An empty markerUnderWay equals no number, so without an unfinished save only the
            // completed one fits.
            if (marker != expected.savedMarker && marker != expected.markerUnderWay) {
                soak.Find("kills", fmt::format("{}: started with save {}, but save {} was the last completed", where,
                                               marker, expected.savedMarker));
            }
            if (expected.gems) {
                // With 100 gems at the last start and 2 packs paid, 220 are owed. If a third
                // payment was under way, 280 fit too. The sum holds only while nothing else in a
                // life earns or spends these gems.
                const int owed = *expected.gems + expected.paid * PackGems;
                const bool fits = gems == owed || (expected.paymentUnderWay && gems == owed + PackGems);
                if (!fits) {
                    soak.Find(
                        "kills",
                        fmt::format("{}: {} gems after {} paid packs; {} were owed{}", where, gems, expected.paid, owed,
                                    gems > owed ? " (a purchase was granted twice)" : " (a purchase was lost)"));
                }
            }
            // What was found becomes the new basis: the packs paid return to 0, and whatever was
            // under way is settled. A wrong start is therefore reported once, not again for each
            // later life.
            expected = {.savedMarker = marker, .gems = gems};
        } else if (event == "saving") {
            expected.markerUnderWay = std::stoi(details);
        } else if (event == "saved") {
            expected.savedMarker = std::stoi(details);
            expected.markerUnderWay.reset();
        } else if (event == "paying") {
            expected.paymentUnderWay = true;
        } else if (event == "paid") {
            expected.paymentUnderWay = false;
            ++expected.paid;
        } else if (event == "error") {
            soak.Find("kills", fmt::format("{}: {}", where, details));
        }
    }
    // Reached when a life crashed or hung before its "start" line, or wrote nothing at all.
    if (!started) {
        soak.Find("kills", fmt::format("{}: the game never finished starting", where));
    }
}

std::string LastEvent(const LifeRecord& record) {
    return record.events.empty() ? "nothing" : record.events.back().first;
}

}  // namespace

// Runs in the process that is to be killed. Any activity but "check" repeats until the kill or an
// exception, so a normal return belongs to the last life.
int RunKilledLife(const std::filesystem::path& folder, int life, std::uint64_t seed, const std::string& activity) {
    const Ledger ledger(LedgerFile(folder), life);
    std::mt19937_64 luck(seed);
    // The start is awaited separately below, which leaves room to set expectsFailedCommands before
    // it.
    PlayerOptions options{.waitForStart = false};
    // Every life uses this same folder; it is what has to survive the kills.
    options.installation.dataFolder = folder / "device";
    // Each life begins two hours after the one before: life 0 at 12:00, life 3 at 18:00.
    options.installation.startTime = DateTime(2025, 6, 2, 12, 0, 0, DateTimeKind::Utc).AddHours(2.0 * life);
    options.installation.seed = seed;
    std::optional<Player> player;
    try {
        player.emplace(options);
        player->expectsFailedCommands = true;
        player->WaitUntilStarted();
        if (life == 0) {
            player->PassStarterPackOffer();
        }
        Settle(*player);
        // Written only after Settle, so that purchases left open by a kill have arrived and are in
        // the count of gems.
        ledger.Write("start", fmt::format("{} {}", Marker(*player), Gems(*player)));
    } catch (const std::exception& error) {
        // Line breaks are replaced, because the ledger holds one event per line.
        ledger.Write("failed", Strings::Replace(error.what(), "\n", " | "));
        return EXIT_FAILURE;
    }
    try {
        // From this line on the soak may kill the process at any moment.
        ledger.Write("ready");
        // The soak kills the game; a life that runs out of things to do plays on.
        while (activity != "check") {
            if (activity == "save") {
                Save(*player, ledger, false);
                player->Wait(std::uniform_real_distribution<double>(0.1, 1)(luck));
            } else if (activity == "purchase") {
                Buy(*player, ledger);
            } else if (activity == "migration") {
                Migrate(*player, ledger);
            } else if (activity == "cloud") {
                FetchCloud(*player, ledger);
            } else {
                PlayOn(*player, ledger, luck);
            }
        }
        // Only a "check" life gets here, and whatever the game reported during it becomes a
        // finding.
        for (const std::string& report : player->reports.TakeAll()) {
            ledger.Write("error", Strings::Replace(report, "\n", " | "));
        }
    } catch (const std::exception& error) {
        ledger.Write("error", Strings::Replace(error.what(), "\n", " | "));
        return EXIT_FAILURE;
    }
    player->Quit();
    return EXIT_SUCCESS;
}

void SoakKills(Soak& soak) {
    const std::filesystem::path folder = soak.folder / "kills";
    std::filesystem::create_directories(folder);
    Expectation expected;
    std::map<std::string, int> killsDuring;
    int packsPaid = 0;
    // Runs one life more than there are kills: with 20 kills, lives 0 to 19 are to be killed, and
    // life 20 checks what the last kill left.
    for (int life = 0; life <= soak.counts.kills; ++life) {
        const bool isLast = life == soak.counts.kills;
        const std::string activity = isLast ? "check" : Activities.at(soak.Roll(0, Activities.size() - 1));
        const auto deadline = std::chrono::steady_clock::now() + LongestLife;
        const std::filesystem::path log = folder / fmt::format("life-{}.log", life);
        const pid_t child = StartSoakProcess(
            soak, {"--life", folder.string(), std::to_string(life), std::to_string(soak.luck()), activity}, log);
        // Reads the whole ledger again at each poll. "failed" and "error" count as well, so that a
        // life which has given up is not waited for.
        const auto isReady = [&] {
            const auto lives = ReadLedger(LedgerFile(folder));
            const auto found = lives.find(life);
            return found != lives.end() && std::ranges::any_of(found->second.events, [](const auto& event) {
                       return event.first == "ready" || event.first == "failed" || event.first == "error";
                   });
        };
        int status = 0;
        bool ended = false;
        const auto overdue = [&] {
            return std::chrono::steady_clock::now() > deadline || ProcessorSeconds(child) > LongestLifeProcessorSeconds;
        };
        // A successful waitpid also reaps the child, after which its number must not be waited for
        // or killed again. That is why the result is kept in ended and tested before each later
        // step.
        while (!isReady() && !(ended = waitpid(child, &status, WNOHANG) == child) && !overdue()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // A life that is overdue is killed here too. It has no "start" line, so Judge reports it.
        if (!isLast && !ended) {
            std::this_thread::sleep_for(std::chrono::milliseconds(soak.Roll(0, LatestKillMilliseconds)));
            kill(child, SIGKILL);
            // Waits for the kill to take effect. If the child ended by itself during the sleep,
            // the status tells of that end and the life does not count as killed.
            waitpid(child, &status, 0);
            ended = true;
        } else if (isLast) {
            // The last life has until the same deadline for starting and ending together.
            while (!ended && !overdue()) {
                ended = waitpid(child, &status, WNOHANG) == child;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        // Only the last life can still be running here, as the others were reaped above.
        if (!ended) {
            AwaitProcess(child, std::chrono::steady_clock::now());
            soak.Find("kills", fmt::format("life {} ({}) hung; its log ends:\n{}", life, activity, LogTail(log)));
        }
        // Read once the process is over, so no line can be added any more. A life that wrote
        // nothing gives an empty record.
        const LifeRecord record = ReadLedger(LedgerFile(folder))[life];
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        // The one end that is fine without a kill is the last life's with success. A hang has been
        // reported already.
        if (ended && !killed && !(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS && isLast)) {
            soak.Find("kills",
                      fmt::format("life {} ({}) ended by itself with status {} after \"{}\"; its log ends:\n{}", life,
                                  activity, status, LastEvent(record), LogTail(log)));
        }
        Judge(soak, life, record, expected, activity);
        packsPaid +=
            static_cast<int>(std::ranges::count(record.events, std::pair<std::string, std::string>("paid", "")));
        if (killed) {
            ++soak.killsMade;
            // Groups the kills by activity and last event, such as: save after "saving". The
            // summary then shows which moments were really hit.
            ++killsDuring[fmt::format("{} after \"{}\"", activity, LastEvent(record))];
        }
        fmt::print("soak: kills: life {} ({}) {} after \"{}\"\n", life, activity, killed ? "killed" : "ended",
                   LastEvent(record));
        // Output to a pipe or a file is buffered, so without this the progress would appear late.
        std::fflush(stdout);
    }
    fmt::print("soak: kills: {} kills, {} packs paid, last save {}\n", soak.killsMade, packsPaid, expected.savedMarker);
    for (const auto& [moment, count] : killsDuring) {
        fmt::print("soak: kills:   {:4} during {}\n", count, moment);
    }
}

}  // namespace brinehold
