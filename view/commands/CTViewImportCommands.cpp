// File > Import commands that the view handles: 1-D data from a comma-separated file, an RTF
// document kept in the job, the VSTARS point and camera files, and for the other imports the right
// test and the record for Repeat Command, in each command's order, before the job asks for files.
#include <cstdio>
#include <iterator>
#include <memory>

#include "document/CTDoc.h"
#include "document/ProgramRights.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionVXDocs.h"
#include "document/files/VXDoc.h"
#include "objects/OneD.h"
#include "objects/OneDItem.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/core/CStdioFile.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "reports/outputs/rtf/CVXPadDocument.h"
#include "res/resource.h"
#include "view/CTView.h"
#include "view/commands/DOneDImport.h"

namespace
{
// The CAD imports: the right is tested first, then the command is recorded, then the document
// asks for the files and imports them.
constexpr UINT kCadImports[] = {ID_FILE_IMPORT_STEP,       ID_FILE_IMPORT_IGES,        ID_FILE_IMPORT_VDA,
                                ID_FILE_IMPORT_SAT,        ID_FILE_IMPORT_CATIA_V4,    ID_FILE_IMPORT_CATIA_V5,
                                ID_FILE_IMPORT_CATIA_CGR,  ID_FILE_IMPORT_UNIGRAPHICS, ID_FILE_IMPORT_PROENGINEER};

// Imports recorded before anything else; the job then asks for the file and reads it. Those whose
// right is tested after recording are recorded even when refused.
struct RecordedImport {
    UINT command;
    void (CTDoc::*run)();
    bool rightAfterRecording = false;
};

const RecordedImport kRecordedImports[] = {
    {ID_FILE_IMPORT_JOB, &CTDoc::OnImportJobFile}, // tests the right itself, after the record
    {ID_FILE_IMPORT_ASCII_PREDEFINED, &CTDoc::OnImportTextFile},
    {ID_FILE_IMPORT_DMIS, &CTDoc::OnImportDMIS},
    {ID_FILE_IMPORT_POLYWORKS, &CTDoc::OnImportPolyworks},
    {ID_FILE_IMPORT_POINTS_WITH_OFFSETS, &CTDoc::OnImportPointsWithOffsets, true},
    {ID_FILE_IMPORT_XYZ_AND_OFFSET_FILES, &CTDoc::OnImportXYZAndOffsetFiles},
    {ID_FILE_IMPORT_IJK, &CTDoc::ImportIJKFile},
    {ID_FILE_IMPORT_LEVEL_MEASUREMENTS, &CTDoc::ImportLevelMeasurements},
    {ID_FILE_IMPORT_IMETRIC, &CTDoc::OnImportIMETRIC},
    {ID_FILE_IMPORT_CAD_VIA_APEX, &CTDoc::OnImportCADViaAPEX},
    {ID_FILE_IMPORT_AIMS_TDF, &CTDoc::ImportAIMSTDF},
};

bool IsNativeCad(UINT command)
{
    return command == ID_FILE_IMPORT_CATIA_V4 || command == ID_FILE_IMPORT_CATIA_V5 ||
           command == ID_FILE_IMPORT_CATIA_CGR || command == ID_FILE_IMPORT_UNIGRAPHICS ||
           command == ID_FILE_IMPORT_PROENGINEER;
}
} // namespace

