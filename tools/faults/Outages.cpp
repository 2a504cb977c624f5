#include <csignal>
#include <functional>

#include <fmt/format.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>

#include "Soak.h"
#include "backend/LocalBackend.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/store/DatabaseService.h"
#include "online/pvp/PvpService.h"
#include "platform/device/Files.h"
#include "platform/device/Sqlite.h"
#include "platform/vendors/PurchasingStore.h"
#include "progression/tutorial/TutorialService.h"
#include "support/CloudSaves.h"
#include "support/Player.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

/// The loading screen's panel for a start that failed, and the game's own for a lost connection.
constexpr char StartFailedPanel[] = "disconnectionPanel";
constexpr char StartRetry[] = "retryButton";
constexpr char LostConnectionPanel[] = "disconnect_panel";
constexpr char LostConnectionRetry[] = "tryAgainButton";
constexpr char UnreadableRivals[] = "[PvP] Matchmaking Error.";
constexpr char LoadingScreen[] = "asyncProgressBar";
constexpr char RefusalOk[] = "information_panel/dialogFrame/okButton";
constexpr char PurchaseRefused[] = "The purchase did not go through. You have not been charged.";
constexpr char SaveFailedPanel[] = "information_panel";
constexpr char SaveFailedText[] = "Your progress could not be saved.";
constexpr int PackGems = 60;
constexpr char PackPrice[] = "$0.99";
/// Room on the small disk beyond what the save needs when it begins.
constexpr int SpareKilobytes = 256;

/// How the backend fails: it is gone, it keeps the answer, or it answers nonsense.
enum class Failure { Dies, Stalls, Garbles };
constexpr Failure Failures[] = {Failure::Dies, Failure::Stalls, Failure::Garbles};

std::string Name(Failure failure) {
    switch (failure) {
        case Failure::Dies:
            return "dies";
        case Failure::Stalls:
            return "stalls";
        case Failure::Garbles:
            return "answers garbage";
    }
    return "";
}

void Break(Player& player, Failure failure) {
    switch (failure) {
        case Failure::Dies:
            player.Backend().SetDown(true);
            break;
        case Failure::Stalls:
            player.Backend().Inject({.loseAnswer = true});
            break;
        case Failure::Garbles:
            player.Backend().Inject({.answer = backend::Response::Text("<html>Bad gateway</html>\x01{", 200)});
            break;
    }
}

void Mend(Player& player) {
    player.Backend().SetDown(false);
    player.Backend().ClearFaults();
}

int Gems(Player& player) {
    return player.Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->hardCurrency;
}

int Gold(Player& player) {
    return player.Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->softCurrency;
}

/// One online flow, tried once for each way of failing: it must show its panel while the backend fails, and work
/// again after the retry once the backend is back.
struct Flow {
    std::string name;
    /// Starts the flow and waits for what the player is shown; throws when it is not shown.
    std::function<void(Player&)> failing;
    /// Retries once the backend is back, and checks that the flow did its work.
    std::function<void(Player&)> retry;
};

/// The retry reloads the game behind its loading screen, which goes once the game has started again.
void WaitForReload(Player& player) {
    player.WaitUntil(
        "the loading screen", [&] { return player.Sees(LoadingScreen); }, 10);
    player.WaitUntil(
        "the game to start again", [&] { return !player.Sees(LoadingScreen); }, 120);
    player.WaitUntilStarted();
}

/// A request that failed while the panel was up may have sent the game back to its loading screen, whose own panel then
/// stands in front; the player taps the retry that is in front.
void RetryAfterLostConnection(Player& player) {
    // A refusal's message stands in front of the panel; the player puts it away first.
    if (player.Sees(RefusalOk)) {
        player.Tap(RefusalOk);
    }
    player.Tap(player.Sees(StartFailedPanel) ? StartRetry : LostConnectionRetry);
    WaitForReload(player);
}

void OpenGemShop(Player& player) {
    if (!player.Sees(Target::Text(PackPrice))) {
        player.Tap("hc_container");
    }
}

