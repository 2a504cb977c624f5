/*
 * Runs up to four fault-making phases and turns what they find into printed lines and an exit
 * code. Command-line words become a SoakRequest, from which Run fills one Soak that carries the
 * seed, counts, folder and findings. With one phase chosen, Run calls it in this process. With
 * several, it starts the program once for each phase with --only, then waits for them and prints
 * their logs. Main looks first for a few argument forms that run a single helper task instead.
 */
#include <chrono>
#include <cstdlib>
#include <set>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Soak.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/device/Files.h"
#include "support/platform/TemporaryFolder.h"

namespace brinehold {
namespace {

constexpr std::string_view Usage =
    R"(Usage: tools/soak [--quick] [--seed N] [--only PHASE,...] [--levels KIND,...] [--keep]

Makes trouble for the game on this machine alone and says what was lost: kills at random moments (kills), random
touches on every kind of level (touches), damaged saves, tables, maps, deltas, version logs and server messages both
ways (mutations), and a full disk and a backend that dies, stalls or answers garbage during each online flow
(outages). The phases run side by side. The seed is printed first; --seed repeats a run, and with --only PHASE that
phase of it; --levels KIND,... keeps the touches to those kinds of level (first_island, camp, zone, battle, ...), each of
which repeats what it met in the whole run. --quick makes a small run for every change. --keep keeps the data folders
and logs of the lives, damaged saves and phases, and prints where. Exits non-zero when anything was found.
)";

constexpr SoakCounts QuickCounts{
    .kills = 5, .touches = 550, .mutations = 300, .everyFailure = false, .touchWorkers = 1};
// The names --only accepts. They have to match those in PhaseList: a name found just here would
// pass the check and then select nothing.
const std::set<std::string> Phases = {"kills", "touches", "mutations", "outages"};

struct SoakRequest {
    bool quick = false;
    bool keep = false;
    // Empty when no seed was given; Run then takes one from the clock.
    std::optional<std::uint64_t> seed;
    std::set<std::string> phases = Phases;
    std::vector<std::string> touchLevels;
    // Once false it stays false, because later checks are joined to it with "and".
    bool valid = true;
};

SoakRequest ParseArguments(const std::vector<std::string>& arguments) {
    SoakRequest request;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& word = arguments.at(index);
        // An option that needs a value but stands last matches no branch below, so it ends in the
        // final else and makes the request invalid.
        const bool hasValue = index + 1 < arguments.size();
        if (word == "--quick") {
            request.quick = true;
        } else if (word == "--keep") {
            request.keep = true;
        } else if (word == "--seed" && hasValue) {
            const std::optional<std::int64_t> seed = Numbers::TryParseInt64(arguments.at(++index));
            // A word that is no number, or a negative one, makes the request invalid. The 0 stored
            // next is then never used, since main prints the usage instead of running.
            request.valid = request.valid && seed && *seed >= 0;
            request.seed = static_cast<std::uint64_t>(seed.value_or(0));
        } else if (word == "--levels" && hasValue) {
            request.touchLevels = Strings::Split(arguments.at(++index), ',');
        } else if (word == "--only" && hasValue) {
            // Drops the default of all phases, or those of an earlier --only, so the last --only
            // wins.
            request.phases.clear();
            for (const std::string& phase : Strings::Split(arguments.at(++index), ',')) {
                request.valid = request.valid && Phases.contains(phase);
                request.phases.insert(phase);
            }
        } else {
            request.valid = false;
        }
    }
    return request;
}

