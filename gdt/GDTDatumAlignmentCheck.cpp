/*
 * Presents a finished datum alignment in two report tables and one job-log entry. It works out no
 * fit of its own but reads the transform, residuals and datums held in the check, so the output
 * means something only once the evaluation has filled them. The summary table and the log take
 * their tiers from UsedDatums and resolve the document's move lists through the same two helpers,
 * so a change to what one of them shows usually concerns the other too.
 */
#include "gdt/GDTDatumAlignmentCheck.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "gdt/CheckReportCells.h"
#include "gdt/DatumList.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Blob.h"
#include "platform/archive/CArchive.h"
#include "reports/GReportTable.h"

IMPLEMENT_SERIAL(GDTDatumAlignmentCheck, GDTCheckSurfaceProfile, 0)

namespace
{
const char* const kTierNames[] = {"Primary", "Secondary", "Tertiary"};

// Maps a tier index to its datum list: 0 is primary, 1 secondary, any other value tertiary. The
// loops below run from 0 to 2 in the order of kTierNames and of the residual arrays, so these
// orders have to stay in step.
const DatumList& Tier(const DatumBucket& datums, int tier)
{
    return tier == 0 ? datums.GetPrimary() : (tier == 1 ? datums.GetSecondary() : datums.GetTertiary());
}

// Resolves one entry of the document's list of objects to move. A reference that is not a BlobRef
// gives null before the database is asked, and the callers pass over a null result, so such an
// entry leaves no row and no log line.
Blob* MovedObject(const CTDoc& doc, const CollectionRef& ref)
{
    const auto* object = dynamic_cast<const BlobRef*>(&ref);
    return object ? doc.GetDatabase().GetBlob(*object) : nullptr;
}

Instrument* MovedInstrument(const CTDoc& doc, const CollectionRef& ref)
{
    const auto* instrument = dynamic_cast<const InstrumentRef*>(&ref);
    return instrument ? doc.GetDatabase().GetInstrument(*instrument) : nullptr;
}
} // namespace

void GDTDatumAlignmentCheck::Serialize(CArchive& ar)
{
    // The base part comes first in both directions, so the version byte sits right behind it;
    // swapping the two would misread stored jobs.
    GDTCheckSurfaceProfile::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        // The byte has to be taken out of the archive although its value decides nothing, or the
        // next object would be read one byte too early.
        BYTE version;
        ar >> version;
    }
}

const DatumBucket& GDTDatumAlignmentCheck::UsedDatums() const
{
    // Code that read m_datums directly would show the tiers of the other stage while the surface
    // stage is active.
    return m_evaluationMode == SurfaceDatumAlignment ? m_alignmentDatums : m_datums;
}

// Lays out one block per datum: a heading across two columns, then a row per point. If datum A has
// two points and B one, A's heading is row 0, its points rows 1 and 2, B's heading row 3 and its
// point row 4. Without residuals no rows are added and the result is still true.
bool GDTDatumAlignmentCheck::GetReportTable(GReportTable& table)
{
    ReportCells::StartTable(table, BKWLang.Get("GD&T Datum Alignment Deviations"));
    int row = 0;
    for (const auto& [datumName, points] : m_datumResiduals) {
        CString heading;
        heading.Format("%s %s", BKWLang.Get("Datum").GetString(), datumName.GetString());
        ReportCells::AddCentredText(table, row++, 0, heading, 2);
        bool first = true;
        for (const auto& [pointName, deviation] : points) {
            table.AddTextCell(UINT(row), 0, pointName);
            table.AddDoubleCell(UINT(row), 1, deviation);
            // Just the first point row of a block gets the line, which sets the points off from
            // their heading.
            if (first) {
                table.SetCellBorders(UINT(row), 0, ReportCells::kLineAbove);
                table.SetCellBorders(UINT(row), 1, ReportCells::kLineAbove);
                first = false;
            }
            ++row;
        }
    }
    return true;
}

