#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace brinehold {

/// The bench's findings, printed as `name value limit` a line as they come. A limit is the most that the value may be;
/// an aim is printed the same way but never fails the run.
class Figures {
public:
    void Limit(const std::string& name, double value, double limit);
    void Aim(const std::string& name, double value, double limit);
    /// Non-zero when any limit was passed.
    int ExitCode() const;

private:
    void Print(const std::string& name, double value, double limit) const;

    std::vector<std::string> misses;
};

/// Milliseconds that one call takes.
double TimeMs(const std::function<void()>& work);

double Median(std::vector<double> samples);
double Mean(const std::vector<double>& samples);

/// Two pieces of work timed in turns, so that both meet the same machine: a busy moment falls on both alike. Each
/// sample runs the work `repeats` times over, for work such as drawing whose cost partly falls in the next call.
struct SideBySide {
    SideBySide(int rounds, const std::function<void()>& game, const std::function<void()>& bare, int repeats = 1);

    double Ratio() const { return game / bare; }

    /// Median milliseconds a run.
    double game = 0;
    double bare = 0;
};

/// This process's resident memory now, after handing freed pages back, in bytes.
std::size_t ResidentBytes();

/// Writes the line to the standard error, where it does not mix with the figures.
void Tell(const std::string& line);

}  // namespace brinehold
