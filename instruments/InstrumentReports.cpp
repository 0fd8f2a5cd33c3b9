// Instrument: its two report tables, its history, renaming, the scale factor's log and the removal of
// the points it measured.
#include "instruments/Instrument.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/Measurement.h"
#include "instruments/MeasurementRef.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/LogWrapper.h"
#include "olmarek/ui/AskUser.h"
#include "reports/GReportTable.h"
#include "reports/ReportOptionsInstrument.h"

namespace
{
constexpr int kLineBelow = 2;
constexpr int kLeft = 0;

// A heading cell with a line below it.
void Heading(GReportTable& table, UINT column, const CString& text, int span = 1)
{
    table.AddTextCell(0, column, text, span);
    table.SetCellBorders(0, column, kLineBelow);
}

CString WithUnit(const char* label, const CString& unit)
{
    CString text;
    text.Format(BKWLang.Get(label).GetString(), unit.GetString());
    return text;
}
} // namespace

void Instrument::Rename()
{
    CString name = m_name;
    if (!AskUser(BKWLang.Get("Rename Instrument:"), name))
        return;
    m_name = name;
    OnRenamed();
}

void Instrument::ShowHistory()
{
    CString title;
    title.Format(BKWLang.Get("History for: %s").GetString(), GetFullName().GetString());
    m_log->ViewLog(title, 1);
}

void Instrument::SetScaleFactor(double factor)
{
    if (factor == m_scaleFactor)
        return;
    m_scaleFactor = factor;
    LogScaleFactor();
}

void Instrument::LogScaleFactor()
{
    CString line;
    line.Format("%s: %.*f", BKWLang.Get("Set Instrument Scale Factor").GetString(), 12, m_scaleFactor);
    m_log->AddEntry(line, LogEntry::eDataChange);
    SendBaseAndWorking();
}

bool Instrument::HasReportTable()
{
    return !m_transformOnly;
}

bool Instrument::GetReportTable(GReportTable& table)
{
    const InstrumentMeasurementArray& records = *m_measurements;
    if (m_transformOnly || records.GetSize() < 2)
        return false;
    CTDoc* document = GetDocument();
    const CString lengthUnit = document ? document->GetUnitsLabel() : CString();
    table.title.Format(BKWLang.Get("Observations - %s").GetString(), GetFullName().GetString());
    table.decimals = document ? document->m_nDecimalPlaces : table.decimals;
    table.widthPercent = 95;

    double values[3];
    CString time, user, active;
    int xyz = 0;
    records.GetAt(1ul)->GetReportFields(values, time, user, active, xyz);
    UINT column = 0;
    Heading(table, column++, BKWLang.Get("Collection"));
    Heading(table, column++, BKWLang.Get("Group"));
    Heading(table, column++, BKWLang.Get("Target"));
    if (xyz) {
        Heading(table, column++, WithUnit("X %s", lengthUnit));
        Heading(table, column++, WithUnit("Y %s", lengthUnit));
        Heading(table, column++, WithUnit("Z %s", lengthUnit));
    } else {
        const CString angleUnit = document ? document->GetAngleUnitsLabel() : CString();
        Heading(table, column++, WithUnit("Azimuth %s", angleUnit));
        Heading(table, column++, WithUnit("Elevation %s", angleUnit));
        Heading(table, column++, WithUnit("Distance %s", lengthUnit));
    }
    Heading(table, column++, WithUnit("Offset1 %s", lengthUnit));
    Heading(table, column++, WithUnit("Offset2 %s", lengthUnit));
    Heading(table, column, BKWLang.Get("Date & Time"), 2);
    column += 2;
    Heading(table, column++, BKWLang.Get("User"));
    Heading(table, column++, BKWLang.Get("Active"));
    const UINT columns = column;
    table.SetHeaderRowCount(1);

    UINT row = 1;
    for (unsigned long i = 1; i < records.GetSize(); ++i, ++row) {
        const Measurement& record = *records.GetAt(i);
        int recordXYZ = 0;
        record.GetReportFields(values, time, user, active, recordXYZ);
        column = 0;
        table.AddTextCell(row, column++, record.GetCollectionName());
        table.AddTextCell(row, column++, record.GetGroupName());
        table.AddTextCell(row, column++, record.GetTargetName());
        table.AddDoubleCell(row, column++, values[0]);
        table.AddDoubleCell(row, column++, values[1]);
        // An angle-only reading has no distance.
        if (!recordXYZ && values[2] < 0.0)
            table.AddEmptyCell(row, column++);
        else
            table.AddDoubleCell(row, column++, values[2]);
        table.AddDoubleCell(row, column++, record.GetPlanarOffset());
        table.AddDoubleCell(row, column++, record.GetRadialOffset());
        table.AddTextCell(row, column, time, 2);
        column += 2;
        table.AddTextCell(row, column++, user);
        table.AddTextCell(row, column++, active);
        const CStringArray& notes = record.GetInfoLines();
        if (m_reportOptions->m_bMeasurementDetails && notes.GetSize() != 0) {
            ++row;
            CString joined;
            for (INT_PTR n = 0; n < notes.GetSize(); ++n)
                joined += (n ? "; " : "") + notes[n];
            table.AddEmptyCell(row, 0);
            table.AddTextCell(row, 1, joined, int(columns) - 1);
            table.SetCellAlignment(row, 1, kLeft);
        }
    }
    return true;
}