// Uses fixed rows: 0 for the column headings, 1 for the transform, 2 to 4 for the datums, 5 to 7
// for the statistics, 9 for the heading of the moved items and 10 onwards for the items. A row
// inserted in between means shifting the literal numbers after it.
bool GDTDatumAlignmentCheck::GetDetailReportTable(GReportTable& table)
{
    CTDoc* doc = GetCurrentDoc();
    ReportCells::StartTable(table, BKWLang.Get("GD&T Datum Alignment Summary"));
    static const char* const headings[] = {"Tx", "Ty", "Tz", "Rx", "Ry", "Rz"};
    table.AddTextCell(0, 0, CString());
    for (UINT column = 1; column <= 6; ++column)
        table.AddTextCell(0, column, BKWLang.Get(headings[column - 1]));

    // Without a current document the row shows six zeros, since the conversion to the working
    // frame needs one.
    Vector translation(0, 0, 0), rotation(0, 0, 0);
    if (doc)
        doc->GetMotionInWorkingFrame(m_pointTransform, translation, rotation);
    table.AddTextCell(1, 0, BKWLang.Get("Fit Transform"));
    const double motion[] = {translation.x, translation.y, translation.z, rotation.x, rotation.y, rotation.z};
    for (UINT column = 1; column <= 6; ++column)
        table.AddDoubleCell(1, column, motion[column - 1]);

    ReportCells::AddCentredText(table, 2, 2, BKWLang.Get("Datums"), 3);
    const DatumBucket& datums = UsedDatums();
    for (int t = 0; t < 3; ++t)
        ReportCells::AddBorderedText(table, 3, 2 + t, BKWLang.Get(kTierNames[t]));
    for (int t = 0; t < 3; ++t)
        ReportCells::AddBorderedText(table, 4, 2 + t, ReportCells::TierText(Tier(datums, t)));
    // Each array holds one value per tier, so index t lands in column 2 + t, under that tier's
    // name.
    const struct {
        const char* label;
        const double* values;
    } statistics[] = {{"Fit Residuals Max", m_datumResidualMax},
                      {"Fit Residuals Avg", m_datumResidualMean},
                      {"Fit Residuals StdDev", m_datumResidualStdDev}};
    int row = 5;
    for (const auto& statistic : statistics) {
        table.AddTextCell(UINT(row), 0, BKWLang.Get(statistic.label));
        for (int t = 0; t < 3; ++t)
            table.AddDoubleCell(UINT(row), UINT(2 + t), statistic.values[t]);
        ++row;
    }

    // The statistics end at row 7, so starting at 9 leaves row 8 empty between the blocks.
    row = 9;
    ReportCells::AddCentredText(table, row++, 2, BKWLang.Get("Objects/Instruments Moved for Alignment"), 3);
    if (!doc)
        return true;
    bool first = true;
    // Captures row and first by reference: objects and instruments form one running list, and the
    // line above goes to its first item of either kind.
    const auto addMoved = [&](const CString& type, const CString& name) {
        table.AddTextCell(UINT(row), 1, type);
        table.AddTextCell(UINT(row), 2, name, 3);
        if (first)
            table.SetCellBorders(UINT(row), 2, ReportCells::kLineAbove);
        first = false;
        ++row;
    };
    for (unsigned long i = 0; i < doc->GetObjectsToMove().GetSize(); ++i)
        if (Blob* object = MovedObject(*doc, doc->GetObjectsToMove()[i]))
            addMoved(object->GetTypeNameTranslated(), object->GetFullName());
    for (unsigned long i = 0; i < doc->GetInstrumentsToMove().GetSize(); ++i)
        if (Instrument* instrument = MovedInstrument(*doc, doc->GetInstrumentsToMove()[i]))
            addMoved(BKWLang.Get("Instrument"), instrument->GetFullName());
    return true;
}

// Collects its lines first and then makes a single log entry of them. Without a current document
// nothing is logged.
void GDTDatumAlignmentCheck::LogAlignment()
{
    CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return;
    CStringArray lines;
    CString line;
    const DatumBucket& datums = UsedDatums();
    line.Format("%s: %s = %s, %s = %s, %s = %s", BKWLang.Get("Datums").GetString(),
                BKWLang.Get("Primary").GetString(), datums.GetPrimary().GetNamesText().GetString(),
                BKWLang.Get("Secondary").GetString(), datums.GetSecondary().GetNamesText().GetString(),
                BKWLang.Get("Tertiary").GetString(), datums.GetTertiary().GetNamesText().GetString());
    lines.Add(line);

    Vector translation, fixedAngles, rotation;
    doc->ToWorking(m_pointTransform.GetTranslation(), translation);
    // GetRotation has to run before ToWorkingRot, which converts the angles it delivers.
    m_pointTransform.GetRotation(fixedAngles);
    doc->ToWorkingRot(fixedAngles, rotation);
    line.Format("%s: tx = %s, ty = %s, tz = %s, rx = %s, ry = %s, rz = %s", BKWLang.Get("Transform").GetString(),
                doc->FormatNumber(translation.x).GetString(), doc->FormatNumber(translation.y).GetString(),
                doc->FormatNumber(translation.z).GetString(), doc->FormatNumber(rotation.x).GetString(),
                doc->FormatNumber(rotation.y).GetString(), doc->FormatNumber(rotation.z).GetString());
    lines.Add(line);

    static const char* const residualTitles[] = {"Primary Datum Residuals", "Secondary Datum Residuals",
                                                 "Tertiary Datum Residuals"};
    for (int t = 0; t < 3; ++t) {
        line.Format("%s: %s = %s, %s = %s, %s = %s", BKWLang.Get(residualTitles[t]).GetString(),
                    BKWLang.Get("Max").GetString(), doc->FormatNumber(m_datumResidualMax[t]).GetString(),
                    BKWLang.Get("Avg").GetString(), doc->FormatNumber(m_datumResidualMean[t]).GetString(),
                    BKWLang.Get("StdDev").GetString(), doc->FormatNumber(m_datumResidualStdDev[t]).GetString());
        lines.Add(line);
    }
    const CString moved = BKWLang.Get("Moved");
    // Objects come before instruments, as in the summary table.
    for (unsigned long i = 0; i < doc->GetObjectsToMove().GetSize(); ++i)
        if (Blob* object = MovedObject(*doc, doc->GetObjectsToMove()[i])) {
            line.Format("%s: %s, %s", moved.GetString(), object->GetTypeNameTranslated().GetString(),
                        object->GetFullName().GetString());
            lines.Add(line);
        }
    for (unsigned long i = 0; i < doc->GetInstrumentsToMove().GetSize(); ++i)
        if (Instrument* instrument = MovedInstrument(*doc, doc->GetInstrumentsToMove()[i])) {
            line.Format("%s: %s, %s", moved.GetString(), BKWLang.Get("Instrument").GetString(),
                        instrument->GetFullName().GetString());
            lines.Add(line);
        }
    doc->AddLogEntryWithLines(BKWLang.Get("GD&T Datum Alignment Performed"), lines, LogEntry::eOperation);
}
