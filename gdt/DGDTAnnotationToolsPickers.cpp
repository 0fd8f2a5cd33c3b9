// The GD&T annotation tool bar's pickers: picked annotations edited or deleted, picked faces made
// into a datum annotation or into the pending check's annotation. The annotations are made by
// the GD&T editors, driven without being shown.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/display/PresetView.h"
#include "document/display/PresetViewArray.h"
#include "document/selection/SelectionWrapper.h"
#include "gdt/Annotation.h"
#include "gdt/AnnotationRef.h"
#include "gdt/DGDTAnnotationTools.h"
#include "gdt/DatumBase.h"
#include "gdt/GDTBetweenChecks.h"
#include "gdt/GDTCheckBase.h"
#include "gdt/GDTDimension.h"
#include "gdt/GDTFeatureCylinder.h"
#include "gdt/GDTFeaturePlane.h"
#include "gdt/GDTSizeChecks.h"
#include "gdt/annotations/AnnotateDatum.h"
#include "gdt/editors/DEditGDTCheck.h"
#include "gdt/editors/DEditGDTDatum.h"
#include "gdt/editors/EditorLists.h"
#include "gdt/editors/GDTEditorMgr.h"
#include "kernel/IwBrep.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ObArrayHelper.h"
#include "platform/ui/CWinApp.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace
{
// Every annotation of the job, collection by collection.
void ForEachAnnotation(const CTDoc& document, const std::function<void(const Annotation&)>& visit)
{
    const CollectionArray& database = document.GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        const CollectionAnnotations& annotations = database.GetAt(c)->GetAnnotations();
        for (unsigned long i = 0; i < annotations.GetSize(); ++i)
            visit(*annotations.GetAt(AnnotationIndex(int(i))));
    }
}

// The first of "A" to "Z" that no datum annotation of the job carries, in any case; empty when
// all are taken.
CString FreeDatumLetter(const CTDoc& document)
{
    std::vector<CString> taken;
    ForEachAnnotation(document, [&](const Annotation& annotation) {
        if (const auto* datum = dynamic_cast<const AnnotateDatum*>(&annotation))
            taken.push_back(datum->GetDatumLetter());
    });
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const CString candidate(letter);
        bool used = false;
        for (const CString& name : taken)
            used = used || name.CompareNoCase(candidate) == 0;
        if (!used)
            return candidate;
    }
    return CString();
}

// "<type> n" with the first n from 1 that names no annotation of the job, in any case.
CString FreeCheckName(const CTDoc& document, const CString& typeName)
{
    std::vector<CString> names;
    ForEachAnnotation(document, [&](const Annotation& annotation) { names.push_back(annotation.GetAnnotationName()); });
    for (int n = 1;; ++n) {
        CString candidate;
        candidate.Format("%s %d", typeName.GetString(), n);
        bool used = false;
        for (const CString& name : names)
            used = used || name.CompareNoCase(candidate) == 0;
        if (!used)
            return candidate;
    }
}

// The view names an annotation may face ("<current view>" and the job's preset views) and the
// index of the chosen one: 0, or k + 1 for the last preset view k of the chosen name.
void ChosenView(const CTDoc& document, const CString& chosen, CStringArray& names, int& index)
{
    names.RemoveAll();
    CString current;
    current.Format("<%s>", BKWLang.Get("current view").GetString());
    names.Add(current);
    index = 0;
    const PresetViewArray& views = document.m_presetViews;
    for (INT_PTR k = 0; k < views.GetSize(); ++k) {
        names.Add(views.GetAt(k)->m_strName);
        if (views.GetAt(k)->m_strName == chosen)
            index = int(k) + 1;
    }
}

// Runs a hidden editor's preview, leader and create steps; the annotation it created, or null.
template <class Editor> Annotation* CreateWithEditor(Editor& editor)
{
    editor.UpdatePreview();
    editor.OnStraightenLeader();
    editor.OnCreateAnnotation();
    return editor.GetCreatedAnnotation();
}

