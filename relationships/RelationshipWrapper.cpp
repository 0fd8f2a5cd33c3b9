#include "relationships/RelationshipWrapper.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "fitting/DRelationshipFitting.h"
#include "instruments/InstrumentRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "platform/ui/CWinApp.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"
#include "relationships/PointToPointRel.h"
#include "relationships/PointsToObjectsRel.h"
#include "reports/DRelReport.h"
#include "view/CTView.h"

#include <algorithm>

IMPLEMENT_SERIAL(RelationshipWrapper, CObject, 0)

void RelationshipWrapper::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    m_relationships.SerializeObArray(ar);
    if (ar.IsLoading())
        RelinkAfterLoad();
}

Relationship* RelationshipWrapper::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        throw CInvalidArgException("relationship index out of range");
    return m_relationships.GetAt(static_cast<unsigned long>(index));
}

int RelationshipWrapper::AddRelationship(Relationship* relationship)
{
    relationship->SetWrapper(this);
    MarkJobChanged();
    return int(m_relationships.Add(relationship));
}

void RelationshipWrapper::MarkJobChanged() const
{
    if (m_collection)
        m_collection->MarkJobChanged();
}

bool RelationshipWrapper::FindByName(const CString& name, int& found) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (StringHelper::NameCompare(GetAt(i)->GetName(), name)) {
            found = i;
            return true;
        }
    }
    return false;
}

bool RelationshipWrapper::Find(const Relationship* relationship, int& found) const
{
    const int index = IndexOf(relationship);
    if (index < 0)
        return false;
    found = index;
    return true;
}

int RelationshipWrapper::IndexOf(const Relationship* relationship) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (GetAt(i) == relationship)
            return i;
    }
    return -1;
}

void RelationshipWrapper::RemoveRelationship(Relationship* relationship)
{
    const int index = IndexOf(relationship);
    if (index < 0)
        return;
    m_relationships.DeleteAt(static_cast<unsigned long>(index));
    MarkJobChanged();
    RefreshReportWindows();
}

bool RelationshipWrapper::TakeOut(Relationship* relationship)
{
    const int index = IndexOf(relationship);
    if (index < 0)
        return false;
    m_relationships.RemoveAt(static_cast<unsigned long>(index));
    MarkJobChanged();
    RefreshReportWindows();
    return true;
}

void RelationshipWrapper::TransferAllTo(RelationshipWrapper& target)
{
    for (int i = 0; i < GetCount(); ++i)
        target.AddRelationship(GetAt(i));
    m_relationships.RemoveAll();
    Clear();
}

void RelationshipWrapper::Clear()
{
    DestroyReportWindows();
    m_relationships.DeleteAll();
}

bool RelationshipWrapper::HasShownPointToPoint() const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (GetAt(i)->IsKindOf(RUNTIME_CLASS(PointToPointRel)) && GetAt(i)->IsShown())
            return true;
    }
    return false;
}

CString RelationshipWrapper::MakeUniqueName(const CString& base, bool increment) const
{
    CString name = base;
    int found;
    while (FindByName(name, found)) {
        if (increment)
            StringHelper::IncrementName(name, 1);
        else
            name += "*";
    }
    return name;
}

void RelationshipWrapper::RelinkAfterLoad()
{
    ForEach([this](Relationship& r) { r.SetWrapper(this); });
}

void RelationshipWrapper::SetAllShown(bool shown)
{
    ForEach([shown](Relationship& r) { r.SetShown(shown); });
}

void RelationshipWrapper::ScaleAll(double factor)
{
    ForEach([factor](Relationship& r) { r.ScaleLengths(factor); });
}

void RelationshipWrapper::SetAllIncludedInFit(bool included)
{
    ForEach([included](Relationship& r) { r.SetIncludedInFit(included); });
}

void RelationshipWrapper::EvaluatePrepared()
{
    ForEach([](Relationship& r) {
        if (r.IsMemoryPrepared())
            r.Evaluate();
    });
}

void RelationshipWrapper::NormalizeFitWeights(bool byTolerance)
{
    int included = 0, equations = 0, withRange = 0;
    double rangeSum = 0.0;
    ForEach([&](Relationship& r) {
        if (!r.IsIncludedInFit())
            return;
        r.EvaluateIfNeeded();
        ++included;
        equations += r.GetValueCount();
        double range;
        if (r.GetToleranceRange(range)) {
            rangeSum += range;
            ++withRange;
        }
    });
    const double meanEquations = included > 1 ? double(equations) / included : double(equations);
    const double meanRange = withRange > 1 ? rangeSum / withRange : rangeSum;
    ForEach([&](Relationship& r) {
        if (!r.IsIncludedInFit())
            return;
        double weight = r.GetValueCount() > 0 ? meanEquations / r.GetValueCount() : 1.0;
        double range;
        if (byTolerance && r.GetToleranceRange(range) && range != 0.0)
            weight *= meanRange / range;
        r.SetFitWeight(weight);
    });
}

