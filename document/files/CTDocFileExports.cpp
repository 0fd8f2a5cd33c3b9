// CTDoc: File > Export of picked points (DXF drawing, Imageware cloud file, compensation data of a
// laser-radar instrument) and of a polygonised surface (STL).
#include "document/CTDoc.h"

#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "instruments/Measurement.h"
#include "instruments/MeasurementRef.h"
#include "instruments/devices/theo/EDMShot.h"
#include "instruments/devices/theo/EDMTheodolite.h"
#include "kernel/IwPolyBrep.h"
#include "objects/Blob.h"
#include "objects/PolySurf.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"

#include <cstdio>
#include <memory>
#include <string>

namespace
{
const bool g_fileExportBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::ExportPointsToDXF",
                              [](SelectionBodyCall& call) { call.doc.ExportPointsToDXF(); });
    SelectionBodies::Register("CTDoc::ExportPointsToCloudFile",
                              [](SelectionBodyCall& call) { call.doc.ExportIWCloudFile(); });
    SelectionBodies::Register("CTDoc::ExportSTL", [](SelectionBodyCall& call) { call.doc.ExportSTLFile(); });
    SelectionBodies::Register("CTDoc::ExportMVICompensationData",
                              [](SelectionBodyCall& call) { call.doc.ExportCompensationData(); });
    return true;
}();

// The files are text with CR LF line ends.
void AppendLine(std::string& text, const CString& line)
{
    text += line.GetString();
    text += "\r\n";
}

// One line per "\n" of the literal.
void AppendLines(std::string& text, const char* lines)
{
    for (const char* c = lines; *c; ++c) {
        if (*c == '\n')
            text += '\r';
        text += *c;
    }
}

bool SaveText(const CString& path, const std::string& text)
{
    return platform::WriteFileAtomically(path.GetString(), text);
}

// Metres per job length unit.
double MetresPerUnit(const CTDoc& doc)
{
    return CTDoc::m_dMetersPerUnit[doc.m_nUnits < 5 ? doc.m_nUnits : 4];
}

// The DXF header variable $INSUNITS of the job's length unit (m 6, cm 5, mm 4, ft 2, in 1).
int DrawingUnitCode(const CTDoc& doc)
{
    static constexpr int codes[5] = {6, 5, 4, 2, 1};
    return codes[doc.m_nUnits < 5 ? doc.m_nUnits : 4];
}

// The compensation format's data line.
CString CompensationLine(const CString& name, int confidence, const Vector& position, const Vector& nominal,
                         double range, double azimuth, double elevation, int targetType)
{
    CString line;
    line.Format("%30s%20d%20f%20f%20f%20f%20f%20f%20f%20f%20f%20d%20f", name.GetString(), confidence, position.x,
                position.y, position.z, nominal.x, nominal.y, nominal.z, range, azimuth, elevation, targetType,
                0.00635);
    return line;
}

// 99, or the number that follows the first "(" of the record's first note line.
int ConfidenceOf(const Measurement& record)
{
    int confidence = 99;
    const CStringArray& notes = record.GetInfoLines();
    if (notes.GetSize() == 0)
        return confidence;
    const CString& note = notes.GetAt(0);
    const int open = note.Find('(');
    int read = 0;
    if (open >= 0 && std::sscanf(note.GetString() + open + 1, "%d", &read) == 1)
        confidence = read;
    return confidence;
}

// The point's first measurement by the instrument (active or not), or null.
const EDMShot* MeasurementBy(const CollectionArray& job, const Target& point, const InstrumentRef& instrument)
{
    const auto& shots = point.GetMeasurementList();
    for (unsigned long i = 0; i < shots.GetSize(); ++i) {
        const MeasurementRef& shot = shots[i];
        if (!shot.InstrumentRef::operator==(instrument))
            continue;
        return job.IsValidMeasurementRef(shot) ? dynamic_cast<const EDMShot*>(job.GetMeasurement(shot)) : nullptr;
    }
    return nullptr;
}
} // namespace