// The nominal of a size or between check taken from the features of its faces; false when the
// features give none for the check's class.
bool NominalFromFeatures(const GDTCheckBase& check, const BKWObArray<GDTFeatureBase>& features, double& nominal)
{
    const unsigned long count = features.GetSize();
    const auto* cylinder = count ? dynamic_cast<const GDTFeatureCylinder*>(features.GetAt(0)) : nullptr;
    if (dynamic_cast<const GDTCheckDiameter*>(&check) || dynamic_cast<const GDTCheckRadius*>(&check)) {
        if (!cylinder)
            return false;
        nominal = cylinder->GetRadius() * (dynamic_cast<const GDTCheckDiameter*>(&check) ? 2.0 : 1.0);
        return true;
    }
    if (count != 2)
        return false;
    if (dynamic_cast<const GDTCheckDistanceBetween*>(&check)) {
        nominal = features.GetAt(0)->GetLocation().Distance(features.GetAt(1)->GetLocation());
        return true;
    }
    if (dynamic_cast<const GDTCheckAngleBetween*>(&check)) {
        // Planes and cylinders give their normal or axis; a free-form surface gives no direction.
        auto direction = [](const GDTFeatureBase* feature) {
            Vector d;
            if (dynamic_cast<const GDTFeatureCylinder*>(feature) || dynamic_cast<const GDTFeaturePlane*>(feature)) {
                d = feature->GetDirection();
                d.Normalize();
            }
            return d;
        };
        nominal = direction(features.GetAt(0)).AngleBetweenIgnoreSign(direction(features.GetAt(1)));
        return true;
    }
    return false;
}

// The +/- dimension of a size or between check; null for another check or dimension kind.
GDTDimensionPlusMinus* PlusMinusOf(GDTCheckBase& check)
{
    GDTDimension* dimension = nullptr;
    if (auto* diameter = dynamic_cast<GDTCheckDiameter*>(&check))
        dimension = &diameter->GetDimension();
    else if (auto* radius = dynamic_cast<GDTCheckRadius*>(&check))
        dimension = &radius->GetDimension();
    else if (auto* distance = dynamic_cast<GDTCheckDistanceBetween*>(&check))
        dimension = &distance->GetDimension();
    else if (auto* angle = dynamic_cast<GDTCheckAngleBetween*>(&check))
        dimension = &angle->GetDimension();
    return dynamic_cast<GDTDimensionPlusMinus*>(dimension);
}
} // namespace

void DGDTAnnotationTools::GDTAnnotationPicker::OnAnnotationsPicked()
{
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return;
    CollectionArray& database = document->GetDatabase();
    const SelectionWrapper& selection = *document->m_pSelection;
    std::vector<Annotation*> listed;
    for (int i = 0; i < selection.GetSelectedCount(); ++i) {
        const auto* reference = dynamic_cast<const AnnotationRef*>(selection.GetSelectedRef(i));
        Annotation* annotation = reference && database.IsValidAnnotationRef(*reference)
                                     ? database.GetAnnotation(*reference)
                                     : nullptr;
        if (!annotation)
            continue;
        if (m_mode == 1)
            annotation->ShowProperties();
        else if (std::find(listed.begin(), listed.end(), annotation) == listed.end())
            listed.push_back(annotation); // once, however often it was picked
    }
    if (listed.empty())
        return;
    CString question;
    if (listed.size() == 1)
        question.Format("%s\n\n\t%s", BKWLang.Get("Are you sure you want to delete this annotation?").GetString(),
                        listed.front()->GetAnnotationName().GetString());
    else
        question.Format("%s %d %s?", BKWLang.Get("Are you sure you want to delete").GetString(), int(listed.size()),
                        BKWLang.Get("annotations").GetString());
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    for (Annotation* annotation : listed)
        database.RemoveAnnotation(annotation->GetAnnotationRef());
    document->UpdateTreeAndView();
}

Annotation* DGDTAnnotationTools::GetLastCreatedAnnotation() const
{
    CTDoc* document = GetCurrentDoc();
    bool inJob = false;
    if (document && m_lastCreated)
        ForEachAnnotation(*document, [&](const Annotation& annotation) { inJob = inJob || &annotation == m_lastCreated; });
    return inJob ? m_lastCreated : nullptr;
}

void DGDTAnnotationTools::GDTDatumFeaturePicker::OnSelectionDone()
{
    if (CTDoc* document = GetCurrentDoc()) {
        document->m_pFacePickHandler = nullptr;
        CreateDatum();
    }
}

