#pragma once

#include "clock.h"
#include "randomsource.h"

#include <QtGlobal>

#include <deque>
#include <vector>

// A clock that shows whatever the test sets.
class FakeClock final : public Clock
{
public:
    Timestamp time{};
    Timestamp now() const override { return time; }
};

// Hands out scripted draws, then the last one again; remembers the bounds it was asked for.
class ScriptedRandom final : public RandomSource
{
public:
    std::deque<std::size_t> draws{0};
    std::vector<std::size_t> bounds;

    std::size_t below(std::size_t bound) override
    {
        bounds.push_back(bound);
        const std::size_t draw = draws.front();
        if (draws.size() > 1)
            draws.pop_front();
        if (draw >= bound)
            qFatal("scripted draw %zu is not below %zu", draw, bound);
        return draw;
    }
};
