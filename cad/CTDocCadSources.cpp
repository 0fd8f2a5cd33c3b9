// The job's CAD source list: every object read from a CAD file carries its file's number in the list
// (0 for objects not read from a file). "Delete CAD Objects by Source" removes the objects of chosen
// files and the files from the list; "Filter By CAD Source" hides the objects of chosen files from
// the view.
#include "cad/DSourceFilter.h"
#include "document/CTDoc.h"
#include "document/ViewHint.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Blob.h"
#include "olmarek/ui/DlgFontCode.h"

void CTDoc::DeleteCADObjectsBySource()
{
    DSourceFilter dialog(m_objectSourceNames);
    dialog.m_bDeleteMode = true;
    if (!DlgFontCode::PreModalWithFont(&dialog, DSourceFilter::IDD) || dialog.DoModal() != IDOK)
        return;
    CWordArray& sources = dialog.m_numbers;
    for (INT_PTR i = 0; i < sources.GetSize(); ++i) {
        DeleteObjectsOfSource(sources[i]);
        // The sources after a deleted one moved down by one.
        if (sources[i] != 0)
            for (INT_PTR later = i; later < sources.GetSize(); ++later)
                --sources[later];
    }
    UpdateTreeAndView();
}

void CTDoc::FilterByCADSource()
{
    DSourceFilter dialog(m_objectSourceNames);
    dialog.m_numbers.Copy(m_filteredSources);
    if (!DlgFontCode::PreModalWithFont(&dialog, DSourceFilter::IDD) || dialog.DoModal() != IDOK)
        return;
    m_filteredSources.Copy(dialog.m_numbers);
    UpdateAllViews(nullptr, ViewHint::ZoomToFitPending);
    UpdateTreeAndView();
}

void CTDoc::DeleteObjectsOfSource(WORD source)
{
    CollectionArray& database = GetDatabase();
    // From the last object down: a removed working frame is replaced by a new frame at the end,
    // which must not be visited.
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& objects = database.GetAt(c)->GetBlobs();
        for (unsigned long i = objects.GetSize(); i-- > 0;) {
            if (i >= objects.GetSize())
                continue;
            Blob* object = objects.GetAt(i);
            if (object->GetSourceIndex() == source)
                database.RemoveBlob(BlobRef(CollectionIndex(int(c)), BlobIndex(int(i))));
            else if (source != 0 && object->GetSourceIndex() > source)
                object->SetSourceIndex(WORD(object->GetSourceIndex() - 1));
        }
    }
    if (source != 0 && source < m_objectSourceNames.GetSize())
        m_objectSourceNames.RemoveAt(source);
    SyncTargetsAndMeasurements();
    RefreshMainFrameCaption(true);
    UpdateView();
}
