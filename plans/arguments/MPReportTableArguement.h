#pragma once
// The table of a report, always defined in place: one mode, no reference to it or from it.
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPArguement.h"
#include "plans/values/MPReportTableData.h"

// Version byte 0, then the table's record.
class MPArgReturnReportTable : public MPArgReturn
{
    DECLARE_SERIAL(MPArgReturnReportTable)
public:
    void Serialize(CArchive& ar) override;
    virtual void Assign(const MPArgReturnReportTable& other) { m_value.CopyFrom(other.m_value); }

    MPReportTableData m_value;
};

class MPReportTableArguement : public MPArguement
{
    DECLARE_SERIAL(MPReportTableArguement)
public:
    MPReportTableArguement();
    // The value cell is never typed into.
    int SetMode(int row, int column, const CString& mode, GridDialog* grid) override;
    // Mode "Define Table": the table dialog on a copy of the table, taken back after OK.
    void Edit() override;
    // The table's title, in every mode.
    CString GetDisplayText() override;
    // A copy with the table of the value in use, title and column widths included.
    MPArguement* Clone() override;
    MPArgReturnReportTable& Own() const;
};
