/*
 * Gives the derived checks their shared services: storing the check kind, aligning to the datums,
 * folding angles, filling the property grid and writing the alignment block of a report. An
 * evaluation obtains its transform from AlignForEvaluation, which also has the residuals computed
 * when the fit succeeds. Those statistics sit in three arrays indexed by datum compartment, and
 * GetDatumFitStatistics and AddDatumAlignmentRows read them later. Property stores are built in
 * layers, each one filled with copies from the layer below before it is shown.
 */
#include "gdt/BKWFeatureCheckBase.h"

#include "document/CTDoc.h"
#include "document/settings/VXJobUnitsProfile.h"
#include "gdt/AnnotationTextRecord.h"
#include "gdt/CheckReportCells.h"
#include "gdt/DatumBase.h"
#include "gdt/DatumList.h"
#include "gdt/OstregaUnitsProfile.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWUnits.h"
#include "olmarek/Transform.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/propertygrid/CExtPropertyGridCtrl.h"
#include "reports/GReportTable.h"

#include <cmath>

IMPLEMENT_SERIAL(BKWFeatureCheckBase, FeatureCheckBase, 0)

BKWFeatureCheckBase::BKWFeatureCheckBase()
{
    m_checkFamily = 2;
}

BKWFeatureCheckBase& BKWFeatureCheckBase::operator=(const BKWFeatureCheckBase& other)
{
    if (this == &other)
        return *this;
    FeatureCheckBase::operator=(other);
    m_checkKind = other.m_checkKind;
    return *this;
}

void BKWFeatureCheckBase::Serialize(CArchive& ar)
{
    FeatureCheckBase::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(1) << m_checkKind;
        return;
    }
    // The version byte is read before anything it governs. A version 0 stream leaves m_checkKind
    // as it was, and a later field has to follow the kind behind a higher version test.
    BYTE version;
    ar >> version;
    if (version >= 1)
        ar >> m_checkKind;
}

void BKWFeatureCheckBase::AddMessagesForDatumsWithoutPoints()
{
    CArray<DatumBase*> datums;
    m_datums.CollectDatums(datums);
    for (INT_PTR i = 0; i < datums.GetSize(); ++i)
        if (datums[i]->GetMeasuredPoints().GetPointCount() == 0) {
            CString text;
            text.Format("%s %s", BKWLang.Get("need measurements for Datum").GetString(),
                        datums[i]->GetName().GetString());
            m_messages.Add(text);
        }
}

void BKWFeatureCheckBase::AlignForEvaluation(Transform& transform, int& aligned)
{
    // Both outputs are set first, so that each early return leaves the identity and 0 behind.
    transform.SetIdentity();
    aligned = 0;
    if (m_datums.GetDatumCount() == 0)
        return;
    CTDoc* document = GetDocument();
    CStringArray alignmentMessages;
    if (!document || !document->AlignToDatums(m_datums, alignmentMessages, 0)) {
        // The evaluation goes on with the identity; the alignment's own messages are dropped.
        m_messages.Add(BKWLang.Get("Datum Alignment Failed"));
        return;
    }
    transform = document->GetDatumAlignmentTransform();
    aligned = 1;
    // Reached only after a successful alignment, because the residuals are taken under the
    // transform just obtained.
    ComputeDatumResiduals(transform);
}

double BKWFeatureCheckBase::FoldedDegrees(double radians)
{
    // FoldAngle compares against 90 and 180, so the conversion has to deliver degrees.
    return FoldAngle(BKWUnits::Angle::Convert(radians, OstregaUnitsProfile(), VXJobUnitsProfile()));
}

// Direction and sign are both dropped, so opposite directions count as parallel. 350 becomes -10
// and returns 10; 170 becomes 10; -100 becomes -80 and returns 80.
double BKWFeatureCheckBase::FoldAngle(double angle)
{
    // Into (-180, 180] first: a difference of two directions near the +-180 seam is a small turn.
    while (angle > 180.0)
        angle -= 360.0;
    // The bound is inclusive here and exclusive above, so -180 turns into 180 and then folds to 0,
    // just as 180 does.
    while (angle <= -180.0)
        angle += 360.0;
    if (angle > 90.0)
        angle = 180.0 - angle;
    if (angle < -90.0)
        angle = -180.0 - angle;
    return std::fabs(angle);
}

void BKWFeatureCheckBase::UpdateAnnotation(AnnotationTextRecord& record)
{
    FeatureCheckBase::UpdateAnnotation(record);
    // Set after the base call, so that it replaces whatever symbol the common part wrote.
    record.SymbolText = "\u00A3";
}