bool Instrument::HasDetailReportTable()
{
    return true;
}

bool Instrument::GetDetailReportTable(GReportTable& table)
{
    CTDoc* document = GetDocument();
    const int decimals = document ? document->m_nDecimalPlaces : table.decimals;
    table.title.Format(BKWLang.Get("Transform - %s").GetString(), GetFullName().GetString());
    table.decimals = decimals;
    table.widthPercent = 90;
    Transform working = m_placement;
    if (document)
        document->ToWorkingTransform(m_placement, working);
    Vector rotation;
    working.GetRotation(rotation);
    const Vector translation = working.GetTranslation();
    auto number = [](double value, int places) {
        CString text;
        text.Format("%.*f", places, value);
        return text;
    };
    CString count;
    count.Format("%d", m_measurements->GetSize() > 1 ? int(m_measurements->GetSize() - 1) : 0);
    table.AddTextCell(0, 0, BKWLang.Get("# Meas."));
    table.AddTextCell(0, 1, count);
    const struct {
        const char* label;
        const char* axes[3];
        Vector value;
    } rows[] = {{"Position", {"X", "Y", "Z"}, translation}, {"Rotation", {"Rx", "Ry", "Rz"}, rotation}};
    UINT row = 1;
    for (const auto& each : rows) {
        table.AddTextCell(row, 0, BKWLang.Get(each.label));
        for (UINT axis = 0; axis < 3; ++axis)
            table.AddTextCell(row, 1 + axis, BKWLang.Get(each.axes[axis]));
        ++row;
        table.AddEmptyCell(row, 0);
        table.AddTextCell(row, 1, number(each.value.x, decimals));
        table.AddTextCell(row, 2, number(each.value.y, decimals));
        table.AddTextCell(row, 3, number(each.value.z, decimals));
        ++row;
    }
    table.AddTextCell(row, 0, BKWLang.Get("Scale Factor"));
    table.AddTextCell(row, 1, number(m_scaleFactor, 6));
    return true;
}

bool Instrument::GetNotes(CStringArray&)
{
    return false;
}

void Instrument::RemoveMeasuredPoints()
{
    CTDoc* document = GetDocument();
    if (!document)
        return;
    CollectionArray& database = document->GetDatabase();
    InstrumentMeasurementArray& records = *m_measurements;
    // Removing a point removes every record naming it, this instrument's too. A record whose point is
    // gone (or never was) is removed alone, so that the walk always ends with no stored record left.
    while (records.GetSize() > 1) {
        const unsigned long before = records.GetSize();
        const TargetRef point = records.GetAt(1ul)->GetTargetRef();
        if (database.IsValidTargetRef(point))
            database.RemoveTarget(point);
        if (records.GetSize() == before)
            database.RemoveMeasurement(MeasurementRef(GetRef(), MeasurementIndex(1)));
    }
}
