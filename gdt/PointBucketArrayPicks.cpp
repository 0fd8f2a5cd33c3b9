/*
 * Moves the individually picked points into the first stage's picks and registers that step by
 * name with SelectionBodies.
 */
#include "gdt/PointBucketArray.h"

#include "document/CTDoc.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"

namespace
{
// The initializer runs during static initialization, which performs the registration without an
// explicit call.
const bool g_takeIndividualPointsRegistered = [] {
    SelectionBodies::Register("PointBucketArray::TakeIndividualPoints", [](SelectionBodyCall& call) {
        PointBucketArray::TakeIndividualPoints(*call.doc.m_pSelection);
    });
    return true;
}();
} // namespace

void PointBucketArray::TakeIndividualPoints(SelectionWrapper& selection)
{
    selection.firstStagePicks.DeleteAll();
    // Hands over the pointers themselves, so the source list is afterwards emptied with RemoveAll,
    // not DeleteAll, which would destroy the moved references.
    for (unsigned long i = 0; i < selection.pointPicks.GetSize(); ++i)
        selection.firstStagePicks.Add(selection.pointPicks.GetAt(i));
    selection.pointPicks.RemoveAll();
}
