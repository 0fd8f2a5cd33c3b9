#include "plans/commands/MPCommandBodies.h"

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

MPCommandRegistration::MPCommandRegistration(int commandId, MPCommandBody body)
{
    Bodies()[commandId] = std::move(body);
}
