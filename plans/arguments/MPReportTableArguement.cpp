#include "plans/arguments/MPReportTableArguement.h"

#include "platform/grid/GridDialog.h"
#include "olmarek/ui/DlgFontCode.h"
#include "plans/editor/DMPReportTable.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(MPArgReturnReportTable, MPArgReturn, 0)
IMPLEMENT_SERIAL(MPReportTableArguement, MPArguement, 0)

void MPArgReturnReportTable::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    m_value.Serialize(ar);
}

MPReportTableArguement::MPReportTableArguement()
{
    Define(220, "Report Table", {"Define Table"}, {}, new MPArgReturnReportTable);
}

MPArgReturnReportTable& MPReportTableArguement::Own() const
{
    return *static_cast<MPArgReturnReportTable*>(m_value);
}

int MPReportTableArguement::SetMode(int row, int column, const CString& mode, GridDialog* grid)
{
    m_mode = mode;
    if (grid)
        grid->OnGridCellToggled(row, column, 1);
    return 0;
}

void MPReportTableArguement::Edit()
{
    if (!ModeIs("Define Table"))
        return;
    DMPReportTable dialog(GetWrapper());
    dialog.m_table.CopyFrom(Own().m_value);
    DlgFontCode::PreModalWithFont(&dialog, DMPReportTable::IDD);
    if (dialog.DoModal() == IDOK)
        Own().m_value.CopyFrom(dialog.m_table);
}

CString MPReportTableArguement::GetDisplayText()
{
    return Own().m_value.m_title;
}

MPArguement* MPReportTableArguement::Clone()
{
    auto* copy = new MPReportTableArguement;
    copy->CopyDefinition(*this);
    if (auto* table = ValueAs<MPArgReturnReportTable>(HasOwners() ? GetValue() : m_value))
        copy->Own().Assign(*table);
    return copy;
}