void CTDoc::ExportPointsToDXF()
{
    const BKWObArray<TargetRef> points(m_pSelection->pointPicks);
    if (points.GetSize() == 0)
        return;
    CFileDialog dialog(FALSE, "dxf", "*.dxf", OFN_ENABLESIZING, "DXF File (*.dxf)|*.dxf|All Files (*.*)|*.*||");
    if (dialog.DoModal() != IDOK)
        return;
    WritePointsToDXF(dialog.GetPathName(), points);
}

bool CTDoc::WritePointsToDXF(const CString& path, const BKWObArray<TargetRef>& points)
{
    BKWProgress progress(BKWLang.Get("Writing DXF File..."));
    std::string text;
    CString header;
    header.Format("0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n%d\n0\nENDSEC\n", DrawingUnitCode(*this));
    AppendLines(text, header.GetString());
    AppendLines(text, "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLTYPE\n0\nENDTAB\n0\nTABLE\n2\nLAYER\n");
    AppendLines(text, "0\nENDTAB\n0\nTABLE\n2\nSTYLE\n0\nENDTAB\n0\nTABLE\n2\nDIMSTYLE\n0\nENDTAB\n0\nENDSEC\n");
    AppendLines(text, "0\nSECTION\n2\nBLOCKS\n0\nENDSEC\n");
    AppendLines(text, "0\nSECTION\n2\nENTITIES\n");
    const double inch = InchesToUnitsFactor();
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        if (!m_pCollections->IsValidTargetRef(points[i]))
            continue;
        const Target& point = *m_pCollections->GetTarget(points[i]);
        Vector p;
        ToWorking(*point.GetPosition(), p);
        CString entity;
        entity.Format("0\nPOINT\n8\n0\n10\n%f\n20\n%f\n30\n%f\n", p.x, p.y, p.z);
        AppendLines(text, entity);
        entity.Format("0\nTEXT\n5\n2C\n8\n0\n10\n%f\n20\n%f\n30\n%f\n40\n0.125\n1\n%s\n", p.x - inch, p.y, p.z,
                      point.GetName());
        AppendLines(text, entity);
        progress.Update(long(i), long(points.GetSize()));
    }
    AppendLines(text, "0\nENDSEC\n0\nEOF\n");
    if (!SaveText(path, text)) {
        AfxMessageBox(BKWLang.Get("Could not open file."), MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}

void CTDoc::ExportIWCloudFile()
{
    const BKWObArray<TargetRef> points(m_pSelection->pointPicks);
    if (points.GetSize() == 0) {
        AfxMessageBox(BKWLang.Get("You must select points first"), MB_OK);
        return;
    }
    CFileDialog dialog(FALSE, "asc", "PtOut.asc", OFN_ENABLESIZING, "Point File (*.asc)|*.asc|All Files (*.*)|*.*||");
    if (dialog.DoModal() != IDOK)
        return;
    WriteIWCloudFile(dialog.GetPathName(), points);
}

bool CTDoc::WriteIWCloudFile(const CString& path, const BKWObArray<TargetRef>& points)
{
    BKWProgress progress(BKWLang.Get("Exporting points to IW Cloud File..."));
    std::string text;
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        if (!m_pCollections->IsValidTargetRef(points[i]))
            continue;
        Vector p;
        ToWorking(*m_pCollections->GetTarget(points[i])->GetPosition(), p);
        CString line;
        line.Format("%f %f %f", p.x, p.y, p.z);
        AppendLine(text, line);
        progress.Update(long(i), long(points.GetSize()));
    }
    AppendLine(text, "**end cloud**");
    if (!SaveText(path, text)) {
        AfxMessageBox(BKWLang.Get("Could not open the output file!"), MB_OK);
        return false;
    }
    return true;
}

void CTDoc::ExportSTLFile()
{
    const SelectionWrapper& selection = *m_pSelection;
    const BlobRef* picked =
        selection.GetSelectedCount() > 0 ? dynamic_cast<const BlobRef*>(selection.GetSelectedRef(0)) : nullptr;
    if (!picked || !m_pCollections->IsValidBlobRef(*picked))
        return;
    auto* surface = DYNAMIC_DOWNCAST(PolySurf, m_pCollections->GetBlob(*picked));
    if (!surface)
        return;
    EndSelectionMode();
    CFileDialog dialog(FALSE, "stl", "*.stl", OFN_OVERWRITEPROMPT | OFN_ENABLESIZING,
                       "STL File (*.stl)|*.stl|All Files (*.*)|*.*||");
    if (dialog.DoModal() != IDOK)
        return;
    WritePolySurfSTL(dialog.GetPathName(), *surface, 0);
}