std::vector<Flow> Flows() {
    return {
        {"the start",
         [](Player& player) {
             player.Quit();
             player.Start();
             player.WaitFor(StartFailedPanel, 60);
         },
         [](Player& player) {
             player.Tap(StartRetry);
             WaitForReload(player);
         }},
        {"looking for rivals",
         [](Player& player) {
             player.Get<PvpService>().FetchOpponents({});
             // An answer that cannot be read is recorded, and the list stays empty without a panel.
             player.WaitUntil(
                 "the lost-connection panel or the recorded error",
                 [&] { return player.Sees(LostConnectionPanel) || player.reports.Take(UnreadableRivals) > 0; }, 60);
         },
         [](Player& player) {
             if (player.Sees(LostConnectionPanel)) {
                 RetryAfterLostConnection(player);
             }
             auto& pvp = player.Get<PvpService>();
             pvp.FetchOpponents({});
             player.WaitUntil("the rivals", [&] { return !pvp.GetMatchmakingOpponents().empty(); });
         }},
        {"a save to the cloud",
         [](Player& player) {
             // A failed upload opens no panel; the game only notes that the server has problems.
             player.Get<RuntimeCurrencyDataService>().GainSC(7);
             player.Get<DatabaseService>().Flush(true);
             player.Wait(3);
         },
         [](Player& player) {
             if (player.Sees(LostConnectionPanel) || player.Sees(StartFailedPanel)) {
                 RetryAfterLostConnection(player);
             }
             // The next save asks the cloud first, finds it older, and sends everything.
             player.Wait(3);
             player.Get<DatabaseService>().Flush(true);
             player.WaitUntil("the upload", [&] { return CloudHasGold(player, Gold(player)); });
         }},
        {"a purchase",
         [](Player& player) {
             // A backend that dies takes the sockets with it, and their loss alone shows the panel.
             player.Wait(1);
             if (player.Sees(LostConnectionPanel)) {
                 return;
             }
             OpenGemShop(player);
             player.Tap(Target::Text(PackPrice));
             // The buyer is screened before the payment sheet, and a backend that dies takes the sockets with it, so
             // the sheet may never come.
             const auto refused = [&] {
                 return player.Sees(Target::Text(PurchaseRefused)) || player.Sees(LostConnectionPanel);
             };
             player.WaitUntil("the payment sheet or the refusal",
                              [&] { return player.Sees("payButton") || refused(); });
             if (player.Sees("payButton")) {
                 player.Tap("payButton");
             }
             player.WaitUntil("the refusal", refused, 60);
         },
         [](Player& player) {
             if (player.Sees(LostConnectionPanel) || player.Sees(StartFailedPanel)) {
                 RetryAfterLostConnection(player);
             } else if (player.Sees(RefusalOk)) {
                 player.Tap(RefusalOk);
             }
             player.Get<GUIService>().CloseAllNonStatePanels();
             player.Wait(1);
             const int before = Gems(player);
             OpenGemShop(player);
             player.Tap(Target::Text(PackPrice));
             player.WaitUntil("the payment sheet or a refusal",
                              [&] { return player.Sees("payButton") || player.Sees(Target::Text(PurchaseRefused)); });
             if (!player.Sees("payButton")) {
                 throw DriverError("the purchase was refused again once the backend was back");
             }
             player.Tap("payButton");
             player.WaitUntil("the gems", [&] { return Gems(player) == before + PackGems; });
             player.Get<GUIService>().CloseAllNonStatePanels();
         }},
    };
}

/// Readies a game for the flows: past the lessons, so that the lost-connection panel may show, and with the duels open.
void Prepare(Player& player) {
    player.expectsFailedCommands = true;
    player.PassStarterPackOffer();
    player.Get<TutorialService>().CompleteAllTutorials();
    auto& progression = *player.Get<RuntimeProgressionDataService>().GetRuntimeProgressionData();
    progression.pirateLevel =
        std::max(progression.pirateLevel, player.Get<DataProviderSystem>().GetGameConfig()->pvpPirateLevelUnlock);
    player.Get<DatabaseService>().Flush();
    player.Restart();
}

void TryFlows(Soak& soak) {
    Player player;
    Prepare(player);
    for (const Flow& flow : Flows()) {
        // A quick run tries each flow with one way of failing, picked at random.
        std::vector<Failure> failures(std::begin(Failures), std::end(Failures));
        if (!soak.counts.everyFailure) {
            failures = {failures.at(soak.Roll(0, static_cast<int>(failures.size()) - 1))};
        }
        for (const Failure failure : failures) {
            const std::string what = fmt::format("{} while the backend {}", flow.name, Name(failure));
            std::string step = "failing";
            try {
                Break(player, failure);
                flow.failing(player);
                Mend(player);
                step = "retrying";
                flow.retry(player);
                fmt::print("soak: outages: {}: the panel showed and the retry worked\n", what);
            } catch (const std::exception& error) {
                soak.Find("outages",
                          fmt::format("{}, {}: {}\nThe screen shows:\n{}\nReports: {}", what, step, error.what(),
                                      player.Tree(), fmt::join(player.reports.TakeAll(), "\n")));
                Mend(player);
                player.Quit();
                player.Start();
                player.WaitUntilStarted();
            }
            player.reports.TakeAll();
            player.Get<GUIService>().CloseAllNonStatePanels();
            player.Wait(1);
        }
    }
    player.Quit();
}

std::string StoredWallet(const std::filesystem::path& save) {
    Sqlite::Connection connection(save);
    Sqlite::Statement row = connection.Prepare("SELECT data FROM storage WHERE file = 'currency_data'");
    return row.Step() ? row.Text(0) : "";
}

