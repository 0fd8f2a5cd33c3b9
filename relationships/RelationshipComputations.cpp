/*
 * Computes the vector from one point to another and writes it as text. The positions are read from
 * the current job in world coordinates, converted to the relationship's reporting frame or else to
 * the working frame, and the result goes to the report lines, to the optional delta and, when
 * there is one, to the relationship.
 */
#include "relationships/RelationshipComputations.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "relationships/FrameOfReferenceWrapper.h"
#include "relationships/PointToPointRel.h"

namespace
{
// The magnitude is passed in and not derived from delta. The commas belong to the lookup keys, so
// changing ", dy" changes which translation is found. A delta of (3, 4, 0) with magnitude 5 and
// two decimals reads "dx 3.00, dy 4.00, dz 0.00, dMag 5.00" when the labels are untranslated.
CString DeltaLine(const CTDoc& doc, const Vector& delta, double magnitude)
{
    const int decimals = doc.m_nDecimalPlaces;
    CString line;
    line.Format("%s %.*f%s %.*f%s %.*f%s %.*f", BKWLang.Get("dx").GetString(), decimals,
                AdjustDoubleForRounding(delta.x), BKWLang.Get(", dy").GetString(), decimals,
                AdjustDoubleForRounding(delta.y), BKWLang.Get(", dz").GetString(), decimals,
                AdjustDoubleForRounding(delta.z), BKWLang.Get(", dMag").GetString(), decimals,
                AdjustDoubleForRounding(magnitude));
    return line;
}
} // namespace

int ComputePointToPoint(const TargetRef& pointA, const TargetRef& pointB, Vector* delta, CStringArray& lines,
                        PointToPointRel* relationship)
{
    // The lines are cleared before the job is tested, so a return of 0 leaves them empty while
    // delta stays untouched.
    lines.RemoveAll();
    CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return 0;
    CollectionArray& database = doc->GetDatabase();
    const Vector a = *database.GetTarget(pointA)->GetPosition();
    const Vector b = *database.GetTarget(pointB)->GetPosition();
    Vector aInFrame, bInFrame, deltaInFrame;
    if (relationship) {
        const FrameOfReferenceWrapper& frame = relationship->GetReportingFrame();
        frame.PointToFrame(*doc, a, aInFrame);
        frame.PointToFrame(*doc, b, bInFrame);
        // A difference must not pick up the shift of the frame's origin, hence the vector
        // conversion. In an unrotated frame at x = 10, points at 12 and 15 become 2 and 5 and
        // their difference stays 3; converted as a point it would become -7.
        frame.VectorToFrame(*doc, b - a, deltaInFrame);
        lines.Add(relationship->GetReportingFrameLine());
    } else {
        doc->ToWorking(a, aInFrame);
        doc->ToWorking(b, bInFrame);
        doc->ToWorkingRot(b - a, deltaInFrame);
    }
    if (delta)
        *delta = deltaInFrame;
    lines.Add(DeltaLine(*doc, deltaInFrame, deltaInFrame.Length()));
    if (relationship)
        relationship->TakeResult(aInFrame, bInFrame, deltaInFrame);
    return 1;
}
