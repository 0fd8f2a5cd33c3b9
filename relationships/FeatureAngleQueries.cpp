// CTDoc: the geometric feature comparison's two angle queries on two picked features: the angle
// between their directions less a nominal of 0 (angularity, parallelism) or 90 degrees
// (perpendicularity). A line with a plane is answered as the line-to-plane angle.
#include "document/CTDoc.h"

#include "document/selection/PickedItems.h"
#include "document/selection/SelectionBodies.h"
#include "objects/Blob.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"

namespace
{
const bool g_featureAngleQueriesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnFirstFeature", [](SelectionBodyCall& call) { call.doc.QueryAngleBetweenFeatures(); });
    SelectionBodies::Register("CTDoc::OnFirstFeature143",
                              [](SelectionBodyCall& call) { call.doc.QueryNonPerpendicularity(); });
    return true;
}();

void RefuseFeature(Blob& feature)
{
    CString message;
    message.Format("%s%s%s%s%s", BKWLang.Get("Feature '").GetString(), feature.GetName().GetString(),
                   BKWLang.Get("' of type '").GetString(), feature.GetTypeNameTranslated().GetString(),
                   BKWLang.Get("' is not valid for this query.").GetString());
    AfxMessageBox(message, MB_OK);
}

// The feature angle less the nominal; titleWords starts the title. With a nominal of 90 a line and a
// plane give their angle less 90 as well, with the nominal in the title.
void QueryFeatureAngle(CTDoc& doc, const char* titleWords, double nominal)
{
    SelectionWrapper& selection = *doc.m_pSelection;
    const bool planeThenLine = picked::ObjectOfKind<Plane>(doc, 0) && picked::ObjectOfKind<Line>(doc, 1);
    const bool lineThenPlane = picked::ObjectOfKind<Line>(doc, 0) && picked::ObjectOfKind<Plane>(doc, 1);
    if (planeThenLine || lineThenPlane) {
        if (planeThenLine) {
            const BlobRef plane = *selection.GetSelectedBlobRef(0);
            const BlobRef line = *selection.GetSelectedBlobRef(1);
            selection.SetSelectedRefAt(0, line);
            selection.SetSelectedRefAt(1, plane);
        }
        doc.QueryLineToPlaneAngle(nominal != 0.0 ? &nominal : nullptr);
        return;
    }
    Blob* first = picked::ObjectOfKind<Blob>(doc, 0);
    Blob* second = picked::ObjectOfKind<Blob>(doc, 1);
    if (!first || !second)
        return;
    Vector a, b;
    if (!first->GetDirection(a)) {
        RefuseFeature(*first);
        return;
    }
    if (!second->GetDirection(b)) {
        RefuseFeature(*second);
        return;
    }
    CString title;
    title.Format("%s %s (%s%s %s (%s)", BKWLang.Get(titleWords).GetString(), first->GetName().GetString(),
                 first->GetTypeNameTranslated().GetString(), BKWLang.Get(") and").GetString(),
                 second->GetName().GetString(), second->GetTypeNameTranslated().GetString());
    doc.ReportQueryAngle(title, a.AngleBetween(b) - nominal);
}
} // namespace

void CTDoc::QueryAngleBetweenFeatures()
{
    QueryFeatureAngle(*this, "Angle between features:", 0.0);
}

void CTDoc::QueryNonPerpendicularity()
{
    QueryFeatureAngle(*this, "Non-Perpendicularity of features:", 90.0);
}
