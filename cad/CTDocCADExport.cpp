// The document's CAD exports: the picked objects after the exporter's save dialog (File > Export
// > "Selected Objects"), or a given list or the whole model written to a path.
#include "cad/BKWCADExporter.h"
#include "document/CTDoc.h"
#include "document/selection/PickedObjects.h"
#include "document/selection/SelectionBodies.h"

namespace
{
const bool g_cadExportBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::ExportSelectedObjectsCAD", [](SelectionBodyCall& call) {
        call.doc.ExportSelectedObjectsCAD(BKWCADExporter::kStep);
    });
    SelectionBodies::Register("CTDoc::OnFileExportVDAFileSelectedObjects", [](SelectionBodyCall& call) {
        call.doc.ExportSelectedObjectsCAD(BKWCADExporter::kVdafs);
    });
    SelectionBodies::Register("CTDoc::OnFileExportIGESFileSelectedObjects", [](SelectionBodyCall& call) {
        call.doc.ExportSelectedObjectsCAD(BKWCADExporter::kIges);
    });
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
} // namespace

void CTDoc::ExportSelectedObjectsCAD(int format)
{
    BKWCADExporter exporter;
    exporter.SetFormat(format);
    exporter.SetObjects(TakePickedObjects(*this));
    if (exporter.AskFileName())
        exporter.Export();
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
