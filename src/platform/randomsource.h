#pragma once

#include <cstddef>

// Uniform random integers, so that choices can be replayed in tests.
class RandomSource
{
public:
    virtual ~RandomSource() = default;

    // A uniform integer in [0, bound). `bound` must be positive.
    virtual std::size_t below(std::size_t bound) = 0;
};

// Qt's generator, seeded by the system.
class PlatformRandom final : public RandomSource
{
public:
    std::size_t below(std::size_t bound) override;
};
