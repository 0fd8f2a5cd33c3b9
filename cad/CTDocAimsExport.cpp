// File > Export > "AIMS TDF": the measured points of the picked collections' datums and feature
// checks written into the TDF of a directory the operator chooses.
#include "cad/AimsWrapper.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "gdt/DatumBase.h"
#include "gdt/DatumRef.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/FeatureCheckRef.h"
#include "gdt/PointBucket.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DirectoryChooser.h"
#include "platform/ui/CWinApp.h"

namespace
{
// Writes the measured datums and feature checks of picked collections into an AIMS TDF. A
// selection body, registered during static initialisation, turns the selection into collection
// references and passes them to ExportAIMSTDF, which asks for the directory and reports the
// outcome. ExportTDFToDirectory opens no dialog itself: it takes one AimsWrapper through a fixed
// order, with WriteTDF last, and hands a failure back as text.
const bool g_aimsExportBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::ExportAIMSTDF", [](SelectionBodyCall& call) {
        BKWObArray<CollectionRef> picked;
        const SelectionWrapper& selection = *call.doc.m_pSelection;
        // Selected entries without a reference are skipped, so the list can stay empty; the export
        // then ends with "Nothing to export".
        for (int i = 0; i < selection.GetSelectedCount(); ++i)
            if (const CollectionRef* pick = selection.GetSelectedRef(i))
                picked.Add(new CollectionRef(pick->GetCollectionIndex()));
        call.doc.ExportAIMSTDF(picked);
    });
    return true;
}();
} // namespace

void CTDoc::ExportAIMSTDF(const BKWObArray<CollectionRef>& picked)
{
    CString directory;
    if (!DirectoryChooser(AfxGetMainWnd(), BKWLang.Get("AIMS TDF Directory"), directory))
        return;
    CString error;
    if (ExportTDFToDirectory(picked, &directory, error)) {
        AfxMessageBox(BKWLang.Get("Exported to AIMS TDF Successfully"), MB_OK);
        return;
    }
    CString message;
    message.Format("%s\n\n%s", BKWLang.Get("Unable to export to AIMS TDF").GetString(), error.GetString());
    AfxMessageBox(message, MB_OK);
}

// Returns 1 only after WriteTDF succeeded. Every failure fills error except a null directory,
// which returns 0 and leaves it unchanged.
int CTDoc::ExportTDFToDirectory(const BKWObArray<CollectionRef>& picked, const CString* directory, CString& error)
{
    if (!directory)
        return 0;
    AimsWrapper aims(*this);
    if (!aims.CreateCadModel()) {
        error = BKWLang.Get("Unable to initialize AIMS kernel");
        return 0;
    }
    if (!aims.OpenTDFForExport(directory)) {
        error = BKWLang.Get("Unable to open AIMS TDF for export");
        return 0;
    }
    int exported = 0;
    CollectionArray& job = GetDatabase();
    for (unsigned long i = 0; i < picked.GetSize(); ++i) {
        if (!job.IsValidCollection(*picked.GetAt(i)))
            continue;
        Collection* collection = job.GetCollection(*picked.GetAt(i));
        if (!collection)
            continue;
        BKWObArray<CollectionRef> items;
        CollectionGDTDatums& datums = collection->GetDatums();
        // An item qualifies only with at least one measured point; null entries are passed over.
        for (unsigned long d = 0; d < datums.GetSize(); ++d)
            if (DatumBase* datum = datums.GetAt(d); datum && datum->GetMeasuredPoints().GetPointCount() > 0)
                items.Add(new DatumRef(datum->GetDatumRef()));
        CollectionFeatureChecks& checks = collection->GetFeatureChecks();
        for (unsigned long c = 0; c < checks.GetSize(); ++c)
            if (FeatureCheckBase* check = checks.GetAt(c); check && check->GetMeasuredPoints().GetPointCount() > 0)
                items.Add(new FeatureCheckRef(check->GetFeatureCheckRef()));
        // The count runs over all collections: 2 measured datums and 1 measured check in the first
        // and nothing in the second give 3, and the second is never passed to ExportCollection.
        exported += int(items.GetSize());
        if (items.GetSize() == 0)
            continue;
        const CString name = collection->GetName();
        // One failed collection ends the whole export here, before WriteTDF is reached, even if
        // earlier collections were stored.
        if (!aims.ExportCollection(items, &name)) {
            error = BKWLang.Get("Unable to store data in the TDF");
            return 0;
        }
    }
    if (exported == 0) {
        error = BKWLang.Get("Nothing to export");
        return 0;
    }
    if (!aims.WriteTDF()) {
        error = BKWLang.Get("Unable to write out the TDF files");
        return 0;
    }
    return 1;
}
