/*
 * Times work, reduces the samples to a median or a mean, and prints the results against their
 * limits. Figures go to the standard output and remarks to the standard error. A missed limit is
 * remembered until ExitCode turns it into the run's result, while a missed aim leaves only a
 * remark.
 */
#include "Figures.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <numeric>

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

namespace brinehold {

void Figures::Limit(const std::string& name, double value, double limit) {
    Print(name, value, limit);
    // Written as a negation so that a NaN, which compares false with everything, counts as a miss
    // too.
    if (!(value <= limit)) {
        misses.push_back(name);
        Tell(fmt::format("missed: {} is {:.3g}, at most {:g} is allowed", name, value, limit));
    }
}

void Figures::Aim(const std::string& name, double value, double limit) {
    Print(name, value, limit);
    if (!(value <= limit)) {
        Tell(fmt::format("above its aim, which fails nothing: {}", name));
    }
}

int Figures::ExitCode() const {
    if (!misses.empty()) {
        Tell(fmt::format("{} limits missed", misses.size()));
    }
    return misses.empty() ? 0 : 1;
}

void Figures::Print(const std::string& name, double value, double limit) const {
    fmt::print("{} {:.4g} {:g}\n", name, value, limit);
    // Sends the line out at once, even when the output is a pipe or a file and would be buffered.
    std::fflush(stdout);
}

double TimeMs(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, since nth_element reorders it. An even count gives the upper of the two middle
// values: of 1, 2, 3, 4 it is 3. No samples give 0.
double Median(std::vector<double> samples) {
    if (samples.empty()) {
        return 0;
    }
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

double Mean(const std::vector<double>& samples) {
    return samples.empty() ? 0 : std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size();
}

SideBySide::SideBySide(int rounds, const std::function<void()>& gameWork, const std::function<void()>& bareWork,
                       int repeats) {
    // Divides by the repeats, so a sample is the time of one run: five runs in 10 ms give 2 ms.
    const auto sample = [repeats](const std::function<void()>& work) {
        return TimeMs([&] {
                   for (int run = 0; run < repeats; ++run) {
                       work();
                   }
               }) /
               repeats;
    };
    std::vector<double> games;
    std::vector<double> bares;
    for (int round = 0; round < rounds; ++round) {
        // Each goes first in every other round, so that neither always inherits the other's caches.
        if (round % 2 == 0) {
            games.push_back(sample(gameWork));
            bares.push_back(sample(bareWork));
        } else {
            bares.push_back(sample(bareWork));
            games.push_back(sample(gameWork));
        }
    }
    game = Median(games);
    bare = Median(bares);
}

std::size_t ResidentBytes() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    // The file counts in pages, the whole address space first and the resident part second; only
    // the second is used.
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

void Tell(const std::string& line) {
    fmt::print(stderr, "{}\n", line);
}

}  // namespace brinehold