bool CTDoc::WritePolySurfSTL(const CString& path, PolySurf& surface, int flag)
{
    return surface.WriteSTL(path, flag ? IwFileType::StlAscii : IwFileType::StlBinary);
}

void CTDoc::ExportCompensationData()
{
    const SelectionWrapper& selection = *m_pSelection;
    const auto* picked =
        selection.GetSelectedCount() > 0 ? dynamic_cast<const InstrumentRef*>(selection.GetSelectedRef(0)) : nullptr;
    Instrument* instrument =
        picked && m_pCollections->IsValidInstrumentRef(*picked) ? m_pCollections->GetInstrument(*picked) : nullptr;
    if (!dynamic_cast<EDMTheodolite*>(instrument)) {
        AfxMessageBox(BKWLang.Get("Invalid instrument type."), MB_OK);
        return;
    }
    const BKWObArray<TargetRef> points(selection.pointPicks);
    CFileDialog dialog(FALSE, "mvcmp", "*.mvcmp", OFN_OVERWRITEPROMPT | OFN_ENABLESIZING,
                       "MVI Compensation Data (*.mvcmp)|*.mvcmp|All Files (*.*)|*.*||");
    const CString title = BKWLang.Get("Save as...");
    dialog.m_ofn.lpstrTitle = title.GetString();
    if (dialog.DoModal() != IDOK)
        return;
    int written = 0;
    int skipped = 0;
    if (!WriteCompensationData(dialog.GetPathName(), *instrument, points, written, skipped)) {
        AfxMessageBox(BKWLang.Get("Unable to open file."), MB_OK);
        return;
    }
    CString report;
    report.Format(BKWLang.Get("Points written / skipped: %d / %d"), written, skipped);
    AfxMessageBox(report, MB_OK);
}

bool CTDoc::WriteCompensationData(const CString& path, Instrument& instrument, const BKWObArray<TargetRef>& points,
                                  int& written, int& skipped)
{
    std::string text;
    AppendLines(text, "transform = 0. 0. 0. 0. 0. 0.\n"
                      "units = meters\n"
                      "columns = TargetName Confidence X Y Z Xnom Ynom Znom Range Az El TargetType SearchRadius   \n"
                      "*                  1          2 3 4 5    6    7    8     9 10 11         12           13    \n"
                      "*\n"
                      "* TargetName       Con           X           Y           Z        Xnom        Ynom        Znom"
                      "      Range          Az          El Targ SearchRad \n"
                      "data = ascii\n");
    const double metres = MetresPerUnit(*this);
    written = 0;
    skipped = 0;
    // The reference line: the instrument's observation of the working frame's origin.
    const std::unique_ptr<Measurement> origin(instrument.NewMeasurement());
    if (const auto* reference = dynamic_cast<EDMShot*>(origin.get())) {
        origin->SetToPoint(m_workingTransform.GetTranslation());
        AppendLine(text, CompensationLine("tri", 99, Vector(), Vector(), reference->GetDistance() * metres,
                                          reference->GetHorizontal(), 90.0 - reference->GetVertical(), -14));
        ++written;
    }
    const InstrumentRef instrumentRef = instrument.GetRef();
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        if (!m_pCollections->IsValidTargetRef(points[i]))
            continue;
        const Target& point = *m_pCollections->GetTarget(points[i]);
        const EDMShot* shot = MeasurementBy(*m_pCollections, point, instrumentRef);
        if (!shot) {
            ++skipped;
            continue;
        }
        Vector p;
        ToWorking(*point.GetPosition(), p);
        p = p * metres;
        const CString name = m_pCollections->GetBlob(points[i])->GetName() + point.GetName();
        AppendLine(text, CompensationLine(name, ConfidenceOf(*shot), p, p, shot->GetDistance() * metres,
                                          shot->GetHorizontal(), 90.0 - shot->GetVertical(), 100));
        ++written;
    }
    AppendLine(text, "trailer");
    CString count;
    count.Format("num lines = %d", written);
    AppendLine(text, count);
    return SaveText(path, text);
}
