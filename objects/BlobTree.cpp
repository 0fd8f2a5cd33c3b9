// Blob: the object's context menu in the job tree and the tree commands every object inherits.
#include "objects/Blob.h"

#include "document/CTDoc.h"
#include "document/ProgramRights.h"
#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/MoveToCollection.h"
#include "document/selection/SelectionWrapper.h"
#include "document/tree/JobTreePopup.h"
#include "instruments/Instrument.h"
#include "instruments/WatchObjects.h"
#include "objects/LiveInstrument.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/LogEntry.h"
#include "olmarek/ProjectorPoints.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CWinApp.h"
#include "reports/GReportTable.h"
#include "res/resource.h"
#include "surfacing/SurfProjOpts.h"

namespace
{
constexpr int kObjectPopup = 2;
} // namespace

int Blob::ShowContextMenu(POINT* screenPos, CWnd* tree)
{
    JobTreePopup jobTreePopup(kObjectPopup);
    CMenu* popup = jobTreePopup.Get();
    if (!screenPos || !popup)
        return 0;
    jobTreePopup.CheckStates(IsVisible(), m_highlighted != 0, IsInCompositeReport());
    if (!m_association.IsValid())
        popup->DeleteMenu(ID_EDIT_ASSOCIATION, MF_BYCOMMAND);
    if (!CanCreateSurface())
        popup->DeleteMenu(ID_MAKE_SURFACE, MF_BYCOMMAND);
    return jobTreePopup.Track(*screenPos, tree);
}

void Blob::ToggleShow()
{
    SetVisible(!IsVisible(), false);
    if (CTDoc* doc = GetCurrentDoc())
        doc->RepaintTreeAndUpdateView();
}

void Blob::AddWatchWindow()
{
    CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return;
    InstrumentRef instrument;
    if (!FindLiveInstrumentForWatch(*doc, instrument))
        return;
    BKWObArray<BlobRef> objects;
    objects.Add(new BlobRef(GetRef()));
    SurfProjOpts options;
    options.SetDefaultStyle();
    if (WatchObjects::AllLinesOrCurves(doc->GetDatabase(), objects))
        WatchObjects::UseZeroOffset(options);
    doc->AddObjectsWatch(instrument, objects, options, 0.0, -1);
}

void Blob::ToggleHighlight()
{
    SetHighlighted(!IsHighlighted());
    if (CTDoc* doc = GetCurrentDoc())
        doc->RepaintTreeAndUpdateView();
}

void Blob::MakeFeatureCheck()
{
    if (!CreateFeatureCheck()) {
        BKWLang.ShowMessage("Not implemented for this type object");
        return;
    }
    if (CTDoc* doc = GetCurrentDoc())
        doc->UpdateTreeAndView();
}

void Blob::MakeSurface()
{
    CTDoc* doc = GetCurrentDoc();
    if (!doc || !CanCreateSurface())
        return;
    if (!CreateSurface("Surface From: " + m_name, doc->GetDatabase().GetActiveCollection()))
        return;
    SetVisible(false, false);
    doc->UpdateTreeAndView();
}

void Blob::Delete()
{
    CTDoc* doc = GetCurrentDoc();
    CollectionArray* database = GetDatabase();
    if (!doc || !database)
        return;
    CString question;
    question.Format("%s%s'?", BKWLang.Get("Are you sure you want to DELETE\nthe selected object, '"), m_name);
    doc->AddLogEntry(question, LogEntry::eOperation);
    if (AfxMessageBox(question, MB_ICONERROR | MB_YESNO) != IDYES)
        return;
    if (!CheckRight(SecurityRight::DeleteObjects))
        return;
    // Removal deletes this object: nothing of it is used afterwards.
    database->RemoveBlob(GetRef());
    doc->UpdateTreeAndView();
}

namespace
{
// Makes the object the only pick; null without a document or without the right.
CTDoc* PickAloneForTransform(Blob& object, SecurityRight right)
{
    CTDoc* doc = GetCurrentDoc();
    if (!doc || !CheckRight(right))
        return nullptr;
    doc->m_pSelection->Clear();
    doc->m_pSelection->SetSelectedRefAt(0, object.GetRef());
    return doc;
}
} // namespace

void Blob::Move()
{
    if (CTDoc* doc = PickAloneForTransform(*this, SecurityRight::MoveObjects))
        doc->MoveObjects();
}

void Blob::Copy()
{
    if (CTDoc* doc = PickAloneForTransform(*this, SecurityRight::CopyObjects))
        doc->CopyObjects();
}

void Blob::EditAssociation()
{
    CollectionArray* database = GetDatabase();
    Instrument* instrument = database && m_association.IsValid() ? database->GetInstrument(m_association) : nullptr;
    if (!instrument) {
        BKWLang.ShowMessage("Object is not associated with any instrument");
        return;
    }
    CString question;
    question.Format("Associated with: %s\nDo you wish to keep this association?", instrument->GetFullName());
    if (AfxMessageBox(question, MB_YESNO) == IDYES)
        return;
    m_association.Invalidate();
    BKWLang.ShowMessage("Object is no longer associated with an instrument.");
}

void Blob::ShowHideAllOfType(int& ownCollection, int& show)
{
    CTDoc* doc = GetCurrentDoc();
    CollectionArray* database = GetDatabase();
    if (!doc || !database)
        return;
    BKWObArray<BlobRef> found;
    if (!database->FindObjectsOfSameClass(GetRef(), ownCollection, found) || found.GetSize() == 0)
        return;
    for (unsigned long i = 0; i < found.GetSize(); ++i)
        if (Blob* object = database->GetBlob(*found.GetAt(i)))
            object->SetVisible(show != 0, false);
    doc->RepaintTreeAndUpdateView();
}

void Blob::MoveToCollection()
{
    const BlobRef object = GetRef();
    MoveToPickedCollection(
        GetCurrentDoc(), [&](CollectionArray& database, const CollectionRef& to) { return database.MoveBlob(object, to); },
        "Unable to relocate object.", true);
}

void Blob::ShowLayerInfo()
{
    m_layers.ShowLayerList();
    if (CTDoc* doc = GetDoc())
        doc->UpdateView();
}

void Blob::ShowHistory()
{
    CString title;
    title.Format("History for %s: %s", GetTypeNameTranslated().GetString(), m_name.GetString());
    m_history.ViewLog(title, 1);
}

bool Blob::GetReportTable(GReportTable& table)
{
    table.title.Format("%s %s-%s %s", BKWLang.Get("Report Table for").GetString(),
                       GetTypeNameTranslated().GetString(), GetFullName().GetString(),
                       BKWLang.Get("not implemented yet.").GetString());
    return false;
}

int Blob::HasProjectionPoints()
{
    return GetEdgeCount() >= 1 && GetVertexCount() >= 2;
}

void Blob::GetProjectionPoints(BKWObArray<ProjectorPoints>& list)
{
    auto* outline = new ProjectorPoints;
    list.Add(outline);
    for (int v = 0; v < GetVertexCount(); ++v)
        outline->AddPoint(GetVertex(v));
    const int edges = GetEdgeCount();
    if (edges >= 2) {
        const Vector& start = GetVertex(GetEdge(0).first);
        if (start == GetVertex(GetEdge(edges - 1).second))
            outline->AddPoint(start);
    }
}