/// Fills the small disk to the last byte.
void Fill(const std::filesystem::path& filler) {
    std::FILE* file = std::fopen(filler.c_str(), "wb");
    const std::string block(4096, 'x');
    while (file && std::fwrite(block.data(), 1, block.size(), file) == block.size() && std::fflush(file) == 0) {
    }
    while (file && std::fputc('x', file) != EOF && std::fflush(file) == 0) {
    }
    if (file) {
        std::fclose(file);
    }
}

/// Puts the save's folder on a disk of its own that only this process sees, with a little room to spare. Says how, or
/// throws when the machine does not allow it.
void MoveSaveToSmallDisk(const std::filesystem::path& internal) {
    const std::filesystem::path aside = internal.string() + ".aside";
    std::filesystem::rename(internal, aside);
    std::filesystem::create_directories(internal);
    std::uintmax_t size = 0;
    for (const auto& entry : std::filesystem::directory_iterator(aside)) {
        size += entry.is_regular_file() ? entry.file_size() : 0;
    }
    const std::string options = fmt::format("size={}k", size / 1024 + SpareKilobytes);
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", internal.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        std::filesystem::remove(internal);
        std::filesystem::rename(aside, internal);
        throw std::runtime_error("this machine lets no small disk be mounted");
    }
    for (const auto& entry : std::filesystem::directory_iterator(aside)) {
        std::filesystem::copy(entry.path(), internal / entry.path().filename());
    }
    std::filesystem::remove_all(aside);
}

/// Runs in a process of its own: a game whose disk fills up must say so, keep the last save and the backup as they
/// were, and save once there is room again.
void TryFullDiskHere(const std::filesystem::path& folder) {
    PlayerOptions options;
    options.installation.dataFolder = folder;
    {
        Player player(options);
        player.expectsFailedCommands = true;
        player.PassStarterPackOffer();
        player.Get<DatabaseService>().Flush();
        player.reports.TakeAll();
    }
    const std::filesystem::path internal = folder / "internal";
    MoveSaveToSmallDisk(internal);
    Player player(options);
    player.expectsFailedCommands = true;
    player.Get<DatabaseService>().Flush();
    const std::filesystem::path save = internal / "bh_db.db";
    const std::string wallet = StoredWallet(save);
    const std::string backup = Files::Read(folder / "bh_db_backup.db");

    Fill(internal / "filler");
    player.Get<RuntimeCurrencyDataService>().GainSC(250);
    const int gold = Gold(player);
    player.Get<DatabaseService>().Flush();
    player.WaitFor(SaveFailedPanel);
    if (player.TextOf(SaveFailedPanel).find(SaveFailedText) == std::string::npos) {
        throw std::runtime_error("the panel says " + player.TextOf(SaveFailedPanel));
    }
    if (StoredWallet(save) != wallet) {
        throw std::runtime_error("the save changed on a full disk");
    }
    if (Files::Read(folder / "bh_db_backup.db") != backup) {
        throw std::runtime_error("the backup changed on a full disk");
    }
    std::filesystem::remove(internal / "filler");
    player.Get<GUIService>().CloseAllNonStatePanels();
    player.Get<DatabaseService>().Flush();
    player.reports.TakeAll();
    player.Restart();
    if (Gold(player) != gold) {
        throw std::runtime_error(
            fmt::format("{} gold after the disk had room again; {} were saved", Gold(player), gold));
    }
    player.reports.TakeAll();
}

}  // namespace

int TryFullDisk(const std::filesystem::path& folder) {
    // A disk of its own is mounted where only this process sees it, before any thread starts.
    if (unshare(CLONE_NEWNS) != 0) {
        fmt::print("fault: this machine lets no process have disks of its own\n");
        return EXIT_FAILURE;
    }
    try {
        TryFullDiskHere(folder);
        fmt::print("the panel showed, nothing was lost and the next save worked\n");
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print("fault: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

void SoakOutages(Soak& soak) {
    TryFlows(soak);
    const std::filesystem::path folder = soak.folder / "full-disk";
    const std::filesystem::path log = soak.folder / "full-disk.log";
    const pid_t child = StartSoakProcess(soak, {"--full-disk", folder.string()}, log);
    const std::optional<int> status = AwaitProcess(child, std::chrono::steady_clock::now() + std::chrono::minutes(5));
    if (!status || !WIFEXITED(*status) || WEXITSTATUS(*status) != EXIT_SUCCESS) {
        soak.Find("outages", fmt::format("a full disk: {}", status ? LogTail(log) : "the game hung"));
    } else {
        fmt::print("soak: outages: a full disk: the panel showed, nothing was lost and the next save worked\n");
    }
}

}  // namespace brinehold
