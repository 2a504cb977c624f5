#pragma once

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace brinehold {

class Driver;

/// How much of each kind of trouble one run makes.
struct SoakCounts {
    int kills = 200;
    int touches = 100'000;
    int mutations = 10'000;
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
    std::vector<std::string> findings;
    int touchesMade = 0;
    int mutationsMade = 0;

    /// A whole number from `low` to `high`, both included.
    int Roll(int low, int high);
    bool Chance(double probability);
    /// Notes a fault, and prints it at once.
    void Find(const std::string& phase, const std::string& what);
};

/// The phases, each printing what it tried and what went wrong.
void SoakKills(Soak& soak);
void SoakTouches(Soak& soak);

/// One life of a game that the kill phase ends: plays `activity` in `folder` until it is killed. Returns the exit code.
int RunKilledLife(const std::filesystem::path& folder, int life, std::uint64_t seed, const std::string& activity);

/// Touches the screen at random `count` times, as a careless player would: taps, double taps, holds, drags, pinches,
/// wheel turns and the back key, anywhere.
void TouchAtRandom(Driver& driver, std::mt19937_64& luck, int count);

}  // namespace brinehold
