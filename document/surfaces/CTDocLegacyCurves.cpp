// CTDoc: the B-spline objects of older jobs become kernel curve objects when the job is opened.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "kernel/IwBSplineCurve.h"
#include "objects/BSCurve.h"
#include "objects/BSpline.h"

#include <vector>

namespace
{
// Turns the job's BSpline objects into BSCurve objects without making a second curve where a
// matching one already exists. ConvertLegacyBSplines collects the old objects, builds a kernel
// curve from each and reads it into this description. AlreadyConverted then compares description,
// label and placement with the curves in the job. A match only hides the old object; otherwise the
// object converts itself.
struct CurveDescription
{
    int degree = 0;
    std::vector<IwVector3d> points;
    std::vector<int> multiplicities;
    std::vector<double> knots, weights;

    bool Read(const IwBSplineCurve& curve)
    {
        return curve.GetCanonical(degree, points, multiplicities, knots, weights);
    }
    // Equality is exact, with no tolerance. The point counts are compared first, which keeps the
    // loop below from reading past the end of the shorter list.
    bool operator==(const CurveDescription& o) const
    {
        if (degree != o.degree || points.size() != o.points.size() || multiplicities != o.multiplicities ||
            knots != o.knots || weights != o.weights)
            return false;
        for (size_t i = 0; i < points.size(); ++i)
            if (points[i].x != o.points[i].x || points[i].y != o.points[i].y || points[i].z != o.points[i].z)
                return false;
        return true;
    }
};

// Whether a curve made from a legacy object by an earlier opening is in the job: the same label,
// placement and description.
bool AlreadyConverted(CollectionArray& database, const BSpline& legacy, const CurveDescription& description)
{
    const Transform placement = legacy.GetTransform();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& blobs = database.GetAt(c)->GetBlobs();
        for (unsigned long b = 0; b < blobs.GetSize(); ++b) {
            auto* curve = dynamic_cast<BSCurve*>(blobs.BKWObArray<Blob>::GetAt(b));
            CurveDescription other;
            // The order matters: the label and the null test come before the curve is
            // dereferenced, and Read must succeed before its description is compared. A curve with
            // another label never counts as a match, whatever its shape.
            if (!curve || curve->curveLabel != "BKWMap" || !curve->GetCurve() || !other.Read(*curve->GetCurve()))
                continue;
            const Transform theirs = curve->GetTransform();
            // Zero distance is required, so an axis component of 1 that differs by as little as
            // 1e-12 makes it a different placement.
            if (theirs.GetTranslation().Distance(placement.GetTranslation()) == 0.0 &&
                theirs.GetXAxis().Distance(placement.GetXAxis()) == 0.0 &&
                theirs.GetYAxis().Distance(placement.GetYAxis()) == 0.0 && other == description)
                return true;
        }
    }
    return false;
}
} // namespace

int CTDoc::ConvertLegacyBSplines()
{
    CollectionArray& database = GetDatabase();
    // The objects are listed before any is converted, so the index loops are over by the time a
    // conversion can change a collection.
    std::vector<BSpline*> legacy;
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& blobs = database.GetAt(c)->GetBlobs();
        for (unsigned long b = 0; b < blobs.GetSize(); ++b)
            if (auto* spline = dynamic_cast<BSpline*>(blobs.BKWObArray<Blob>::GetAt(b)))
                legacy.push_back(spline);
    }
    int made = 0;
    for (BSpline* spline : legacy) {
        CurveDescription description;
        const std::unique_ptr<IwBSplineCurve> curve = spline->MakeKernelCurve();
        // Evaluation from left to right fills the description before the search uses it. A curve
        // that is empty or cannot be read skips the search and goes to ConvertToBSCurve, whose
        // result decides. The search reads the database afresh for each object.
        if (!curve->IsEmpty() && description.Read(*curve) && AlreadyConverted(database, *spline, description)) {
            // The old object stays in its collection, hidden, and is not counted.
            spline->SetVisible(false, true);
            continue;
        }
        if (spline->ConvertToBSCurve())
            ++made;
    }
    // Counts only the conversions made in this run, so a job whose objects all had matching curves
    // gives 0.
    return made;
}
