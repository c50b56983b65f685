#include "requests.h"

#include "logging.h"

#include <memory>

void reportFailure(const RequestFailure &failure)
{
    qCWarning(lcTolvane).noquote()
        << "window request" << failure.request << "failed:" << failure.reason;
}

Completion onSuccess(std::function<void()> next)
{
    return [next = std::move(next)](const std::optional<RequestFailure> &failure) {
        if (failure)
            reportFailure(*failure);
        else if (next)
            next();
    };
}

namespace {

using Requests = std::shared_ptr<const std::vector<Request>>;

void runFrom(Requests requests, std::size_t index, std::function<void()> finished)
{
    if (index == requests->size()) {
        if (finished)
            finished();
        return;
    }
    (*requests)[index](
        onSuccess([requests, index, finished] { runFrom(requests, index + 1, finished); }));
}

} // namespace

void runInOrder(std::vector<Request> requests, std::function<void()> finished)
{
    runFrom(std::make_shared<const std::vector<Request>>(std::move(requests)), 0,
            std::move(finished));
}
