// The document's CAD exports: the picked objects after the exporter's save dialog (File > Export
// > "Selected Objects"), or a given list or the whole model written to a path.
#include "cad/BKWCADExporter.h"
#include "document/CTDoc.h"
#include "document/selection/PickedObjects.h"
#include "document/selection/SelectionBodies.h"
#include "kernel/IwTypes.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"

namespace
{
const bool g_cadExportBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::ExportSelectedObjectsCAD",
                              [](SelectionBodyCall& call) { call.doc.ExportSelectedSTEP(); });
    SelectionBodies::Register("CTDoc::OnFileExportVDAFileSelectedObjects",
                              [](SelectionBodyCall& call) { call.doc.ExportSelectedVDA(); });
    SelectionBodies::Register("CTDoc::OnFileExportIGESFileSelectedObjects",
                              [](SelectionBodyCall& call) { call.doc.ExportSelectedIGES(); });
    return true;
}();

// True when the file was written; otherwise the failure names the file and why it was not.
bool Export(int format, const BKWObArray<BlobRef>* objects, const CString& path, CString& failure)
{
    BKWCADExporter exporter;
    exporter.SetFormat(format);
    exporter.SetEntireModel(objects == nullptr);
    if (objects)
        exporter.SetObjects(*objects);
    exporter.SetPath(path);
    if (exporter.Export() == IW_SUCCESS)
        return true;
    failure = exporter.GetFailureText();
    return false;
}

// The picked objects, or without picks the objects selected in the job tree, to the file the format's
// save dialog chose; with nothing to write no dialog opens, and the operator is told. A cancelled dialog
// leaves the file name empty, which the export refuses without a word; any other failed write is shown.
void ExportPicked(CTDoc& doc, int format,
                  bool (CTDoc::*write)(const BKWObArray<BlobRef>&, const CString&, CString&))
{
    BKWObArray<BlobRef> objects = TakePickedObjects(doc);
    if (objects.GetSize() == 0)
        objects.Append(ObjectsSelectedInJobTree(doc));
    if (objects.GetSize() == 0) {
        AfxMessageBox(BKWLang.Get("No objects were picked or selected in the job tree; no file was written."),
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CString path;
    {
        BKWCADExporter exporter;
        exporter.SetFormat(format);
        exporter.AskFileName();
        path = exporter.GetPath();
    }
    CString failure;
    if (!(doc.*write)(objects, path, failure) && !path.IsEmpty())
        AfxMessageBox(failure, MB_OK | MB_ICONERROR);
}
} // namespace

void CTDoc::ExportSelectedSTEP() { ExportPicked(*this, BKWCADExporter::kStep, &CTDoc::ExportSTEPFile); }

void CTDoc::ExportSelectedVDA() { ExportPicked(*this, BKWCADExporter::kVdafs, &CTDoc::ExportVDAFile); }

void CTDoc::ExportSelectedIGES() { ExportPicked(*this, BKWCADExporter::kIges, &CTDoc::ExportIGESFile); }

bool CTDoc::ExportSTEPFile(const BKWObArray<BlobRef>& objects, const CString& path, CString& failure)
{
    return Export(BKWCADExporter::kStep, &objects, path, failure);
}

bool CTDoc::ExportVDAFile(const BKWObArray<BlobRef>& objects, const CString& path, CString& failure)
{
    return Export(BKWCADExporter::kVdafs, &objects, path, failure);
}

bool CTDoc::ExportIGESFile(const BKWObArray<BlobRef>& objects, const CString& path, CString& failure)
{
    return Export(BKWCADExporter::kIges, &objects, path, failure);
}

bool CTDoc::ExportEntireSTEPFile(const CString& path, CString& failure)
{
    return Export(BKWCADExporter::kStep, nullptr, path, failure);
}

bool CTDoc::ExportEntireVDAFile(const CString& path, CString& failure)
{
    return Export(BKWCADExporter::kVdafs, nullptr, path, failure);
}

bool CTDoc::ExportEntireIGESFile(const CString& path, CString& failure)
{
    return Export(BKWCADExporter::kIges, nullptr, path, failure);
}
