// CTDoc: deleting objects and points with the operator's confirmation and a job-log record.
#include "document/CTDoc.h"

#include "document/ProgramRights.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Blob.h"
#include "objects/Container.h"
#include "objects/TargetRemoval.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "platform/ui/CWinApp.h"

#include <algorithm>
#include <vector>

namespace
{
// Ties the two Edit menu commands to their methods at static initialisation; the lambdas pass on
// nothing but the document.
const bool g_deleteBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnEditDeleteObjects",
                              [](SelectionBodyCall& call) { call.doc.DeleteObjectsCommand(); });
    SelectionBodies::Register("CTDoc::OnEditDeletePoints",
                              [](SelectionBodyCall& call) { call.doc.DeletePointsCommand(); });
    return true;
}();

// Names at most this many points in the log of one deletion.
constexpr unsigned long kLoggedPointNames = 100;
} // namespace

// The picks are copied into a list of their own before anything is removed, and the selection is
// cleared afterwards because its references would name objects that are gone. Answering anything
// but Yes leaves both the job and the selection alone.
void CTDoc::DeleteObjectsCommand()
{
    SelectionWrapper& selection = *m_pSelection;
    CString question;
    question.Format("%s %d %s", BKWLang.Get("Are you sure you want to DELETE\n"), selection.GetSelectedCount(),
                    BKWLang.Get("objects?"));
    if (AfxMessageBox(question, MB_YESNO | MB_ICONERROR) != IDYES)
        return;
    BKWObArray<BlobRef> objects;
    for (int i = 0; i < selection.GetSelectedCount(); ++i)
        if (const BlobRef* object = selection.GetSelectedBlobRef(i))
            objects.Add(*object);
    DeleteObjects(objects);
    selection.Clear();
    UpdateTreeAndView();
}

// Deletes without asking, so confirmation is the caller's task; the right to delete is checked
// here. The work is done on a private copy of the list, since the references still waiting have to
// be corrected after each removal.
void CTDoc::DeleteObjects(const BKWObArray<BlobRef>& objects)
{
    if (!CheckRight(SecurityRight::DeleteObjects))
        return;
    AutoSaveBeforeAction();
    BKWObArray<BlobRef> list;
    list.Append(objects);
    CStringArray lines;
    CString line;
    line.Format("Deleted %d objects:", int(list.GetSize()));
    lines.Add(line);
    for (unsigned long i = 0; i < list.GetSize(); ++i) {
        const BlobRef removed(list[i]);
        // A reference that names no object (a stale one from a plan or a list) removes nothing.
        Blob* object = m_pCollections->IsValidBlobRef(removed) ? m_pCollections->GetBlob(removed) : nullptr;
        if (!object)
            continue;
        // The type and name are read while the object is still in the job; after RemoveBlob the
        // pointer must not be used.
        line.Format("%s: %s", object->GetTypeNameTranslated(), object->GetName());
        lines.Add(line);
        m_pCollections->RemoveBlob(removed);
        // References hold positions, so one removal shifts those behind it. With positions 2, 5, 2
        // in one collection, removing 2 turns 5 into 4 and drops the second 2, which named the
        // same object. The index j moves on only when nothing was dropped, as DeleteAt brings the
        // next entry into place j.
        for (unsigned long j = i + 1; j < list.GetSize();)
            list[j].AdjustForRemovedItem(removed) ? list.DeleteAt(j) : void(++j);
    }
    RefreshMainFrameCaption(true);
    AddLogLines(lines, LogEntry::eDataChange);
}

void CTDoc::DeletePointsCommand()
{
    if (m_pSelection->pointPicks.GetSize() != 0)
        DeleteTargets(m_pSelection->pointPicks, true);
}

// Wraps the point in a list of one, so that a single deletion passes through the same rights
// check, question and log as many.
void CTDoc::DeleteTarget(const TargetRef& target, bool confirm)
{
    BKWObArray<TargetRef> one;
    one.Add(target);
    DeleteTargets(one, confirm);
}

