// The document's CAD exports: the picked objects after the exporter's save dialog (File > Export
// > "Selected Objects"), or a given list or the whole model written to a path.
#include "cad/BKWCADExporter.h"
#include "document/CTDoc.h"
#include "document/selection/PickedObjects.h"
#include "document/selection/SelectionBodies.h"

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

void Export(int format, const BKWObArray<BlobRef>* objects, const CString& path)
{
    BKWCADExporter exporter;
    exporter.SetFormat(format);
    exporter.SetEntireModel(objects == nullptr);
    if (objects)
        exporter.SetObjects(*objects);
    exporter.SetPath(path);
    exporter.Export();
}

// The file the exporter's save dialog chose for the format; empty on Cancel.
CString AskExportFileName(int format)
{
    BKWCADExporter exporter;
    exporter.SetFormat(format);
    exporter.AskFileName();
    return exporter.GetPath();
}
} // namespace

// A cancelled dialog hands the export an empty name, which builds the entities and writes nothing.
void CTDoc::ExportSelectedSTEP()
{
    const BKWObArray<BlobRef> objects = TakePickedObjects(*this);
    ExportSTEPFile(objects, AskExportFileName(BKWCADExporter::kStep));
}

void CTDoc::ExportSelectedVDA()
{
    const BKWObArray<BlobRef> objects = TakePickedObjects(*this);
    ExportVDAFile(objects, AskExportFileName(BKWCADExporter::kVdafs));
}

void CTDoc::ExportSelectedIGES()
{
    const BKWObArray<BlobRef> objects = TakePickedObjects(*this);
    ExportIGESFile(objects, AskExportFileName(BKWCADExporter::kIges));
}

bool CTDoc::ExportSTEPFile(const BKWObArray<BlobRef>& objects, const CString& path)
{
    Export(BKWCADExporter::kStep, &objects, path);
    return true;
}

bool CTDoc::ExportVDAFile(const BKWObArray<BlobRef>& objects, const CString& path)
{
    Export(BKWCADExporter::kVdafs, &objects, path);
    return true;
}

bool CTDoc::ExportIGESFile(const BKWObArray<BlobRef>& objects, const CString& path)
{
    Export(BKWCADExporter::kIges, &objects, path);
    return true;
}

bool CTDoc::ExportEntireSTEPFile(const CString& path)
{
    Export(BKWCADExporter::kStep, nullptr, path);
    return true;
}

bool CTDoc::ExportEntireVDAFile(const CString& path)
{
    Export(BKWCADExporter::kVdafs, nullptr, path);
    return true;
}

bool CTDoc::ExportEntireIGESFile(const CString& path)
{
    Export(BKWCADExporter::kIges, nullptr, path);
    return true;
}
