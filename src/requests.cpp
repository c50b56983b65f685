/*
 * Runs asynchronous window requests one after another: the completion handed to each request
 * either issues the next or reports the failure and stops the chain. The completions share one
 * immutable list, which can therefore outlive the call that started it.
 */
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
    // `next` may be empty: success then passes without a call.
    return [next = std::move(next)](const std::optional<RequestFailure> &failure) {
        if (failure)
            reportFailure(*failure);
        else if (next)
            next();
    };
}

namespace {

using Requests = std::shared_ptr<const std::vector<Request>>;

void runFrom(Requests requests, std::size_t index, std::function<void()> finished,
             std::function<void()> failed)
{
    // An empty list ends here at once; with four requests, index 4 calls `finished`.
    if (index == requests->size()) {
        if (finished)
            finished();
        return;
    }
    (*requests)[index](
        [requests, index, finished, failed](const std::optional<RequestFailure> &failure) {
            if (!failure) {
                runFrom(requests, index + 1, finished, failed);
                return;
            }
            reportFailure(*failure);
            if (failed)
                failed();
        });
}

} // namespace

void runInOrder(std::vector<Request> requests, std::function<void()> finished,
                std::function<void()> failed)
{
    runFrom(std::make_shared<const std::vector<Request>>(std::move(requests)), 0,
            std::move(finished), std::move(failed));
}
