#pragma once
// Turns a remote plan command into a step of a plan, and a finished step into the reply.
#include "platform/core/Arrays.h"

class MPStep;
class MPWrapper;
class VXIPRemoteMPCommand;

class VXSdkRemoteMPCommandHelper
{
public:
    // Appends a step for the named catalogue command and sets each argument the packet names from
    // its value text. True, with no lines, when every argument was found and set; otherwise the lines
    // say what failed ("Could not find step: name" and no step when the command is unknown).
    static bool ApplyRemoteCommand(const VXIPRemoteMPCommand& command, MPWrapper& plan, CStringArray& lines);
    // The reply: the step's status, the lines and every argument of the step in order, an argument of a
    // type without a text form as one with empty name and value. False when an argument's value is not
    // of the class its type holds.
    static bool FillAnswer(MPStep& step, const CStringArray& lines, VXIPRemoteMPCommand& reply);
};
