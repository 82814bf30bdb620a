/*
 * Rnd returns the installed test source's value when one is set, else draws from a Mersenne
 * Twister; SetRndSource swaps that source.
 */
#include "platform/Rnd.h"

#include <random>

namespace {
std::function<double()>& source() {
    static std::function<double()> s;
    return s;
}
}  // namespace

double Rnd() {
    if (source()) return source()();
    // Seeded once from random_device, on the first call that finds no source set.
    static std::mt19937_64 engine{std::random_device{}()};
    static std::uniform_real_distribution<double> dist(0.0, 1.0);
    return dist(engine);
}

void SetRndSource(std::function<double()> s) { source() = std::move(s); }
