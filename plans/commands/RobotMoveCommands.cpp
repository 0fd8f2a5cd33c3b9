// Plan commands that move a robot, a client of the portal known by its device name, to a frame of the
// job or to a destination it knows by name. The robot finishes the step with a plan result; asked to,
// it first acknowledges its arrival with the placement it reached.
#include "app/CTApp.h"
#include "app/remote/Portal.h"
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "objects/Frame.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/packets/VXPPMachineCommand.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

#include <memory>

namespace RobotMoveCommands
{

// How long a move may take before its acknowledgement is given up; the step then waits for the
// robot's result, which the run panel can give up as well.
constexpr double kAcknowledgeSeconds = 120.0;

// "<what> <name> Not Found", the fixed words translated.
CString NotFound(const char* what, const CString& name)
{
    return BKWLang.Get(what) + " " + name + " " + BKWLang.Get("Not Found");
}

// Sends the step marker and then the move to the device, stores the placement given in the result and,
// when asked, waits for the acknowledgement whose placement replaces it; false after failing the step when
// no portal client has that name (nothing is sent or stored then).
bool SendMove(CTDoc& doc, MPStep& step, const CString& device, VXPPMachineCommand& move, const Transform* sent)
{
    CTApp* app = GetTheApp();
    Portal* portal = app ? app->GetPortal() : nullptr;
    MPResult marker;
    marker.SetStepIndex(step.m_stepIndex);
    if (!portal || !portal->SendToClient(device, marker) ||
        !portal->SendToClient(device, move)) {
        FailStep(doc, step, NotFound("Device Name", device));
        return false;
    }
    if (sent) {
        auto* actual = step.GetArgumentAs<MPArgReturnTransform>(3, 109);
        if (!actual)
            return false;
        actual->m_value = *sent;
    }
    if (move.m_acknowledge) {
        std::unique_ptr<CObject> reply(
            portal->WaitForQuickSockPacket(RUNTIME_CLASS(VXPPMachineCommand), kAcknowledgeSeconds, 0));
        if (auto* arrived = DYNAMIC_DOWNCAST(VXPPMachineCommand, reply.get())) {
            Transform reached = arrived->m_transform;
            reached.Scale(doc.InchesToUnitsFactor());
            if (auto* actual = step.GetArgumentAs<MPArgReturnTransform>(3, 109))
                actual->m_value = reached;
        }
    }
    return true;
}

} // namespace RobotMoveCommands

// "Move Robot to Frame": the frame's placement goes to the robot in inches; the result holds it in the
// job's units until the robot's acknowledgement replaces it.
int CTDoc::MPMoveRobotToFrame(MPStep& step)
{
    auto* device = step.GetArgumentAs<MPArgReturnString>(0, 103);
    auto* destination = device ? step.GetArgumentAs<MPArgReturnString>(1, 150) : nullptr;
    auto* acknowledge = destination ? step.GetArgumentAs<MPArgReturnBool>(2, 104) : nullptr;
    if (!acknowledge)
        return 0;
    BlobRef found;
    const Blob* frame = FindObjectInActiveCollection(destination->m_value, RUNTIME_CLASS(Frame), found)
                            ? GetDatabase().GetBlob(found)
                            : nullptr;
    if (!frame)
        return FailStep(*this, step, RobotMoveCommands::NotFound("Destination Frame", destination->m_value));
    Transform placement;
    frame->CopyTransformTo(placement);
    VXPPMachineCommand move;
    move.m_kind = VXPPMachineCommand::kMove;
    move.m_transform = placement;
    move.m_transform.Scale(UnitsToInchesFactor());
    move.m_acknowledge = acknowledge->m_value ? 1 : 0;
    return RobotMoveCommands::SendMove(*this, step, device->m_value, move, &placement) ? 1 : 0;
}

// "Move Robot to Named Destination": the result is written only from the robot's acknowledgement.
int CTDoc::MPMoveRobotToNamedDestination(MPStep& step)
{
    auto* device = step.GetArgumentAs<MPArgReturnString>(0, 103);
    auto* destination = device ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    auto* acknowledge = destination ? step.GetArgumentAs<MPArgReturnBool>(2, 104) : nullptr;
    if (!acknowledge)
        return 0;
    VXPPMachineCommand move;
    move.m_kind = VXPPMachineCommand::kMove;
    move.m_namedDestination = 1;
    move.m_destination = destination->m_value;
    move.m_acknowledge = acknowledge->m_value ? 1 : 0;
    return RobotMoveCommands::SendMove(*this, step, device->m_value, move, nullptr) ? 1 : 0;
}

namespace RobotMoveCommands
{

const MPCommandRegistration moveRobotToFrame(2710, &DocumentMember<&CTDoc::MPMoveRobotToFrame>);
const MPCommandRegistration moveRobotToNamedDestination(2711, &DocumentMember<&CTDoc::MPMoveRobotToNamedDestination>);

} // namespace RobotMoveCommands
