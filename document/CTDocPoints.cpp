// CTDoc: deleting points, with the references to them repaired everywhere.
#include "document/CTDoc.h"

#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "platform/ui/CWinApp.h"

#include <vector>

// Deletes points from the job and keeps the remaining references usable while point indices shift.
// A single point goes through the same path as a list: an optional question, removal one by one
// through the collection array, a log entry, then a refresh of groups, caption, tree and view.
// After each removal the rest of the list is adjusted, so the order of the steps inside the loop
// matters.
void CTDoc::DeleteTarget(const TargetRef& point, bool confirm)
{
    DeleteTargets({point}, confirm);
}

// The list is taken by value because the loop rewrites it: entries are renumbered and duplicates
// erased without touching the caller's list.
void CTDoc::DeleteTargets(std::vector<TargetRef> points, bool confirm)
{
    if (points.empty())
        return;
    // The name is fetched now because the reference no longer leads to this point once it is
    // deleted, and both the question and the log entry use it.
    const CString single = points.size() == 1 ? GetTargetName(points.front()) : CString();
    if (confirm) {
        CString question;
        if (points.size() == 1)
            question.Format("%s %s \n%s", BKWLang.Get("Delete point:"), single, BKWLang.Get("Are you sure?"));
        else
            question.Format("%s %d %s", BKWLang.Get("Delete"), int(points.size()),
                            BKWLang.Get("targets!\nAre you sure?"));
        // Any answer other than Yes, closing the box included, leaves the job unchanged.
        if (AfxMessageBox(question, MB_ICONERROR | MB_YESNO) != IDYES)
            return;
    }
    CStringArray lines;
    BKWProgress progress(BKWLang.Get("Deleting targets and reindexing...."));
    std::size_t deleted = 0;
    // The size is read again on each pass since duplicates are erased on the way. For the list A,
    // B, A the loop runs twice and deleted ends at 2.
    for (std::size_t i = 0; i < points.size(); ++i, ++deleted) {
        const TargetRef removed = points[i];
        // The name must be read before RemoveTarget. Only the first 100 names are kept, so that a
        // large deletion does not flood the log.
        if (i < 100)
            lines.Add(GetTargetName(removed));
        m_pCollections->RemoveTarget(removed);
        // Later entries follow the renumbering; one that named the same point goes.
        for (std::size_t j = points.size(); j-- > i + 1;)
            if (points[j].AdjustForRemovedTarget(removed))
                points.erase(points.begin() + std::ptrdiff_t(j));
        progress.Update(long(i), long(points.size()));
    }
    // With exactly 100 deletions every name is listed and no marker is needed; from 101 on the
    // list is marked as cut.
    if (deleted > 100)
        lines.Add(" ... truncated ...");
    if (deleted == 1) {
        CString entry;
        entry.Format("%s %s", BKWLang.Get("Deleted point:"), single);
        AddLogEntry(entry, LogEntry::eReferenceChange);
    } else {
        CString title;
        title.Format("Deleted %d Points:", int(deleted));
        AddLogEntry(title, lines, LogEntry::eOperation);
    }
    // Every group in every collection is refreshed, not just those that lost points.
    for (unsigned long c = 0; c < m_pCollections->GetSize(); ++c) {
        CollectionBlobs& objects = m_pCollections->GetAt(c)->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i)
            if (auto* group = DYNAMIC_DOWNCAST(Container, objects.GetAt(BlobIndex(int(i)))))
                group->RefreshTargetDisplay(nullptr);
    }
    RefreshMainFrameCaption(true);
    UpdateTreeAndView();
}
