// The result computations of the relationships between two objects: frame to frame and object to
// object direction.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/Ray.h"
#include "olmarek/Transform.h"
#include "relationships/FrameOfReferenceWrapper.h"
#include "relationships/FrameToFrameRel.h"
#include "relationships/ObjectToObjectDirectionRel.h"
#include "relationships/RelationshipComputations.h"

#include <cmath>

namespace
{
// Below this sine of the angle between them two axes count as parallel.
constexpr double kParallelAxesSine = 1e-12;

// The distance between the two axes along their common perpendicular; for parallel axes the
// distance of B's origin from axis A.
double MutualPerpendicularDistance(const Ray& a, const Ray& b)
{
    const Vector between = b.GetOrigin() - a.GetOrigin();
    const Vector normal = a.GetNormal().Cross(b.GetNormal());
    // The cross product's length equals the sine only for unit directions. Near zero, the common
    // perpendicular has no usable direction and the division below would blow up, hence the
    // separate parallel case. With both axes along X and origins apart by (5, 3, 4), the distance
    // is 5.
    const double sine = normal.Length();
    if (sine < kParallelAxesSine)
        return between.Cross(a.GetNormal()).Length();
    // Projects the vector between the origins onto the common perpendicular. Axis A along X
    // through the origin and axis B along Y through (5, 7, 3) have the normal (0, 0, 1), so the
    // distance is 3.
    return std::abs(between.Dot(normal)) / sine;
}

// "<label> v, <label> v, ..." with the job's decimals after the display rounding.
CString ComponentLine(int decimals, std::initializer_list<std::pair<const char*, double>> parts)
{
    CString line;
    for (const auto& [label, value] : parts) {
        CString part;
        // The separators are part of the labels and so of the texts looked up. With two decimals,
        // the parts 1.5 and 0 print as "Translation: dx 1.50, dy 0.00" when the labels come back
        // unchanged.
        part.Format("%s %.*f", BKWLang.Get(label).GetString(), decimals, AdjustDoubleForRounding(value));
        line += part;
    }
    return line;
}
} // namespace

// Both relative and relationship may be null. A missing document or frame returns 0 with the lines
// already emptied, and neither output is touched.
int ComputeFrameToFrame(const BlobRef& frameA, const BlobRef& frameB, Transform* relative, CStringArray& lines,
                        FrameToFrameRel* relationship)
{
    lines.RemoveAll();
    // A relationship's frames are those of its own job.
    CTDoc* doc = relationship ? relationship->GetDocument() : GetCurrentDoc();
    if (!doc)
        return 0;
    CollectionArray& database = doc->GetDatabase();
    Blob* frameObjectA = database.GetBlob(frameA);
    Blob* frameObjectB = database.GetBlob(frameB);
    if (!frameObjectA || !frameObjectB)
        return 0;
    Transform a, b;
    frameObjectA->CopyTransformTo(a);
    frameObjectB->CopyTransformTo(b);
    // This is frame B as seen from frame A. Without rotation, A at x = 10 and B at x = 12 give a
    // shift of 2 along X.
    Transform motion = a.GetInverse() * b;
    motion.Normalize();
    // The working frame is used for reporting when there is no relationship; otherwise the
    // relationship's own frame is asked to fill it in.
    Transform reporting = doc->GetWorkingTransform();
    if (relationship)
        relationship->GetReportingFrame().GetTransform(*doc, reporting);
    Vector translation, rotation;
    double totalAngle = 0.0;
    // The components depend on the reporting frame, whereas motion does not. That is why the two
    // full transforms are passed here and the relationship later receives both forms.
    reporting.ReportMotionComponentsInThisFrame(a, b, translation, rotation, totalAngle);
    if (relative)
        *relative = motion;

    const int decimals = doc->m_nDecimalPlaces;
    if (relationship)
        lines.Add(relationship->GetReportingFrameLine());
    lines.Add(ComponentLine(decimals, {{"Translation: dx", translation.x},
                                       {", dy", translation.y},
                                       {", dz", translation.z},
                                       {", dMag", translation.Length()}}));
    lines.Add(ComponentLine(decimals, {{"Rotation: Rx", rotation.x},
                                       {", Ry", rotation.y},
                                       {", Rz", rotation.z},
                                       {", Total Angle", totalAngle}}) +
              " " + BKWLang.Get("deg."));
    if (relationship)
        relationship->TakeResult(motion, translation, rotation, totalAngle);
    return 1;
}

int ComputeObjectToObjectDirection(const BlobRef& objectA, const BlobRef& objectB, CStringArray& lines,
                                   ObjectToObjectDirectionRel* relationship)
{
    lines.RemoveAll();
    CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return 0;
    CollectionArray& database = doc->GetDatabase();
    Blob* a = database.GetBlob(objectA);
    Blob* b = database.GetBlob(objectB);
    Vector directionA, directionB;
    // Without two directions there is no angle. The lines then hold only this explanation, and the
    // relationship's result is not updated.
    if (!a->GetDirection(directionA) || !b->GetDirection(directionB)) {
        lines.Add(BKWLang.Get("One of the objects does not contain a direction vector."));
        return 0;
    }
    double angle = directionA.AngleBetween(directionB);
    const char* word = "Between";
    // A nominal of 0 counts as none set, and the plain angle is reported. Otherwise the result is
    // nominal minus measured: nominal 90 and measured 88.5 give 1.5 "from Nominal".
    if (relationship && relationship->GetNominalAngle() != 0.0) {
        angle = relationship->GetNominalAngle() - angle;
        word = "from Nominal";
    }
    // Each axis runs through the object's translation along its direction, so the distance is
    // between endless lines, not between the objects' extents.
    const double distance =
        MutualPerpendicularDistance(Ray(a->GetTranslation(), directionA), Ray(b->GetTranslation(), directionB));

    if (relationship)
        lines.Add(relationship->GetReportingFrameLine());
    const int decimals = doc->m_nDecimalPlaces;
    CString line;
    line.Format("%s %s %.*f%s %.*f", BKWLang.Get("Angle").GetString(), BKWLang.Get(word).GetString(), decimals,
                AdjustDoubleForRounding(angle), BKWLang.Get(",  Mutual Perp.").GetString(), decimals,
                AdjustDoubleForRounding(distance));
    lines.Add(line);
    // The relationship receives the unrounded values; display rounding affects only the text. The
    // angle is already the difference when a nominal is set.
    if (relationship)
        relationship->TakeResult(angle, distance);
    return 1;
}
