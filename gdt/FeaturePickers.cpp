/*
 * Turns what the operator selects in the view into the data of a datum or a check. The face
 * pickers supply the owner-specific steps of FacePromptPicker: they store pick points and a face
 * identifier, and hand back the summary text. The object picker works in two calls: OnCustomPrompt
 * registers it with the document and starts the selection, and OnObjectsPicked collects the result
 * later. The waiting flag and a weak reference to the asking row link the two calls.
 */
#include "gdt/FeaturePickers.h"

#include "controls/properties/CBKWPropertyValue.h"
#include "controls/properties/CExtGridCellStringCustomPrompt.h"
#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/selection/SelectionMode.h"
#include "document/selection/SelectionWrapper.h"
#include "gdt/Annotation.h"
#include "gdt/GDTFeatureCylinder.h"
#include "gdt/GDTOrientationChecks.h"
#include "gdt/editors/EditorLists.h"
#include "gdt/editors/GDTEditorMgr.h"
#include "kernel/IwBrep.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/ObArrayHelper.h"
#include "view/CTView.h"

namespace
{
// A zone of kind 1 when the faces make only cylinder features, else 0.
template <class Check> bool SetZoneFromFaces(FeatureCheckBase& owner, const CDWordArray& ids)
{
    // The return value says whether the owner is a check of this type, not whether the faces are
    // cylindrical.
    auto* check = dynamic_cast<Check*>(&owner);
    if (!check)
        return false;
    Annotation faces;
    faces.m_faceIds.Copy(ids);
    BKWObArray<GDTFeatureBase> features;
    faces.CreateFeaturesFromFaces(features);
    // Starting from the feature count makes faces without any feature give kind 0; otherwise an
    // empty loop would count as all cylinders.
    bool cylindrical = features.GetSize() != 0;
    for (unsigned long i = 0; i < features.GetSize(); ++i)
        cylindrical = cylindrical && dynamic_cast<GDTFeatureCylinder*>(features.GetAt(i)) != nullptr;
    check->GetZone().SetKind(cylindrical ? 1 : 0);
    return true;
}
} // namespace

CTDoc* DatumBase::GDTDatumFeaturePicker::OwnerDocument() const
{
    return m_owner.GetDocument() ? m_owner.GetDocument() : GetCurrentDoc();
}

CString DatumBase::GDTDatumFeaturePicker::ApplyPicks()
{
    m_owner.m_cadFaceIdentifier.Empty();
    m_owner.m_cadPickPoints.RemoveAll();
    m_owner.m_cadPickPoints.Append(m_pickPoints);
    const CDWordArray ids = PickedFaceIds(m_faces);
    ObArrayHelper::FormIdentifier(ids, m_owner.m_cadFaceIdentifier);
    return FacesText(ids);
}

CTDoc* FeatureCheckBase::GDTCheckFeaturePicker::OwnerDocument() const
{
    return m_owner.GetDocument() ? m_owner.GetDocument() : GetCurrentDoc();
}

void FeatureCheckBase::GDTCheckFeaturePicker::OnSelectionDone()
{
    Forget();
    FacePromptPicker::OnSelectionDone();
}

CString FeatureCheckBase::GDTCheckFeaturePicker::ApplyPicks()
{
    FeatureCheckBase& check = m_owner;
    check.m_faceIdentifier.Empty();
    check.m_facePickPoints.RemoveAll();
    // The first measured value counts only if the check asks for one and there is one. Otherwise
    // 0.0 replaces the value of an earlier pick.
    check.m_pickedValue = check.m_pickMeasuresValue && m_values.GetSize() != 0 ? m_values[0] : 0.0;
    check.m_facePickPoints.Append(m_pickPoints);
    CDWordArray ids = PickedFaceIds(m_faces);
    // Must precede FormIdentifier and FacesText, so that a face picked twice is neither listed nor
    // counted twice: 7, 7, 9 becomes 7, 9.
    ObArrayHelper::RemoveDuplicates(ids);
    ObArrayHelper::FormIdentifier(ids, check.m_faceIdentifier);
    check.m_facesText = FacesText(ids);
    // The chain stops at the first type that matches the check. For other checks all three calls
    // return false and no zone is touched.
    SetZoneFromFaces<GDTCheckPerpendicularity>(check, ids) || SetZoneFromFaces<GDTCheckParallelism>(check, ids) ||
        SetZoneFromFaces<GDTCheckAngularity>(check, ids);
    return check.m_facesText;
}

void FeatureCheckBase::GDTCheckFeaturePicker::OnApplied()
{
    if (CTDoc* document = OwnerDocument())
        document->m_pGDTEditorMgr->RefreshCheckEditors(&m_owner);
}

void FeatureCheckBase::FeatureCheckBlobPicker::OnCustomPrompt(CExtGridCellStringCustomPrompt& cell)
{
    CTDoc* document = m_owner.GetDocument() ? m_owner.GetDocument() : GetCurrentDoc();
    CTView* view = GetCurrentView();
    if (!document || !view)
        return;
    m_waiting = true;
    m_pendingRow = cell.GetOwningValueRef();
    Register(*document);
    view->BeginSelection(SelectionMode::SelectDesiredObjects, nullptr, FALSE);
}

void FeatureCheckBase::FeatureCheckBlobPicker::OnObjectsPicked()
{
    Forget();
    // Without a prompt of its own the picker leaves the owner's objects alone.
    if (!m_waiting)
        return;
    m_waiting = false;
    CTDoc* document = m_owner.GetDocument() ? m_owner.GetDocument() : GetCurrentDoc();
    if (!document)
        return;
    const SelectionWrapper& selection = *document->m_pSelection;
    BKWObArray<BlobRef>& objects = m_owner.m_objects;
    objects.DeleteAll();
    // Selected items that are not BlobRefs are skipped, so the text counts the stored objects:
    // five selected items with three BlobRefs give a count of 3.
    for (int i = 0; i < selection.GetSelectedCount(); ++i)
        if (const auto* object = dynamic_cast<const BlobRef*>(selection.GetSelectedRef(i)))
            objects.Add(*object);
    m_owner.m_objectsText = CountText(int(objects.GetSize()), "Object Selected", "Objects Selected");
    // The grid may have been rebuilt during the selection. The lock then yields null, and the
    // result stays in m_objectsText without touching a dead row.
    const std::shared_ptr<CBKWPropertyValueStringCustomPrompt> row = m_pendingRow.lock();
    m_pendingRow.reset();
    if (row)
        if (auto* cell = dynamic_cast<CExtGridCellStringCustomPrompt*>(row->ValueActiveGet()))
            cell->SetPromptResult(&m_owner.m_objectsText);
}
