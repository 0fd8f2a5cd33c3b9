// "Properties" of datum symbols, feature control frames and dimensions: the item the annotation
// stands for, built outside the job, opens in its GD&T editor.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/display/PresetView.h"
#include "document/display/PresetViewArray.h"
#include "gdt/AnnotationRef.h"
#include "gdt/DatumBase.h"
#include "gdt/DatumMaterialPair.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/GDTCheckBase.h"
#include "gdt/annotations/AnnotateDatum.h"
#include "gdt/annotations/AnnotationGDTComposite.h"
#include "gdt/annotations/DimensionAnnotations.h"
#include "gdt/editors/EditorLists.h"
#include "gdt/editors/GDTEditorMgr.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ObArrayHelper.h"
#include "platform/ui/CWinApp.h"
#include "view/CTView.h"

namespace
{
// The view list of an editor: the current view, then the job's saved views; the choice is the last
// saved view with the placement's orientation. Without one, a saved view "AnnotView-n" with that
// orientation is added to the job and chosen.
int ChooseView(CTDoc& document, const Transform& placement, CStringArray& names)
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
        // Entry 0 of the list is the current view, so saved view i is entry i + 1. The loop runs
        // on after a match because the names of the remaining views must still be added.
        if (placement.IsSameOrientation(rotation, 1.0))
            choice = i + 1;
    }
    if (choice != 0)
        return choice;
    CString name;
    // Finds the lowest free number, ignoring case: with "AnnotView-1" and "annotview-2" saved, the
    // new view is "AnnotView-3".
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
    // Name and rotation are set after the capture, so the saved view has the chosen name and the
    // placement's orientation whatever the capture wrote into them.
    view.m_strName = name;
    placement.GetRotation(view.m_rotation);
    views.AddCopy(view);
    names.Add(name);
    // The new view is the last one saved, and the entry for the current view shifts it by one, so
    // the count is its list index: with three views before, the fourth is entry 4 of a list of
    // five.
    return int(views.GetSize());
}

} // namespace

// The check editor's fields that an annotation fills.
struct CheckEditorFields {
    // Faces, anchor point, objects, view, datum names and choices, texts above and below. Datum
    // targets are offered only when asked for.
    static void Fill(FeatureCheckBase& check, const Annotation& annotation, CTDoc& document, bool withTargets);
    // Kept apart from Fill because a dimension passes its leader to the editor, while the
    // composite frame's ShowProperties does not call this.
    static void SetLeader(FeatureCheckBase& check, const Annotation& annotation)
    {
        annotation.GetLeaderPoints(check.m_leaderPoints, check.m_leaderFlag);
    }
};

void CheckEditorFields::Fill(FeatureCheckBase& check, const Annotation& annotation, CTDoc& document, bool withTargets)
{
    CDWordArray ids;
    for (unsigned long i = 0; i < check.m_features.GetSize(); ++i)
        for (const CString& part : SplitList(check.m_features[i].GetIdentifier()))
            ids.Add(DWORD(atol(part)));
    // A face shared by several features is counted once: features on faces 12, 15 and 15, 18 give
    // three faces. The count text and the combined identifier both come from this reduced list.
    ObArrayHelper::RemoveDuplicates(ids);
    check.m_facesText = CountText(int(ids.GetSize()), "Face Selected", "Faces Selected");
    ObArrayHelper::FormIdentifier(ids, check.m_faceIdentifier);
    check.m_facePickPoints.RemoveAll();
    check.m_facePickPoints.Add(annotation.GetAnchorPoint());
    check.m_objectsText = CountText(int(check.m_objects.GetSize()), "Object Selected", "Objects Selected");
    check.m_annotationViewIndex = ChooseView(document, annotation.m_placement, check.m_annotationViewNames);
    // This list must be complete before the tiers are handled below, because each pair stores an
    // index into it. Names appear in collection order, and equal names are not merged.
    check.m_datumNames.RemoveAll();
    const CollectionArray& database = document.GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        const CollectionAnnotations& annotations = database.GetAt(c)->GetAnnotations();
        for (unsigned long i = 0; i < annotations.GetSize(); ++i)
            if (auto* symbol = dynamic_cast<const AnnotateDatum*>(annotations.GetAt(AnnotationIndex(int(i))));
                symbol && (withTargets || symbol->m_isTarget == 0))
                check.m_datumNames.Add(symbol->m_upperText);
    }
    for (int tier = 0; tier < 3; ++tier) {
        BKWObArray<DatumMaterialPair>& pairs = check.m_datums.GetTier(tier).GetPairs();
        // The count covers all pairs of the tier, including those the loop below skips because
        // they are not DatumMaterialPairNoRef.
        check.m_datumCount[tier] = int(pairs.GetSize());
        for (unsigned long k = 0; k < pairs.GetSize(); ++k) {
            auto* pair = dynamic_cast<DatumMaterialPairNoRef*>(pairs.GetAt(k));
            if (!pair)
                continue;
            // Index 0 is the fallback and remains when no listed name equals the pair's. The
            // comparison is case-sensitive, and the first of several equal names is taken.
            pair->SetNameIndex(0);
            const CString name = pair->GetDatumName();
            for (INT_PTR n = 0; n < check.m_datumNames.GetSize(); ++n)
                if (check.m_datumNames[n] == name) {
                    pair->SetNameIndex(int(n));
                    break;
                }
        }
    }
    check.m_textAbove = annotation.m_textAbove;
    check.m_textBelow = annotation.m_textBelow;
}

