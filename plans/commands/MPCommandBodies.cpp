#include "plans/commands/MPCommandBodies.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace
{

struct Registered {
    MPCommandBody body;
    MPNumbers numbers;
};

std::map<int, Registered>& Bodies()
{
    static std::map<int, Registered> bodies;
    return bodies;
}

} // namespace

const MPCommandBody* FindMPCommandBody(int commandId)
{
    auto found = Bodies().find(commandId);
    return found == Bodies().end() ? nullptr : &found->second.body;
}

bool TakesIeeeNumbers(int commandId)
{
    auto found = Bodies().find(commandId);
    return found != Bodies().end() && found->second.numbers == MPNumbers::kIeee;
}

// A second body for one id would leave the body a plan runs to the order of static initialisation.
MPCommandRegistration::MPCommandRegistration(int commandId, MPCommandBody body, MPNumbers numbers)
{
    if (!Bodies().emplace(commandId, Registered{std::move(body), numbers}).second) {
        std::fprintf(stderr, "plan command %d has two bodies\n", commandId);
        std::abort();
    }
}
