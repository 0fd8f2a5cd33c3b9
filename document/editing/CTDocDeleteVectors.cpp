// CTDoc: Edit > Delete Vectors, the picked vectors removed from their groups.
#include "document/CTDoc.h"

#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/VectorContainer.h"
#include "objects/VectorRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "platform/ui/CWinApp.h"

namespace
{
// The first call value decides whether to ask: no values or a non-zero one asks, a zero deletes at
// once. The picks are cleared before the question, so they are gone even when the user answers No.
const bool g_deleteVectorsBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnEditDeleteVectors", [](SelectionBodyCall& call) {
        // The picks are taken out of the selection: they name vectors that are about to go.
        const BKWObArray<VectorRef> vectors(call.doc.m_pSelection->vectorPicks);
        call.doc.m_pSelection->vectorPicks.DeleteAll();
        call.doc.DeleteVectors(vectors, call.values.empty() || call.values[0] != 0);
    });
    return true;
}();

// Checks in the order that makes each step possible: the object must exist before its class is
// tested, and be a vector group before the index is compared with its count. For a group of 5
// vectors, indices 0 to 4 pass.
bool DesignatesAVector(const CollectionArray& job, const VectorRef& vector)
{
    if (!job.IsValidBlobRef(vector))
        return false;
    const auto* group = DYNAMIC_DOWNCAST(VectorContainer, job.GetBlob(vector));
    const int index = vector.GetVectorIndex().GetIndex();
    return group && index >= 0 && index < group->GetVectors().GetCount();
}
} // namespace

void CTDoc::DeleteVectors(const BKWObArray<VectorRef>& vectors, bool confirm)
{
    if (vectors.GetSize() == 0)
        return;
    // The copy is needed because entries are corrected and dropped as the loop goes on.
    BKWObArray<VectorRef> list(vectors);
    if (confirm) {
        CString question;
        question.Format("%s %d %s", BKWLang.Get("Delete").GetString(), int(list.GetSize()),
                        BKWLang.Get("vectors!\nAre you sure?").GetString());
        if (AfxMessageBox(question, MB_YESNO | MB_ICONERROR) != IDYES)
            return;
    }
    BKWProgress progress(BKWLang.Get("Deleting vectors and reindexing...."));
    for (unsigned long i = 0; i < list.GetSize(); ++i) {
        const VectorRef removed(list[i]);
        if (DesignatesAVector(*m_pCollections, removed))
            m_pCollections->RemoveVector(removed);
        // Later references follow each removal. For vectors 3, 7, 3 of one group, removing 3 makes
        // 7 into 6 and drops the repeated 3, so the loop runs twice.
        for (unsigned long j = i + 1; j < list.GetSize();) {
            if (list[j].AdjustForRemovedVector(removed))
                list.DeleteAt(j);
            else
                ++j;
        }
        progress.Update(long(i), long(list.GetSize()));
    }
    // The list has shrunk by its repeats by now, so 3, 7, 3 is logged as 2 vectors.
    CString entry;
    entry.Format(BKWLang.Get("Deleted %d vectors:"), int(list.GetSize()));
    AddLogEntry(entry, LogEntry::eOperation);
    UpdateTreeAndView();
}
