#include <chrono>
#include <cstdlib>
#include <set>

#include <fmt/format.h>
#include <unistd.h>

#include "Soak.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "support/platform/TemporaryFolder.h"

namespace brinehold {
namespace {

constexpr std::string_view Usage = R"(Usage: tools/soak [--quick] [--seed N] [--only PHASE,...]

Makes trouble for the game on this machine alone and says what was lost: kills at random moments (kills) and random
touches on every kind of level (touches). The seed is printed first; --seed repeats a run. --quick makes a small run
for every change. Exits non-zero when anything was found.
)";

constexpr SoakCounts QuickCounts{.kills = 5, .touches = 550, .mutations = 300};
const std::set<std::string> Phases = {"kills", "touches"};

struct SoakRequest {
    bool quick = false;
    std::optional<std::uint64_t> seed;
    std::set<std::string> phases = Phases;
    bool valid = true;
};

SoakRequest ParseArguments(const std::vector<std::string>& arguments) {
    SoakRequest request;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& word = arguments.at(index);
        const bool hasValue = index + 1 < arguments.size();
        if (word == "--quick") {
            request.quick = true;
        } else if (word == "--seed" && hasValue) {
            const std::optional<std::int64_t> seed = Numbers::TryParseInt64(arguments.at(++index));
            request.valid = request.valid && seed && *seed >= 0;
            request.seed = static_cast<std::uint64_t>(seed.value_or(0));
        } else if (word == "--only" && hasValue) {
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

int Run(const SoakRequest& request, const std::filesystem::path& program) {
    const TemporaryFolder folder;
    Soak soak;
    soak.seed =
        request.seed
            ? *request.seed
            : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count() % 1'000'000'000);
    soak.luck.seed(soak.seed);
    soak.counts = request.quick ? QuickCounts : SoakCounts{};
    soak.folder = folder.Path();
    soak.program = program;
    fmt::print("soak: seed {} (repeat with --seed {}{})\n", soak.seed, soak.seed, request.quick ? " --quick" : "");
    std::fflush(stdout);

    const auto started = std::chrono::steady_clock::now();
    // In the order of the usage, so that one seed always makes the same run.
    using Phase = std::pair<std::string, void (*)(Soak&)>;
    for (const auto& [phase, run] : {Phase{"kills", SoakKills}, Phase{"touches", SoakTouches}}) {
        if (!request.phases.contains(phase)) {
            continue;
        }
        const auto phaseStarted = std::chrono::steady_clock::now();
        try {
            run(soak);
        } catch (const std::exception& error) {
            soak.Find(phase, fmt::format("the phase stopped: {}", error.what()));
        }
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - phaseStarted).count();
        fmt::print("soak: {} took {:.0f} s\n", phase, seconds);
        std::fflush(stdout);
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    fmt::print("soak: {} found in {:.0f} s with seed {}\n",
               soak.findings.empty() ? "nothing" : fmt::format("{} faults", soak.findings.size()), seconds, soak.seed);
    for (const std::string& finding : soak.findings) {
        fmt::print("  {}\n", finding);
    }
    return soak.findings.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int Soak::Roll(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(luck);
}

bool Soak::Chance(double probability) {
    return std::bernoulli_distribution(probability)(luck);
}

void Soak::Find(const std::string& phase, const std::string& what) {
    findings.push_back(fmt::format("{}: {}", phase, what));
    fmt::print("soak: FOUND in {}: {}\n", phase, what);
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
        const SoakRequest request = ParseArguments(arguments);
        if (!request.valid) {
            fmt::print(stderr, "{}", Usage);
            return EXIT_FAILURE;
        }
        return Run(request, std::filesystem::canonical("/proc/self/exe"));
    } catch (const std::exception& error) {
        fmt::print(stderr, "soak: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
