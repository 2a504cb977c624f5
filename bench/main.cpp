#include <cstdlib>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Benches.h"
#include "Figures.h"

namespace {

using namespace brinehold;

const std::map<std::string, std::function<void(Figures&)>> Groups{
    {"island", BenchIsland}, {"sea", BenchSea}, {"saves", BenchSaves}, {"start", BenchStart}};

int Run(const std::vector<std::string>& arguments) {
    if (arguments.size() == 3 && arguments.at(0) == "--launch") {
        return LaunchToFirstFrame(arguments.at(1), std::stoll(arguments.at(2)));
    }
    if (arguments.size() == 3 && arguments.at(0) == "--bare-window") {
        return BareWindow(std::stoi(arguments.at(1)), std::stoi(arguments.at(2)));
    }
    if (arguments.size() == 2 && arguments.at(0) == "--prepare") {
        return PrepareReturningPlayer(arguments.at(1));
    }
    Figures figures;
    for (const auto& [name, group] : Groups) {
        if (arguments.empty() || std::find(arguments.begin(), arguments.end(), name) != arguments.end()) {
            group(figures);
        }
    }
    return figures.ExitCode();
}

}  // namespace

/// benchmarks [island] [sea] [saves] [start]: the named groups of measures, or all of them.
/// benchmarks --prepare DIR: the returning player whose start is measured, left in DIR to look at by hand.
int main(int argc, char** argv) {
    try {
        return Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "benchmarks: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
