// File > Import > "DMIS File": measured points of a DMIS results file into point groups named after
// their features, and LINE records into a vector group named after the file.
#include "cad/DmisFile.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/editing/DPointExists.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/StringHelper.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"

// Reads a DMIS file completely into records and only then changes the job, so a failed read adds
// no points or vectors. Point records go one by one through the name check into their own groups;
// all others are gathered in a single vector group. The tree and view are refreshed once at the
// end, before the operator sees both counts.
void CTDoc::OnImportDMIS()
{
    CFileDialog dialog(TRUE, "dms", "*.dms", OFN_ENABLESIZING,
                       "DMIS File (*.dms)|*.dms|DES File (*.des)|*.des|All Files (*.*)|*.*||");
    if (dialog.DoModal() == IDOK)
        ImportDMIS(dialog.GetPathName());
}

void CTDoc::ImportDMIS(const CString& path)
{
    ResetReplaceAnswers();
    DmisFile file;
    {
        BKWProgress progress(BKWLang.Get("Reading DMIS file..."));
        const bool read = file.Read(path, [&](long perMille) { progress.Update(perMille, 1000); });
        if (!read) {
            CString message = file.GetError();
            // A file that could not be opened keeps its own message; any other read error is put
            // on a second line below the damage notice.
            if (message != BKWLang.Get("Error Opening File."))
                message = BKWLang.Get("The DMIS file is damaged; nothing was imported.") + "\n" + message;
            AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
    }
    int points = 0;
    int vectors = 0;
    VectorContainer* group = nullptr;
    for (const DmisRecord& record : file.GetRecords()) {
        if (record.kind == DmisRecord::kPoint) {
            Vector world;
            FromWorking(record.position, world);
            // Set afresh for each point, so an answer written back for one record does not carry
            // over to the next through this variable.
            int answer = DPointExists::kReplace;
            if (CheckNameForReplace(record.group, record.name, world, answer, nullptr))
                ++points;
            continue;
        }
        // The group is made at the first vector record, so a file with points only leaves no empty
        // group behind.
        if (!group) {
            CString name = StringHelper::ExtractFilenameFromPathname(path);
            group =
                static_cast<VectorContainer*>(GetDatabase().GetActiveCollection()->GetBlobs().CreateVectorGroup(name));
            CString note;
            note.Format("%s: %s", BKWLang.Get("DMIS Import").GetString(), path.GetString());
            group->GetHistory().AddEntry(note, LogEntry::eHistory);
        }
        group->AddNamedVector(record.name, record.position, record.direction);
        ++vectors;
    }
    // The geometry is rebuilt once after the last vector; group is still null when there were
    // none.
    if (group)
        group->UpdateGeometry();
    UpdateTreeAndView();
    CString message;
    message.Format("%s%d %s\n%d %s", BKWLang.Get("Import Complete.\n").GetString(), points,
                   BKWLang.Get("Points Read Successfully.").GetString(), vectors,
                   BKWLang.Get("Vectors Read Successfully.").GetString());
    AfxMessageBox(message, MB_OK);
}
