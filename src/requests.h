#pragma once

#include "windowcontrol.h"

#include <vector>

// Reports a failed window request once, on stderr through Qt's logging.
void reportFailure(const RequestFailure &failure);

// A completion that runs `next` on success and reports a failure instead.
Completion onSuccess(std::function<void()> next = {});

using Request = std::function<void(Completion)>;

// Issues each request once the previous one has completed. The first failure is reported and
// ends the sequence, and `failed` runs; `finished` runs only when every request succeeded.
void runInOrder(std::vector<Request> requests, std::function<void()> finished = {},
                std::function<void()> failed = {});
