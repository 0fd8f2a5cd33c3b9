#pragma once
// The bodies of the selection modes: document operations of the subsystems that own the commands,
// registered here under their operation's name (the names of the mode table) when those subsystems
// start. The view runs them when a mode completes; a body that no subsystem has registered yet is
// reported to the operator as not available, never taken for done.
#include <functional>
#include <vector>

#include "olmarek/Transform.h"
#include "platform/core/CString.h"
#include "document/selection/SelectionMode.h"

class CollectionRef;
class CTDoc;
class CTView;

// What a body receives besides the picks, which it reads from the document's selection state.
struct SelectionBodyCall {
    SelectionBodyCall(CTDoc& document, CTView& theView, SelectionMode theMode)
        : doc(document), view(theView), mode(theMode)
    {
    }

    CTDoc& doc;
    CTView& view;
    SelectionMode mode;
    // Codes, flags and sizes that the completion hands over, in the order the mode's body takes them.
    std::vector<double> values;
    // References handed over explicitly (a relationship's member lists, a removed first pick).
    std::vector<const CollectionRef*> references;
    // The view-facing frame for the bodies that build meshes facing the viewer.
    Transform frame;
    // Bodies that check the picks answer here: false refuses them, with the reason in text.
    bool accepted = true;
    CString text;
};

using SelectionBody = std::function<void(SelectionBodyCall& call)>;

class SelectionBodies
{
public:
    // Registers (or replaces) the body of an operation, e.g. "CTDoc::OnConstructLines2Points".
    static void Register(const CString& operation, SelectionBody body);
    static void Unregister(const CString& operation);
    static bool IsRegistered(const CString& operation);
    // The registered body, or an empty one.
    static SelectionBody Find(const CString& operation);
    // Runs the operation's body. When none is registered, tells the operator that the command is
    // not available yet and returns false (the call is then marked not accepted).
    static bool Run(const CString& operation, SelectionBodyCall& call);
};
