#pragma once

#include <chrono>

using Timestamp = std::chrono::sys_time<std::chrono::microseconds>;

// The wall clock, behind an interface so that press timings can be tested.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual Timestamp now() const = 0;
};

class SystemClock final : public Clock
{
public:
    Timestamp now() const override
    {
        return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
    }
};
