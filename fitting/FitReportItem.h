#pragma once
// The result text of a fit or query kept in the job: a titled list of lines.
#include "platform/core/Arrays.h"

class FitReportItem : public CObject
{
    DECLARE_SERIAL(FitReportItem)
public:
    FitReportItem() = default;
    ~FitReportItem() override = default;

    // Version byte 0 (ignored), name, kind, the lines.
    void Serialize(CArchive& ar) override;

    CString m_strName = "Unspecified Name";
    CString m_strKind = "Fit"; // query commands set "Query"
    CStringArray m_lines;
};
