#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <sys/types.h>

namespace brinehold {

class Driver;

/// How much of each kind of trouble one run makes.
struct SoakCounts {
    int kills = 200;
    int touches = 100'000;
    int mutations = 10'000;
    /// Whether each online flow meets every way in which the backend fails, or one of them.
    bool everyFailure = true;
    /// Processes that share the kinds of level among them for the touches; none says one for each core of the soak.
    int touchWorkers = 0;
};

/// One run of the soak: its luck, its counts, and what it found. Everything it tries is printed as it goes.
struct Soak {
    std::uint64_t seed = 0;
    SoakCounts counts;
    /// Where the runs keep their data folders.
    std::filesystem::path folder;
    /// The program itself, started again for each life of a game that is to be killed.
    std::filesystem::path program;
    std::mt19937_64 luck;
    /// The kinds of level to touch, or all of them.
    std::vector<std::string> touchLevels;
    std::vector<std::string> findings;
    int killsMade = 0;
    int touchesMade = 0;
    int mutationsMade = 0;

    /// A whole number from `low` to `high`, both included.
    int Roll(int low, int high);
    /// Notes a fault, and prints it at once.
    void Find(const std::string& phase, const std::string& what);
};

/// The phases, each printing what it tried and what went wrong.
void SoakKills(Soak& soak);
void SoakTouches(Soak& soak);
void SoakMutations(Soak& soak);
void SoakOutages(Soak& soak);

/// One life of a game that the kill phase ends: plays `activity` in `folder` until it is killed. Returns the exit code.
int RunKilledLife(const std::filesystem::path& folder, int life, std::uint64_t seed, const std::string& activity);

/// The exit code of a start that stopped with its error, as it should on a save that cannot be read.
constexpr int OpenRefused = 2;
/// Starts the game on the folder, plays a little and saves. Returns 0, or `OpenRefused` when the start failed.
int OpenDamagedSave(const std::filesystem::path& folder);

/// The exit codes of a start on damaged preferences that said it goes on as a new player and then started, and of one
/// that started as another without a word.
constexpr int OpenPreferencesLost = 3;
constexpr int OpenAsAnotherPlayer = 4;
/// Starts the game on the folder, past the notice that the preferences were lost, and sees whether it starts as the
/// player with this id. Returns 0, `OpenRefused`, `OpenPreferencesLost` or `OpenAsAnotherPlayer`.
int OpenDamagedPreferences(const std::filesystem::path& folder, const std::string& userId);

/// Fills the disk under a game, in a process of its own, and checks what it says and keeps. Returns the exit code.
int TryFullDisk(const std::filesystem::path& folder);

/// A copy of the soak, started with these arguments, its output going to `logFile`.
pid_t StartSoakProcess(const Soak& soak, std::vector<std::string> arguments, const std::filesystem::path& logFile);
/// The process's status once it ends, or nothing when it was still running at the deadline and had to be killed.
std::optional<int> AwaitProcess(pid_t child, std::chrono::steady_clock::time_point deadline);
/// The processor time that a running process has used so far, on all of its threads, or 0 once it has gone.
double ProcessorSeconds(pid_t process);
/// The last lines of a log.
std::string LogTail(const std::filesystem::path& file);

/// Touches the screen at random `count` times, as a careless player would: taps, double taps, holds, drags, pinches,
/// wheel turns and the back key, anywhere. Says what it did, one touch to an entry.
std::vector<std::string> TouchAtRandom(Driver& driver, std::mt19937_64& luck, int count);

}  // namespace brinehold
