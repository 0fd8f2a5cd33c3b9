// The picks of the interactive frame from points and vectors go to the document's construction.
#include "document/CTDoc.h"

#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/FramesByPointsAndVectors.h"

namespace
{
const bool g_framesByPointsAndVectorsBodyRegistered = [] {
    // The view hands over 1 when the pick is a point, 0 when it is an object.
    SelectionBodies::Register("FramesByPointsAndVectors::AcceptPick", [](SelectionBodyCall& call) {
        const SelectionWrapper& selection = *call.doc.m_pSelection;
        const CollectionRef* pick = selection.GetSelectedCount() > 0 ? selection.GetSelectedRef(0) : nullptr;
        const bool isPoint = !call.values.empty() && call.values[0] != 0.0;
        call.accepted = pick && call.doc.m_pFramesByPointsAndVectors->OnPick(call.doc, isPoint, *pick);
    });
    return true;
}();
} // namespace
