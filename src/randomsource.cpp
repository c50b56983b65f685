/*
 * Draws a uniform index below a nonzero bound from a freshly seeded generator.
 */
#include "randomsource.h"

#include <random>

std::size_t PlatformRandom::below(std::size_t bound)
{
    std::random_device seed;
    std::mt19937 generator(seed());
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(generator);
}
