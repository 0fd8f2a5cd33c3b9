/*
 * Keeps a program-wide table from operation names to callable bodies, which lets the view start a
 * command without depending on the subsystem that implements it. Subsystems fill the table through
 * Register, and Run looks a name up and calls its body with the call record, which also carries
 * the answer back.
 */
#include "document/selection/SelectionBodies.h"

#include <map>

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"

namespace
{

std::map<CString, SelectionBody>& Bodies()
{
    // Created on first use, so a registration made during static initialisation finds the table
    // ready.
    static std::map<CString, SelectionBody> bodies;
    return bodies;
}

} // namespace

void SelectionBodies::Register(const CString& operation, SelectionBody body)
{
    Bodies()[operation] = std::move(body);
}

void SelectionBodies::Unregister(const CString& operation)
{
    Bodies().erase(operation);
}

bool SelectionBodies::IsRegistered(const CString& operation)
{
    return Bodies().count(operation) != 0;
}

SelectionBody SelectionBodies::Find(const CString& operation)
{
    auto it = Bodies().find(operation);
    // Hands out a copy, which stays callable after the operation is unregistered; test it before
    // calling, as an unknown name gives an empty function.
    return it == Bodies().end() ? SelectionBody() : it->second;
}

bool SelectionBodies::Run(const CString& operation, SelectionBodyCall& call)
{
    auto it = Bodies().find(operation);
    if (it == Bodies().end()) {
        call.accepted = false;
        AfxMessageBox(BKWLang.Get("This command is not available yet."), MB_OK | MB_ICONINFORMATION);
        return false;
    }
    // The body is called where it lies in the map, so it must not replace or unregister its own
    // operation while running. True means only that a body ran; whether it took the picks is in
    // call.accepted.
    it->second(call);
    return true;
}
