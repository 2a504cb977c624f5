/*
 * Steps a 64-bit state and scrambles it into bits, from which the fractions and ranges are
 * derived. Each draw, whatever its type, advances the state once, so a seeded stream repeats only
 * when the draws come in the same number. The functions in `Random` forward to the generator held
 * in `Slot`, which `Seed` replaces.
 */
#include "platform/core/Random.h"

#include <cmath>
#include <random>

#include "platform/core/Application.h"

namespace brinehold {

RandomGenerator::RandomGenerator() {
    std::random_device device;
    state = std::uniform_int_distribution<std::uint64_t>()(device);
}

RandomGenerator::RandomGenerator(std::uint64_t seed) : state(seed) {}

// SplitMix64.
std::uint64_t RandomGenerator::NextBits() {
    state += 0x9E3779B97F4A7C15;
    std::uint64_t bits = state;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

double RandomGenerator::NextDouble() {
    // A double holds 53 bits exactly, so the largest result is 1 - 2^-53 and never rounds up to 1.
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

float RandomGenerator::Value() {
    // 24 bits fit a float exactly, and all ones divide to exactly 1.
    return static_cast<float>(NextBits() >> 40) / 0xFFFFFF;
}

int RandomGenerator::Range(int min, int max) {
    // Taken as a double because `max - min` can overflow an int.
    const double span = static_cast<double>(max) - min;
    return static_cast<int>(min + static_cast<std::int64_t>(NextDouble() * span));
}

float RandomGenerator::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

namespace Random {

void Seed(std::uint64_t seed) {
    Slot<RandomGenerator>() = RandomGenerator(seed);
}

std::uint64_t NextBits() {
    return Slot<RandomGenerator>().NextBits();
}

double NextDouble() {
    return Slot<RandomGenerator>().NextDouble();
}

float Value() {
    return Slot<RandomGenerator>().Value();
}

int Range(int min, int max) {
    return Slot<RandomGenerator>().Range(min, max);
}

float Range(float min, float max) {
    return Slot<RandomGenerator>().Range(min, max);
}

}  // namespace Random
}  // namespace brinehold