void DGDTAnnotationTools::GDTDatumFeaturePicker::CreateDatum()
{
    m_owner.m_lastCreated = nullptr;
    CTDoc* document = GetCurrentDoc();
    if (!document || m_pickPoints.GetSize() == 0)
        return;
    auto datum = std::make_unique<DatumBase>();
    datum->m_cadPickPoints.Append(m_pickPoints);
    const CDWordArray ids = PickedFaceIds(m_faces);
    ObArrayHelper::FormIdentifier(ids, datum->m_cadFaceIdentifier);
    datum->m_cadFeatureText = FacesText(ids);
    datum->SetName(FreeDatumLetter(*document));
    const CString chosen = m_owner.GetChosenViewName();
    if (!chosen.IsEmpty())
        ChosenView(*document, chosen, datum->m_viewNames, datum->m_viewChoice);
    datum->AdoptCommonTextHeight();

    // The editor takes the datum, a temporary of this pick, and deletes it with itself.
    auto tracker = std::make_unique<GDTEditorMgr::Tracker>(document->m_pGDTEditorMgr.get());
    auto editor = std::make_unique<DEditGDTDatum>(tracker.get(), nullptr);
    editor->SetDatum(std::move(datum), 0);
    Annotation* created = CreateWithEditor(*editor);
    editor.reset();
    tracker.reset();
    m_owner.m_lastCreated = created;
    if (created && m_owner.ShowsPropertyEditor())
        created->ShowProperties();
}

bool DGDTAnnotationTools::GDTCheckFeaturePicker::PicksAreValid() const
{
    return m_pickPoints.GetSize() != 0 && !m_faces.faces.empty() && size_t(m_pickPoints.GetSize()) == m_faces.faces.size();
}

Annotation* DGDTAnnotationTools::GDTCheckFeaturePicker::AnnotateCheck(CTDoc& document,
                                                                      std::unique_ptr<FeatureCheckBase>& check)
{
    auto* gdtCheck = dynamic_cast<GDTCheckBase*>(check.get());
    CDWordArray ids = PickedFaceIds(m_faces);
    ObArrayHelper::RemoveDuplicates(ids);
    CString identifier;
    ObArrayHelper::FormIdentifier(ids, identifier);
    check->SetPickedFaces(m_pickPoints, identifier, FacesText(ids));

    if (m_owner.TakesNominalFromCad() && gdtCheck)
        if (GDTDimensionPlusMinus* dimension = PlusMinusOf(*gdtCheck)) {
            Annotation faces;
            faces.m_faceIds.Copy(ids);
            BKWObArray<GDTFeatureBase> features;
            faces.CreateFeaturesFromFaces(features);
            double nominal = 0.0;
            if (features.GetSize() != 0 && NominalFromFeatures(*gdtCheck, features, nominal))
                dimension->m_nominalValue = nominal;
        }

    CString typeName;
    check->GetTypeName(typeName);
    check->SetName(FreeCheckName(document, typeName));
    const CString chosen = m_owner.GetChosenViewName();
    if (!chosen.IsEmpty()) {
        CStringArray names;
        int index = 0;
        ChosenView(document, chosen, names, index);
        check->SetAnnotationView(names, index);
    }
    check->AdoptPrevailingAnnotationSize();

    // The editor works on the check and hands it back. The program's own checks are the editor's
    // second kind.
    auto tracker = std::make_unique<GDTEditorMgr::Tracker>(document.m_pGDTEditorMgr.get());
    auto editor = std::make_unique<DEditGDTCheck>(tracker.get(), nullptr);
    editor->SetCheck(gdtCheck ? 1 : 2, std::move(check), 0);
    Annotation* created = CreateWithEditor(*editor);
    check = editor->ReleaseCheck();
    editor.reset();
    tracker.reset();
    m_owner.m_lastCreated = created;
    return created;
}

void DGDTAnnotationTools::GDTCheckFeaturePicker::OnCheckFacesPicked()
{
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return;
    document->m_pFacePickHandler = nullptr;
    m_owner.m_lastCreated = nullptr;
    if (!m_owner.m_pendingCheck)
        return;
    if (!PicksAreValid()) {
        m_owner.DeletePendingCheck();
        return;
    }
    // The check stays with the tool bar, completed with the picks.
    Annotation* created = AnnotateCheck(*document, m_owner.m_pendingCheck);
    if (created && m_owner.ShowsPropertyEditor())
        created->ShowProperties();
}

void DGDTAnnotationTools::GDTCheckFeaturePicker::AttachToCheck()
{
    m_owner.m_lastCreated = nullptr;
    std::unique_ptr<FeatureCheckBase> check = std::move(m_owner.m_pendingCheck);
    CTDoc* document = GetCurrentDoc();
    Collection* active = document ? document->GetDatabase().GetActiveCollection() : nullptr;
    if (!check || !active || !PicksAreValid())
        return;
    Annotation* created = AnnotateCheck(*document, check);
    if (!created || !check)
        return;
    check->GetAnnotationReference() = created->GetAnnotationRef();
    active->GetFeatureChecks().Add(check.release());
    if (m_owner.ShowsPropertyEditor())
        created->ShowProperties();
}