void CTView::MapImportCommands()
{
    MapCommand(ID_FILE_IMPORT_ONE_D_DATA, &CTView::OnImportOneDData);
    for (const RecordedImport& entry : kRecordedImports)
        MapCommand(entry.command, [this, entry] {
            CTDoc* document = GetDocument();
            if (!document)
                return;
            RecordLastCommand(TRUE);
            if (entry.rightAfterRecording && !CheckRight(SecurityRight::ImportFiles))
                return;
            (document->*entry.run)();
        });
    for (UINT command : kCadImports)
        MapCommand(command, [this, command] {
            CTDoc* document = GetDocument();
            if (!document || !CheckRight(SecurityRight::ImportFiles))
                return;
            RecordLastCommand(TRUE);
            if (IsNativeCad(command))
                document->OnImportNativeCADFile(command);
            else
                document->OnImportCadFiles(command);
        });
    // VSTARS .xyz: right first; recorded once a file was chosen and read.
    MapCommand(ID_FILE_IMPORT_VSTARS_XYZ, [this] {
        CTDoc* document = GetDocument();
        if (!document || !CheckRight(SecurityRight::ImportFiles))
            return;
        CFileDialog chooser(TRUE, "xyz", "*.xyz", OFN_ENABLESIZING, "VSTARS File (*.xyz)|*.xyz|All Files (*.*)|*.*||");
        if (chooser.DoModal() != IDOK)
            return;
        document->ImportVSTARSXyzFile(chooser.GetPathName(), chooser.GetFileTitle());
        RecordLastCommand(TRUE);
    });
    // VSTARS cameras: right first; recorded once a file was chosen and handed to the job.
    MapCommand(ID_FILE_IMPORT_VSTARS_CAMERAS, [this] {
        CTDoc* document = GetDocument();
        if (!document || !CheckRight(SecurityRight::ImportFiles))
            return;
        CFileDialog chooser(TRUE, "txt", "*.txt", OFN_ENABLESIZING,
                            "VSTARS OutStar File (*.txt)|*.txt|All Files (*.*)|*.*||");
        if (chooser.DoModal() != IDOK)
            return;
        document->ImportVSTARSCameras(chooser.GetPathName());
        RecordLastCommand(TRUE);
    });
    MapCommand(ID_FILE_IMPORT_RTF_DOCUMENT, &CTView::OnImportRtfDocument);
}

// Never recorded. A file that cannot be read leaves the job as it was, without a message.
void CTView::OnImportRtfDocument()
{
    CTDoc* document = GetDocument();
    Collection* active = document ? document->GetDatabase().GetActiveCollection() : nullptr;
    if (!active)
        return;
    CFileDialog chooser(TRUE, "rtf", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr);
    if (chooser.DoModal() != IDOK)
        return;
    CollectionVXDocs& documents = active->GetVXDocs();
    auto embedded = std::make_unique<VXDoc>();
    embedded->SetName(documents.MakeUniqueName(chooser.GetFileName()));
    if (!embedded->LoadContent(chooser.GetPathName().GetString()))
        return;
    VXDoc& added = *embedded;
    documents.Add(embedded.release());
    document->UpdateTree();
    added.Open();
}

// Each line gives one item when it has both the label's and the value's column; a value that does
// not read as a number stays 0. The data set is in the job before the first line is read.
void CTView::OnImportOneDData()
{
    CTDoc* document = GetDocument();
    if (!document)
        return;
    RecordLastCommand(TRUE);
    CFileDialog chooser(TRUE, "csv", "*.csv", OFN_ENABLESIZING, "Data File (*.csv)|*.csv|All Files (*.*)|*.*||");
    if (chooser.DoModal() != IDOK)
        return;
    DOneDImport options;
    options.m_strPath = chooser.GetPathName();
    if (!DlgFontCode::PreModalWithFont(&options, DOneDImport::IDD) || options.DoModal() != IDOK)
        return;
    CStdioFile file;
    if (!file.Open(options.m_strPath, CFile::modeRead | CFile::typeText)) {
        AfxMessageBox(BKWLang.Get("Could not open file."));
        return;
    }
    Collection* active = document->GetDatabase().GetActiveCollection();
    if (!active)
        return;
    auto made = std::make_unique<OneD>();
    made->SetName(options.m_strName);
    OneD& data = *made;
    active->GetOneDs().Add(made.release());

    int count = 0;
    bool first = true;
    CString line;
    while (file.ReadString(line)) {
        if (first && options.m_bSkipFirstLine) {
            first = false;
            continue;
        }
        first = false;
        CString label;
        CString value;
        if (!StringHelper::GetCSVItem(line, options.m_nLabelColumn, label) ||
            !StringHelper::GetCSVItem(line, options.m_nDataColumn, value))
            continue;
        auto item = std::make_unique<OneDItem>();
        item->m_name = label;
        // Text that is no number ("abc") leaves the value 0.
        if (std::sscanf(value.GetString(), "%lf", &item->m_value) != 1)
            item->m_value = 0.0;
        data.GetItems().Add(item.release());
        ++count;
    }
    file.Close();
    document->UpdateTreeAndView();
    CString report;
    report.Format("%s %d %s", BKWLang.Get("Imported").GetString(), count, BKWLang.Get("values.").GetString());
    AfxMessageBox(report);
}
