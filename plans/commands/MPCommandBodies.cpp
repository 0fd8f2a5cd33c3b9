#include "plans/commands/MPCommandBodies.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace
{

std::map<int, MPCommandBody>& Bodies()
{
    static std::map<int, MPCommandBody> bodies;
    return bodies;
}

} // namespace

const MPCommandBody* FindMPCommandBody(int commandId)
{
    auto found = Bodies().find(commandId);
    return found == Bodies().end() ? nullptr : &found->second;
}

// A second body for one id would leave the body a plan runs to the order of static initialisation.
MPCommandRegistration::MPCommandRegistration(int commandId, MPCommandBody body)
{
    if (!Bodies().emplace(commandId, std::move(body)).second) {
        std::fprintf(stderr, "plan command %d has two bodies\n", commandId);
        std::abort();
    }
}