void RelationshipWrapper::OnCollectionDeleted(const CollectionRef& removed)
{
    ForEach([&](Relationship& r) { r.OnCollectionDeleted(removed); });
    CloseReportWindowsWhere([&](DRelReport& window) { return window.DependsOnCollection(removed); });
}

void RelationshipWrapper::OnObjectDeleted(const BlobRef& removed)
{
    ForEach([&](Relationship& r) { r.OnObjectDeleted(removed); });
    CloseReportWindowsWhere([&](DRelReport& window) { return window.DependsOnObject(removed); });
}

void RelationshipWrapper::OnTargetDeleted(const TargetRemoval& removed)
{
    ForEach([&](Relationship& r) { r.OnTargetDeleted(removed); });
}

void RelationshipWrapper::OnTargetRenumbered(const TargetRef& group, const TargetIndex& index)
{
    ForEach([&](Relationship& r) { r.OnTargetRenumbered(group, index); });
}

void RelationshipWrapper::OnObjectMoved(const BlobRef& from, const BlobRef& to)
{
    ForEach([&](Relationship& r) { r.OnObjectMoved(from, to); });
    const std::vector<DRelReport*> windows = m_reportWindows;
    for (DRelReport* window : windows)
        window->OnReferenceChanged(from, to);
}

void RelationshipWrapper::CloseReportWindowsWhere(const std::function<bool(DRelReport&)>& closes)
{
    // Closing a window takes it off the list: walk a copy.
    const std::vector<DRelReport*> windows = m_reportWindows;
    for (DRelReport* window : windows)
        if (closes(*window))
            window->DestroyWindow();
}

void RelationshipWrapper::RemapReferences(MergeHelper& tables)
{
    ForEach([&](Relationship& r) { r.RemapReferences(tables); });
}

void RelationshipWrapper::OnObjectChanged(const BlobRef& changed)
{
    ForEach([&](Relationship& r) { r.OnObjectChanged(changed); });
}

void RelationshipWrapper::OnTargetChanged(const TargetRef& changed)
{
    ForEach([&](Relationship& r) { r.OnTargetChanged(changed); });
}

void RelationshipWrapper::DrawAll(CTView* view)
{
    ForEach([view](Relationship& r) { r.DrawInView(view); });
}

void RelationshipWrapper::CopySettingsToAll(Relationship* source)
{
    ForEach([source](Relationship& r) { r.CopySettingsFrom(source); });
}

void RelationshipWrapper::OpenReportWindow()
{
    if (!GetCurrentView())
        return;
    auto* window = new DRelReport(*this);
    if (!DlgFontCode::PreModelessWithFont(window, DRelReport::IDD)) {
        delete window;
        return;
    }
    m_reportWindows.push_back(window);
    window->ShowWindow(SW_SHOW);
}

void RelationshipWrapper::CloseReportWindows()
{
    if (GetCurrentView())
        DestroyReportWindows();
}

void RelationshipWrapper::DestroyReportWindows()
{
    while (!m_reportWindows.empty()) {
        DRelReport* window = m_reportWindows.front();
        m_reportWindows.erase(m_reportWindows.begin());
        window->DestroyWindow();
    }
}

void RelationshipWrapper::RefreshReportWindows()
{
    // A refresh may evaluate, and an evaluation may refresh the windows again: walk a copy.
    const std::vector<DRelReport*> windows = m_reportWindows;
    for (DRelReport* window : windows)
        window->Refresh();
}

void RelationshipWrapper::ForgetReportWindow(CWnd* window)
{
    auto found = std::find(m_reportWindows.begin(), m_reportWindows.end(), window);
    if (found != m_reportWindows.end())
        m_reportWindows.erase(found);
}

bool RelationshipWrapper::RunFitDialog(const BKWObArray<BlobRef>& objects,
                                                const BKWObArray<InstrumentRef>& instruments,
                                                const FitDOFOpts* options, Transform* result)
{
    if (objects.GetSize() == 0 && instruments.GetSize() == 0) {
        AfxMessageBox(BKWLang.Get("Selection list empty!  Nothing to move."));
        return false;
    }
    CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return false;
    DRelationshipFitting dialog(*doc, *this, objects, instruments, options);
    DlgFontCode::PreModalWithFont(&dialog, DRelationshipFitting::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    if (result)
        *result = dialog.GetResultMotion();
    return true;
}
