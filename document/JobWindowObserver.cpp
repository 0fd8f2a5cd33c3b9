#include "document/JobWindowObserver.h"

#include <algorithm>

namespace
{

std::vector<JobWindowObserver*>& Registry()
{
    static std::vector<JobWindowObserver*> registry;
    return registry;
}

bool IsRegistered(const JobWindowObserver* observer)
{
    return std::ranges::find(Registry(), observer) != Registry().end();
}

} // namespace

JobWindowObserver::~JobWindowObserver()
{
    UnregisterJobWindow();
}

void JobWindowObserver::NotifyAll(const std::function<void(JobWindowObserver&)>& tell)
{
    const std::vector<JobWindowObserver*> registered = Registry();
    for (JobWindowObserver* observer : registered)
        if (IsRegistered(observer))
            tell(*observer);
}

const std::vector<JobWindowObserver*>& JobWindowObserver::GetRegistered()
{
    return Registry();
}

void JobWindowObserver::RegisterJobWindow()
{
    if (!IsRegistered(this))
        Registry().push_back(this);
}

void JobWindowObserver::UnregisterJobWindow()
{
    std::erase(Registry(), this);
}
