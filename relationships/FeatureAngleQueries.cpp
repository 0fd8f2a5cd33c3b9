// CTDoc: the geometric feature comparison's two angle queries on two picked features, each taken by
// its direction (a line's direction, a plane's or circle's normal, a cylinder's or cone's axis): the
// angle between them, and how far they are from perpendicular. Directions carry no sense here, so the
// angle lies between 0 and 90 degrees.
#include "document/CTDoc.h"

#include "document/selection/PickedItems.h"
#include "document/selection/SelectionBodies.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"

namespace
{
// The angle between the two picked features' directions, with the title naming them; false when a
// pick is no object or has no direction.
bool PickedFeatureAngle(CTDoc& doc, const char* titleWords, CString& title, double& degrees)
{
    doc.EndSelectionMode();
    Blob* first = picked::ObjectOfKind<Blob>(doc, 0);
    Blob* second = picked::ObjectOfKind<Blob>(doc, 1);
    Vector a, b;
    if (!first || !second || !first->GetDirection(a) || !second->GetDirection(b))
        return false;
    title.Format("%s %s %s %s", BKWLang.Get(titleWords).GetString(), first->GetName().GetString(),
                 BKWLang.Get("and").GetString(), second->GetName().GetString());
    degrees = a.AngleBetweenIgnoreSign(b);
    return true;
}

const bool g_featureAngleQueriesRegistered = [] {
    // Angularity and parallelism: the angle between the features.
    SelectionBodies::Register("CTDoc::OnFirstFeature", [](SelectionBodyCall& call) {
        CString title;
        double degrees = 0.0;
        if (PickedFeatureAngle(call.doc, "Angle between features:", title, degrees))
            call.doc.ReportQueryAngle(title, degrees);
    });
    // Perpendicularity: the departure from a right angle.
    SelectionBodies::Register("CTDoc::OnFirstFeature143", [](SelectionBodyCall& call) {
        CString title;
        double degrees = 0.0;
        if (PickedFeatureAngle(call.doc, "Non-perpendicularity of features:", title, degrees))
            call.doc.ReportQueryAngle(title, 90.0 - degrees);
    });
    return true;
}();
} // namespace