// An empty list or a refused right ends the call before any question is shown. Names are gathered
// first, then the points are removed, then the log is written and the groups and views are
// refreshed.
void CTDoc::DeleteTargets(const BKWObArray<TargetRef>& targets, bool confirm)
{
    const unsigned long count = targets.GetSize();
    if (count == 0 || !CheckRight(SecurityRight::DeletePoints))
        return;
    // The name is fetched now because the reference no longer leads to the point once it is
    // removed, yet the log entry at the end needs it.
    const CString single = count == 1 ? GetTargetName(targets[0]) : CString();
    if (confirm) {
        CString question;
        if (count == 1)
            question.Format("%s %s \n%s", BKWLang.Get("Delete point:"), single, BKWLang.Get("Are you sure?"));
        else
            question.Format("%s %d %s", BKWLang.Get("Delete"), int(count), BKWLang.Get("targets!\nAre you sure?"));
        if (AfxMessageBox(question, MB_YESNO | MB_ICONERROR) != IDYES)
            return;
    }

    // The names of the first points in list order, each once.
    CStringArray lines;
    CString line;
    line.Format("Deleted %d Points:", int(count));
    lines.Add(line);
    std::vector<TargetRef> named;
    // The limit counts distinct names, so the linear search never looks through more than 100
    // entries: picks A, B, A log A and B.
    for (unsigned long i = 0; i < count && named.size() < kLoggedPointNames; ++i) {
        if (std::find(named.begin(), named.end(), targets[i]) == named.end()) {
            named.push_back(targets[i]);
            lines.Add(GetTargetName(targets[i]));
        }
    }

    // All the points as one removal: a single pass of reference upkeep however many they are.
    BKWProgress progress("Deleting targets and reindexing....");
    progress.Update(0, 1);
    m_pCollections->RemoveTargets(targets);
    progress.Update(1, 1);
    // Exactly 100 points get no truncation line; 101 do.
    if (TargetRemoval(targets).GetCount() > kLoggedPointNames)
        lines.Add(" ... truncated ...");

    // One point is logged as a single reference change with its name, several as an operation with
    // the list of names.
    if (count == 1) {
        line.Format("%s %s", BKWLang.Get("Deleted point:"), single);
        AddLogEntry(line, LogEntry::eReferenceChange);
    } else {
        AddLogLines(lines, LogEntry::eOperation);
    }
    Container::RefreshAllGroups();
    RefreshMainFrameCaption(true);
    UpdateTreeAndView();
}

// Counts the matching objects first so that the question can give their number, then removes them
// in a second pass. IsKindOf also accepts derived classes, so a base class takes in everything
// derived from it. The working frame is passed over, and the user is told so at the end.
void CTDoc::DeleteObjectsByType(const CollectionRef& collectionRef, const CRuntimeClass* objectClass)
{
    if (!CheckRight(SecurityRight::DeleteObjects))
        return;
    Collection* collection = m_pCollections->GetCollection(collectionRef);
    if (!collection || !objectClass)
        return;
    CollectionBlobs& objects = collection->GetBlobs();
    int count = 0;
    for (unsigned long i = 0; i < objects.GetSize(); ++i)
        if (objects.BKWObArray<Blob>::GetAt(i)->IsKindOf(objectClass))
            ++count;
    if (count == 0) {
        AfxMessageBox(BKWLang.Get("No Objects to Delete!"), MB_OK);
        return;
    }
    CString question;
    question.Format("%s %d %s", BKWLang.Get("Are you sure you want to DELETE"), count,
                    BKWLang.Get("objects\nof this type?"));
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    AutoSaveBeforeAction();

    CStringArray lines;
    bool keptWorkingFrame = false;
    for (unsigned long i = 0; i < objects.GetSize(); ++i) {
        Blob* object = objects.BKWObArray<Blob>::GetAt(i);
        if (!object->IsKindOf(objectClass))
            continue;
        const BlobRef reference(collectionRef, BlobIndex(int(i)));
        // Skipping leaves the object in place, so here the index must advance normally, unlike
        // after a removal.
        if (reference == *m_pWorkingFrameRef) {
            keptWorkingFrame = true;
            continue;
        }
        CString line;
        line.Format("%s: %s::%s", object->GetTypeNameTranslated().GetString(), collection->GetName().GetString(),
                    object->GetName().GetString());
        lines.Add(line);
        m_pCollections->RemoveBlob(reference);
        // At i = 0 the unsigned index wraps round, and the loop's ++i brings it back to 0.
        --i; // the next object has moved into this place
    }
    AddLogEntryWithLines(BKWLang.Get("Deleted multiple objects by type."), lines, LogEntry::eDataChange);
    if (keptWorkingFrame)
        AfxMessageBox(BKWLang.Get("Working frame not deleted."), MB_OK);
    // Only the group class itself triggers this, not a class derived from it: deleting groups
    // takes points away, which the measurements have to follow.
    if (objectClass == RUNTIME_CLASS(Container))
        SyncTargetsAndMeasurements();
    RefreshMainFrameCaption(true);
}
