#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace brinehold {

/// A stream of random numbers that is the same on every machine for the same seed.
class RandomGenerator {
public:
    /// Seeded by the operating system.
    RandomGenerator();
    explicit RandomGenerator(std::uint64_t seed);

    std::uint64_t NextBits();
    /// From 0 up to, but not including, 1.
    double NextDouble();
    /// From 0 to 1, both included.
    float Value();
    /// From `min` up to, but not including, `max`; `min` when the two are equal.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);

private:
    std::uint64_t state;
};

/// The running application's shared random stream. A test seeds it to make play repeatable.
namespace Random {

void Seed(std::uint64_t seed);
std::uint64_t NextBits();
double NextDouble();
float Value();
/// `max` is left out for integers and included for floats.
int Range(int min, int max);
float Range(float min, float max);

/// Throws for an empty list.
template <class T>
T Pick(const std::vector<T>& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
}

template <class T>
void Shuffle(std::vector<T>& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::swap(list.at(count - 1), list.at(Range(0, count)));
    }
}

}  // namespace Random
}  // namespace brinehold