using Phase = std::pair<std::string, void (*)(Soak&)>;
/// In the order of the usage.
const std::vector<Phase> PhaseList = {
    {"kills", SoakKills}, {"touches", SoakTouches}, {"mutations", SoakMutations}, {"outages", SoakOutages}};

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// One phase, here, with luck of its own, so that `--only` repeats exactly what a whole run did in it.
int RunPhase(Soak& soak, std::size_t index) {
    const auto& [phase, run] = PhaseList.at(index);
    // The offset is the place in PhaseList, not in the chosen phases: with seed 100, mutations
    // gets 102 in a whole run and alone. Reordering PhaseList would therefore change what an old
    // seed repeats.
    soak.luck.seed(soak.seed + index);
    const auto started = std::chrono::steady_clock::now();
    try {
        run(soak);
    } catch (const std::exception& error) {
        // An exception becomes a finding, so the counts so far are still printed and the phase
        // exits as failed.
        soak.Find(phase, fmt::format("the phase stopped: {}", error.what()));
    }
    fmt::print("soak: {} took {:.0f} s: {} kills, {} touches, {} mutations, {} found\n", phase, SecondsSince(started),
               soak.killsMade, soak.touchesMade, soak.mutationsMade, soak.findings.size());
    for (const std::string& finding : soak.findings) {
        fmt::print("  {}\n", finding);
    }
    return soak.findings.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Run(const SoakRequest& request, const std::filesystem::path& program) {
    // Lives until Run returns, because soak.folder points at it unless --keep is given.
    const TemporaryFolder temporary;
    Soak soak;
    // The remainder keeps a clock seed below a billion, short enough to type back and within what
    // --seed accepts.
    soak.seed =
        request.seed
            ? *request.seed
            : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count() % 1'000'000'000);
    soak.counts = request.quick ? QuickCounts : SoakCounts{};
    soak.folder = temporary.Path();
    if (request.keep) {
        // Processes of one run share the seed, so the process id keeps their folders apart.
        soak.folder = std::filesystem::temp_directory_path() / fmt::format("soak-{}-{}", soak.seed, getpid());
        std::filesystem::create_directories(soak.folder);
        fmt::print("soak: keeping everything in {}\n", soak.folder.string());
    }
    soak.program = program;
    soak.touchLevels = request.touchLevels;
    const std::string quick = request.quick ? " --quick" : "";
    fmt::print("soak: seed {} (repeat with --seed {}{})\n", soak.seed, soak.seed, quick);
    std::fflush(stdout);

    // Indexes into PhaseList, in its order whatever the order of the words: --only outages,kills
    // gives 0 and 3.
    std::vector<std::size_t> chosen;
    for (std::size_t index = 0; index < PhaseList.size(); ++index) {
        if (request.phases.contains(PhaseList.at(index).first)) {
            chosen.push_back(index);
        }
    }
    // This also ends the restarting: a child gets --only with one phase, so it comes through here
    // and starts no further phase processes.
    if (chosen.size() == 1) {
        return RunPhase(soak, chosen.front());
    }
    // The phases go side by side, each in a process of its own on the cores that the soak was given.
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::pair<pid_t, std::filesystem::path>> children;
    for (const std::size_t index : chosen) {
        const std::string& phase = PhaseList.at(index).first;
        // The child gets the seed of the whole run; RunPhase adds the index there. Adding it here
        // too would count it twice.
        std::vector<std::string> arguments = {"--seed", std::to_string(soak.seed), "--only", phase};
        if (request.keep) {
            arguments.emplace_back("--keep");
        }
        if (request.quick) {
            arguments.emplace_back("--quick");
        }
        // Joined back into the form ParseArguments splits, such as camp,zone.
        if (!request.touchLevels.empty()) {
            arguments.insert(arguments.end(), {"--levels", fmt::format("{}", fmt::join(request.touchLevels, ","))});
        }
        const std::filesystem::path log = soak.folder / (phase + ".log");
        children.emplace_back(StartSoakProcess(soak, arguments, log), log);
    }
    int failed = 0;
    // Waits in the order of starting, so the logs come out whole and unmixed; a phase that ends
    // early is printed when its turn comes. Each limit of 48 hours counts from the start of that
    // wait.
    for (const auto& [child, log] : children) {
        const std::optional<int> status =
            AwaitProcess(child, std::chrono::steady_clock::now() + std::chrono::hours(48));
        // No status, an end other than a normal exit, and a non-zero exit code each count as one
        // failed phase.
        failed += !status || !WIFEXITED(*status) || WEXITSTATUS(*status) != EXIT_SUCCESS;
        // The phase printed its own seed line; the rest is what it did.
        const std::string text = Files::ReadIfExists(log).value_or("");
        // Cuts through the first newline: in "ab\ncd" it is at 2, so printing starts at 3. Without
        // a newline, npos + 1 wraps to 0 and the whole text is printed.
        fmt::print("{}", text.substr(std::min(text.size(), text.find('\n') + 1)));
        if (status && !WIFEXITED(*status)) {
            fmt::print("soak: the phase ended with status {}\n", *status);
        }
    }
    fmt::print("soak: {} in {:.0f} s with seed {}{}\n",
               failed ? fmt::format("{} phases found faults", failed) : "nothing found", SecondsSince(started),
               soak.seed, quick);
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

// Both ends are included, and low must not be above high. Each roll advances luck, so an added or
// removed call shifts the later rolls for the same seed.
int Soak::Roll(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(luck);
}

void Soak::Find(const std::string& phase, const std::string& what) {
    findings.push_back(fmt::format("{}: {}", phase, what));
    fmt::print("soak: FOUND in {}: {}\n", phase, what);
    // Flushed at once, so the finding is in the log even if the process dies soon after.
    std::fflush(stdout);
}

}  // namespace brinehold

int main(int argc, char** argv) {
    using namespace brinehold;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        // A life of a game for the kill phase, started by the soak itself.
        if (arguments.size() == 5 && arguments.front() == "--life") {
            return RunKilledLife(arguments.at(1), std::stoi(arguments.at(2)), std::stoull(arguments.at(3)),
                                 arguments.at(4));
        }
        if (arguments.size() == 2 && arguments.front() == "--full-disk") {
            return TryFullDisk(arguments.at(1));
        }
        if (arguments.size() == 3 && arguments.front() == "--open-preferences") {
            return OpenDamagedPreferences(arguments.at(1), arguments.at(2));
        }
        if (arguments.size() == 2 && arguments.front() == "--open") {
            return OpenDamagedSave(arguments.at(1));
        }
        const SoakRequest request = ParseArguments(arguments);
        if (!request.valid) {
            fmt::print(stderr, "{}", Usage);
            return EXIT_FAILURE;
        }
        // On Linux this link leads to the running executable, so the path holds whatever the
        // working directory or the way the program was called.
        return Run(request, std::filesystem::canonical("/proc/self/exe"));
    } catch (const std::exception& error) {
        fmt::print(stderr, "soak: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