void BKWFeatureCheckBase::BuildPropertyStore(int argument)
{
    CBKWPropertyStore& store = m_ownCheckStore.Recreate();
    store.m_filled = TRUE;
    // The common store must be complete before its values are copied into this one; the qualified
    // call builds only that layer.
    FeatureCheckBase::BuildPropertyStore(argument);
    CBKWPropertyStore::AppendCopies(*GetPropertyStore(), store);
}

bool BKWFeatureCheckBase::FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument)
{
    // This call is virtual. An override must still run the base version, since m_ownCheckStore is
    // the store shown below.
    BuildPropertyStore(argument);
    return ShowStore(*m_ownCheckStore.Get(), grid);
}

bool BKWFeatureCheckBase::ShowStore(CBKWPropertyStore& store, CExtPropertyGridCtrl& grid)
{
    // Values are refreshed before the grid receives the store, so it starts from the current
    // variables.
    store.UpdateValues();
    store.SetValueOwner(&grid);
    return grid.PropertyStoreSet(&store);
}

BKWFeatureCheckBase* BKWFeatureCheckBase::CopySettingsFrom(const BKWFeatureCheckBase* other)
{
    // Null and self are accepted and change nothing. The result is this object in each case,
    // whereas the hole check's override returns null when it cannot copy.
    if (other && other != this)
        *this = *other;
    return this;
}

UINT BKWFeatureCheckBase::GetPropertyBitmapId(const CExtPropertyValue*) const
{
    return 0;
}

void BKWFeatureCheckBase::GetDatumFitStatistics(int compartment, double& largest, double& average,
                                               double& deviation) const
{
    // An index outside 0 to 2 falls back to the primary compartment, so -1 and 3 both read entry
    // 0.
    const int c = compartment < 0 || compartment > 2 ? 0 : compartment;
    largest = m_datumResidualMax[c];
    average = m_datumResidualMean[c];
    deviation = m_datumResidualStdDev[c];
}

// Writes eight rows: title, headings, motion, residual title, compartments and three statistics.
// The row is a reference and ends on the first free one; started at 5, the block fills 5 to 12 and
// leaves row at 13.
void BKWFeatureCheckBase::AddDatumAlignmentRows(GReportTable& table, int& row, const Transform& alignment,
                                                bool tierNames) const
{
    ReportCells::AddCentredText(table, row, 0, BKWLang.Get("Datum Alignment Results"), 7, ReportCells::kLineBelow);
    GReportTableCell* title = nullptr;
    if (table.FindCell(UINT(row), 0, title))
        title->SetBackgroundColor(RGB(200, 200, 200));
    ++row;
    static const char* const headings[] = {"", "Tx", "Ty", "Tz", "Rx", "Ry", "Rz"};
    for (UINT column = 0; column < 7; ++column)
        table.AddTextCell(UINT(row), column, column ? BKWLang.Get(headings[column]) : CString());
    ++row;
    Vector translation(0, 0, 0), rotation(0, 0, 0);
    // Without a document the motion stays zero and the row is still written, so the layout does
    // not change.
    if (const CTDoc* document = GetDocument())
        document->GetMotionInWorkingFrame(alignment, translation, rotation);
    table.AddTextCell(UINT(row), 0, BKWLang.Get("Fit Transform"));
    const double motion[] = {translation.x, translation.y, translation.z, rotation.x, rotation.y, rotation.z};
    for (UINT column = 1; column <= 6; ++column)
        table.AddDoubleCell(UINT(row), column, motion[column - 1]);
    for (UINT column = 2; column <= 4; ++column)
        table.SetCellBorders(UINT(row), column, ReportCells::kLineBelow);
    ++row;
    ReportCells::AddCentredText(table, row++, 2, BKWLang.Get("Datum Alignment Residuals"), 3, ReportCells::kLineBelow);
    // The order primary, secondary, tertiary must match the index of the residual arrays, because
    // column 2 + t shows both the compartment's heading and its values.
    const DatumList* tiers[3] = {&m_datums.GetPrimary(), &m_datums.GetSecondary(), &m_datums.GetTertiary()};
    for (int t = 0; t < 3; ++t)
        ReportCells::AddCentredText(table, row, 2 + t, tierNames ? tiers[t]->GetNamesText() : tiers[t]->GetText(), 1,
                                    ReportCells::kLineBelow);
    ++row;
    const char* const labels[] = {"Fit Residuals Max", "Fit Residuals Avg", "Fit Residuals StdDev"};
    const double* values[] = {m_datumResidualMax, m_datumResidualMean, m_datumResidualStdDev};
    for (int r = 0; r < 3; ++r, ++row) {
        table.AddTextCell(UINT(row), 0, BKWLang.Get(labels[r]));
        for (int t = 0; t < 3; ++t)
            table.AddDoubleCell(UINT(row), UINT(2 + t), values[r][t]);
    }
}
