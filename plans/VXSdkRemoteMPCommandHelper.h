#pragma once
// Turns a remote plan command into a step of a plan, and a finished step into the reply. It holds no
// data (its record is a schema byte 0); one is made on the stack for each request and each reply.
#include "platform/core/Arrays.h"
#include "platform/core/CObject.h"

class MPStep;
class MPWrapper;
class VXIPRemoteMPCommand;

class VXSdkRemoteMPCommandHelper : public CObject
{
    DECLARE_SERIAL(VXSdkRemoteMPCommandHelper)
public:
    // Schema byte 0, read without a test.
    void Serialize(CArchive& ar) override;
    // Appends a step for the named catalogue command and sets each argument the packet names from
    // its value text. True, with no lines, when every argument was found and set; otherwise the lines
    // say what failed ("Could not find step: name" and no step when the command is unknown).
    virtual bool ApplyRemoteCommand(const VXIPRemoteMPCommand& command, MPWrapper& plan, CStringArray& lines);
    // The reply: the step's status, the lines and every argument of the step in order, an argument of a
    // type without a text form as one with empty name and value. False when an argument's value is not
    // of the class its type holds.
    bool FillAnswer(MPStep& step, const CStringArray& lines, VXIPRemoteMPCommand& reply);
};
