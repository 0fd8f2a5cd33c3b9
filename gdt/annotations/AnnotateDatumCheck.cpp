// The job datum a datum feature symbol describes.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "gdt/AnnotationRef.h"
#include "gdt/DatumBase.h"
#include "gdt/DatumRef.h"
#include "gdt/GDTFeatureCylinder.h"
#include "gdt/annotations/AnnotateDatum.h"
#include "olmarek/BKWLanguageSupport.h"

namespace
{
// The leader point farthest from the placement origin; false for a leader of one point or none.
bool FarthestLeaderPoint(const Annotation& target, Vector& point)
{
    if (target.m_leaderPoints.GetSize() <= 1)
        return false;
    const Vector origin = target.m_placement.GetTranslation();
    // Starting below zero lets the first point be taken even at distance 0. Ties keep the earlier
    // point: distances 0, 5, 5 choose the second.
    double farthest = -1.0;
    for (INT_PTR i = 0; i < target.m_leaderPoints.GetSize(); ++i) {
        const double distance = target.m_leaderPoints[i].Distance(origin);
        if (distance > farthest) {
            farthest = distance;
            point = target.m_leaderPoints[i];
        }
    }
    return true;
}
} // namespace

bool AnnotateDatum::CreateFeatureCheck(CString& message)
{
    CTDoc* document = GetJobDocument();
    // A target builds nothing itself but hands the request to its feature symbol. That symbol's
    // own editor flag then decides where the datum goes, and a datum built for editing is held by
    // the symbol, not by the target.
    if (m_isTarget) {
        AnnotationRef symbol;
        if (document && FindDatumAnnotation(symbol) && document->GetDatabase().IsValidAnnotationRef(symbol))
            if (Annotation* found = document->GetDatabase().GetAnnotation(symbol))
                return found->CreateFeatureCheck(message);
        message = BKWLang.Get("No associated Datum Annotation for this Datum Target");
        return false;
    }
    // Dropping the previous edit datum before any early return ensures that a failed build leaves
    // none behind for ShowProperties to open.
    m_editDatum.reset();
    message.Empty();
    if (!document)
        return false;
    Collection& active = *document->GetDatabase().GetActiveCollection();
    DatumRef existing;
    // Outside the editor, a datum of this name in the active collection counts as success and
    // nothing is built, so repeated calls add no duplicate. The editor skips this test and gets a
    // fresh datum each time.
    if (!m_inPropertyEditor && active.GetDatums().FindByName(GetDatumLetter(), existing))
        return true;

    BKWObArray<GDTFeatureBase> features;
    CreateFeaturesFromFaces(features);
    for (unsigned long i = 0; i < features.GetSize(); ++i)
        if (auto* cylinder = dynamic_cast<GDTFeatureCylinder*>(features.GetAt(i)))
            cylinder->SetHole(int(m_holeFlag));
    // A datum for the job needs at least one feature, while the editor may open on a datum without
    // any.
    if (features.GetSize() == 0 && !m_inPropertyEditor) {
        message = BKWLang.Get("No features are associated with the annotation.");
        return false;
    }
    auto datum = std::make_unique<DatumBase>();
    GetAnnotationRef(datum->GetAnnotationReference());
    datum->SetName(GetDatumLetter());
    datum->SetMeasurementProfileName(m_measurementProfileName);
    if (features.GetSize() > 0) {
        // The datum takes the first feature, and its entry is then removed so that the array no
        // longer holds it as well. Further features are not used.
        datum->SetFeature(features.GetAt(0));
        features.RemoveAt(0);
    }

    BKWObArray<AnnotationRef> targets;
    FindTargetAnnotations(targets);
    for (unsigned long i = 0; i < targets.GetSize(); ++i) {
        const auto* target = dynamic_cast<const AnnotateDatum*>(document->GetDatabase().GetAnnotation(targets[i]));
        Vector nominal;
        // One target without a usable leader fails the whole build: the unfinished datum is
        // destroyed with its unique_ptr, and the message names the target's label.
        if (!target || !FarthestLeaderPoint(*target, nominal)) {
            message.Format("%s (%s)", BKWLang.Get("Unable to determine Datum Target nominal point location").GetString(),
                           target ? target->m_lowerText.GetString() : "");
            return false;
        }
        CString name = target->m_lowerText;
        // The label is normalised for the datum's list, so " a1 " is entered as "A1"; the
        // annotation keeps its own text.
        name.MakeUpper();
        name.Trim();
        DatumTarget entry;
        entry.SetName(name);
        entry.SetNominal(nominal);
        entry.GetAnnotation() = targets[i];
        datum->GetTargets().Add(entry);
    }

    // In the editor the annotation keeps ownership until TakeEditDatum. Otherwise release hands
    // the datum to the active collection's list, and the tree is refreshed to show it.
    if (m_inPropertyEditor) {
        m_editDatum = std::move(datum);
    } else {
        active.GetDatums().Add(datum.release());
        document->UpdateTree();
    }
    return true;
}