namespace
{
// Opens the check editor on the check, at the annotation's origin.
void OpenCheckEditor(CTDoc& document, std::unique_ptr<FeatureCheckBase> check, Annotation& annotation)
{
    // The kind must be read before the check is moved into the call below: 1 for a check derived
    // from GDTCheckBase, 2 for any other.
    const int kind = dynamic_cast<GDTCheckBase*>(check.get()) ? 1 : 2;
    const Vector origin = annotation.m_placement.GetTranslation();
    document.m_pGDTEditorMgr->OpenCheckEditor(kind, std::move(check), &origin, &annotation, 0);
}
} // namespace

void AnnotateDatum::ShowProperties()
{
    // A target has no editor of its own; it opens that of its feature symbol, or reports that
    // there is none.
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
    // The flag must be set before CreateFeatureCheck, which then leaves the datum in m_editDatum
    // instead of adding it to the job, and builds one even when the name exists. Failure resets
    // the flag; on success it is still set when the editor opens.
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
    // The anchor point is passed on only when the feature names at least one face.
    if (!datum.m_cadFaceIdentifier.IsEmpty())
        datum.m_annotationPoints.Add(GetAnchorPoint());
    datum.m_viewChoice = ChooseView(*document, m_placement, datum.m_viewNames);
    datum.m_textHeight = m_textHeight;
    const Vector origin = m_placement.GetTranslation();
    // Ownership moves to the editor with this call, so all fields of the datum have to be filled
    // before it, and the local reference should not be used after it.
    document->m_pGDTEditorMgr->OpenDatumEditor(TakeEditDatum(), &origin, this, 0);
}

void AnnotationGDTComposite::ShowProperties()
{
    CTDoc* document = GetOwnerDocument() ? GetOwnerDocument() : GetCurrentDoc();
    if (!document)
        return;
    // The composite and its first child, if there is one, carry the same editing flag, so both are
    // set before the build and both are cleared when it fails.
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
    // Only feature symbols are offered as datum names here; a length dimension passes true and
    // lists targets as well.
    CheckEditorFields::Fill(check, *this, *document, false);
    double height = 0.0;
    // The first child with a positive text height decides, and the loop stops there. Dividing by
    // the row scale turns the child's height into the check's; without such a child the height
    // stays 0.
    for (unsigned long i = 0; i < m_children.GetSize() && height == 0.0; ++i)
        if (m_children.GetAt(i)->m_textHeight > 0.0)
            height = m_children.GetAt(i)->m_textHeight / kRowHeightScale;
    check.SetTextHeight(height);
    // The composite holds this check as a raw pointer. Wrapping it and then clearing the member
    // leaves a single owner, which passes the check on to the editor.
    std::unique_ptr<FeatureCheckBase> handed(m_editCheck);
    m_editCheck = nullptr;
    OpenCheckEditor(*document, std::move(handed), *this);
}

void AnnotateTTFLengthDim::ShowProperties()
{
    CTDoc* document = GetOwnerDocument() ? GetOwnerDocument() : GetCurrentDoc();
    if (!document)
        return;
    // Set before the build, as for a datum symbol, and cleared again only on failure.
    m_inPropertyEditor = 1;
    CString message;
    if (!CreateFeatureCheck(message) || !m_editCheck) {
        m_inPropertyEditor = 0;
        AfxMessageBox(message, MB_OK);
        return;
    }
    FeatureCheckBase& check = *m_editCheck;
    CheckEditorFields::SetLeader(check, *this);
    CheckEditorFields::Fill(check, *this, *document, true);
    // The check's height is the annotation's without the row scale, the same conversion the
    // composite frame applies to its child's height.
    check.SetTextHeight(m_textHeight / AnnotationGDTComposite::kRowHeightScale);
    OpenCheckEditor(*document, TakeEditCheck(), *this);
}
