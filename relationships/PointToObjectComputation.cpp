// The point-to-object result shared by the relationship and the one-shot query.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "objects/Blob.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "relationships/FrameOfReferenceWrapper.h"
#include "relationships/PointToObjectRel.h"
#include "relationships/RelationshipComputations.h"

// Returns 1 with a result and 0 without one; on 0, neither the caller's delta nor the
// relationship's stored result is touched. With a relationship, its own switch decides about the
// offset and the ignoreOffset argument is not read; without one, the argument decides and the
// working frame takes the place of the reporting frame.
int ComputePointToObject(const TargetRef& point, const BlobRef& object, Vector* delta, CStringArray& lines,
                         PointToObjectRel* relationship, bool ignoreOffset)
{
    lines.RemoveAll();
    CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return 0;
    CollectionArray& database = doc->GetDatabase();
    const bool ignore = relationship ? relationship->IgnoresOffset() : ignoreOffset;
    const Target& target = *database.GetTarget(point);
    const Vector position = *target.GetPosition();
    const double offset = ignore ? 0.0 : target.GetOffset1();
    Vector onObject, offsetSurface, compensated, normal;
    double deviation = 0.0;
    int face = 0;
    // The offset is the only input that tells the two surface points apart. For a plane at z = 0,
    // a point at z = 10.2 and an offset of 10, the raised point lies at z = 10 and the delta is
    // 0.2, while the reported projection stays on the object at z = 0.
    if (!database.GetBlob(object)->ProjectPointWithOffset(position, offset, onObject, offsetSurface, compensated,
                                                          normal, deviation, face)) {
        lines.Add(BKWLang.Get("Point to Object not supported for this object type."));
        return 0;
    }
    Vector projectionInFrame, deltaInFrame;
    if (relationship) {
        const FrameOfReferenceWrapper& frame = relationship->GetReportingFrame();
        frame.PointToFrame(*doc, onObject, projectionInFrame);
        // A difference of two positions is a direction, so it takes the vector conversion; the
        // point conversion would mix the frame's origin into it.
        frame.VectorToFrame(*doc, position - offsetSurface, deltaInFrame);
        lines.Add(relationship->GetReportingFrameLine());
    } else {
        doc->ToWorking(onObject, projectionInFrame);
        doc->ToWorkingRot(position - offsetSurface, deltaInFrame);
    }
    if (delta)
        *delta = deltaInFrame;
    const int decimals = doc->m_nDecimalPlaces;
    CString line;
    // Each %.*f consumes an int and then a double, so decimals must precede every number. The
    // figure after dMag is the signed deviation, not the length of the delta.
    line.Format("%s %.*f%s %.*f%s %.*f%s %.*f%s", BKWLang.Get("dx").GetString(), decimals,
                AdjustDoubleForRounding(deltaInFrame.x), BKWLang.Get(", dy").GetString(), decimals,
                AdjustDoubleForRounding(deltaInFrame.y), BKWLang.Get(", dz").GetString(), decimals,
                AdjustDoubleForRounding(deltaInFrame.z), BKWLang.Get(", dMag").GetString(), decimals,
                AdjustDoubleForRounding(deviation), ignore ? BKWLang.Get(" (ignored offset)").GetString() : "");
    lines.Add(line);
    if (relationship)
        relationship->TakeResult(projectionInFrame, deltaInFrame, deviation);
    return 1;
}
