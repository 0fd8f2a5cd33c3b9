// "Properties" of datum symbols and feature control frames: the item the annotation stands for,
// built outside the job, opens in its GD&T editor.
#include "document/Collection.h"
#include "document/CollectionAnnotations.h"
#include "document/CollectionArray.h"
#include "document/CTDoc.h"
#include "document/display/PresetView.h"
#include "document/display/PresetViewArray.h"
#include "gdt/AnnotationRef.h"
#include "gdt/DatumBase.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/GDTCheckBase.h"
#include "gdt/annotations/AnnotateDatum.h"
#include "gdt/annotations/AnnotationGDTComposite.h"
#include "gdt/editors/EditorLists.h"
#include "gdt/editors/GDTEditorMgr.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ObArrayHelper.h"
#include "platform/ui/CWinApp.h"
#include "view/CTView.h"

#include <cmath>

namespace
{
// The rotations differ by at most the tolerance (degrees).
bool IsSameOrientation(const Transform& a, const Transform& b, double tolerance)
{
    Transform ra, rb;
    ra.SetRotation(a);
    rb.SetRotation(b);
    Vector axis;
    double angle = 0.0;
    (ra.GetInverse() * rb).GetRotation(axis, angle);
    return std::fabs(angle) <= tolerance;
}

// The view list of an editor: the current view, then the job's saved views; the choice is the last
// saved view with the placement's orientation. Without one, a saved view "AnnotView-n" with that
// orientation is made and chosen; its name is returned so that it leaves the job again unless the
// editor creates its annotation.
int ChooseView(CTDoc& document, const Transform& placement, CStringArray& names, CString& madeView)
{
    names.RemoveAll();
    CString current;
    current.Format("<%s>", BKWLang.Get("current view").GetString());
    names.Add(current);
    PresetViewArray& views = document.m_presetViews;
    int choice = 0;
    for (int i = 0; i < int(views.GetSize()); ++i) {
        names.Add(views.GetAt(i)->m_strName);
        Transform rotation;
        rotation.SetRotation(views.GetAt(i)->m_rotation);
        if (IsSameOrientation(placement, rotation, 1.0))
            choice = i + 1;
    }
    madeView.Empty();
    if (choice != 0)
        return choice;
    CString name;
    for (int n = 1;; ++n) {
        name.Format("AnnotView-%d", n);
        bool used = false;
        for (int i = 0; i < int(views.GetSize()) && !used; ++i)
            used = views.GetAt(i)->m_strName.CompareNoCase(name) == 0;
        if (!used)
            break;
    }
    PresetView view;
    view.m_strName = name;
    view.m_bRestoreZoom = FALSE;
    if (CTView* shown = GetCurrentView())
        shown->CapturePresetView(view);
    view.m_strName = name;
    placement.GetRotation(view.m_rotation);
    views.AddCopy(view);
    names.Add(name);
    madeView = name;
    return int(views.GetSize());
}
} // namespace

void AnnotateDatum::ShowProperties()
{
    if (m_isTarget) {
        AnnotationRef symbol;
        CTDoc* document = GetOwnerDocument() ? GetOwnerDocument() : GetCurrentDoc();
        if (document && FindDatumAnnotation(symbol))
            if (Annotation* found = document->GetDatabase().GetAnnotation(symbol))
                return found->ShowProperties();
        AfxMessageBox(BKWLang.Get("No associated Datum Annotation for this Datum Target"), MB_OK);
        return;
    }
    CTDoc* document = GetOwnerDocument() ? GetOwnerDocument() : GetCurrentDoc();
    if (!document)
        return;
    m_inPropertyEditor = 1;
    CString message;
    if (!CreateFeatureCheck(message) || !m_editDatum) {
        m_inPropertyEditor = 0;
        AfxMessageBox(message, MB_OK);
        return;
    }
    DatumBase& datum = *m_editDatum;
    datum.SetName(m_upperText);
    datum.m_cadFaceIdentifier = datum.GetFeature() ? datum.GetFeature()->GetIdentifier() : CString();
    datum.m_cadFeatureText =
        CountText(int(SplitList(datum.m_cadFaceIdentifier).size()), "Face Selected", "Faces Selected");
    if (!datum.m_cadFaceIdentifier.IsEmpty())
        datum.m_annotationPoints.Add(GetAnchorPoint());
    CString madeView;
    datum.m_viewChoice = ChooseView(*document, m_placement, datum.m_viewNames, madeView);
    datum.m_textHeight = m_textHeight;
    const Vector origin = m_placement.GetTranslation();
    if (auto* tracker = document->m_pGDTEditorMgr->OpenDatumEditor(TakeEditDatum(), &origin, this, 0))
        tracker->m_provisionalViewName = madeView;
}

void AnnotationGDTComposite::ShowProperties()
{
    CTDoc* document = GetOwnerDocument() ? GetOwnerDocument() : GetCurrentDoc();
    if (!document)
        return;
    auto setEditing = [this](LONG on) {
        m_inPropertyEditor = on;
        if (m_children.GetSize() != 0)
            m_children.GetAt(0)->m_inPropertyEditor = on;
    };
    setEditing(1);
    CString message;
    if (!CreateFeatureCheck(message) || !m_editCheck) {
        setEditing(0);
        AfxMessageBox(message, MB_OK);
        return;
    }
    FeatureCheckBase& check = *m_editCheck;
    CDWordArray ids;
    for (unsigned long i = 0; i < check.m_features.GetSize(); ++i)
        for (const CString& part : SplitList(check.m_features[i].GetIdentifier()))
            ids.Add(DWORD(atol(part)));
    ObArrayHelper::RemoveDuplicates(ids);
    check.m_facesText = CountText(int(ids.GetSize()), "Face Selected", "Faces Selected");
    ObArrayHelper::FormIdentifier(ids, check.m_faceIdentifier);
    check.m_facePickPoints.RemoveAll();
    check.m_facePickPoints.Add(GetAnchorPoint());
    check.m_objectsText = CountText(int(check.m_objects.GetSize()), "Object Selected", "Objects Selected");
    CString madeView;
    check.m_annotationViewIndex = ChooseView(*document, m_placement, check.m_annotationViewNames, madeView);
    check.m_textHeight = 0.0;
    for (unsigned long i = 0; i < m_children.GetSize(); ++i)
        if (m_children.GetAt(i)->m_textHeight > 0.0) {
            check.m_textHeight = m_children.GetAt(i)->m_textHeight / kRowHeightScale;
            break;
        }
    check.m_datumNames.RemoveAll();
    const CollectionArray& database = document->GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        const CollectionAnnotations& annotations = database.GetAt(c)->GetAnnotations();
        for (unsigned long i = 0; i < annotations.GetSize(); ++i)
            if (auto* symbol = dynamic_cast<const AnnotateDatum*>(annotations.GetAt(AnnotationIndex(int(i))));
                symbol && symbol->m_isTarget == 0)
                check.m_datumNames.Add(symbol->m_upperText);
    }
    for (int tier = 0; tier < 3; ++tier)
        check.m_datumCount[tier] = check.m_datums.GetTier(tier).GetCount();
    check.m_textAbove = m_textAbove;
    check.m_textBelow = m_textBelow;
    const int kind = dynamic_cast<GDTCheckBase*>(&check) ? 1 : 2;
    const Vector origin = m_placement.GetTranslation();
    if (auto* tracker = document->m_pGDTEditorMgr->OpenCheckEditor(kind, TakeEditCheck(), &origin, this, 0))
        tracker->m_provisionalViewName = madeView;
}
