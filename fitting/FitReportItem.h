#pragma once
// The result text of a fit or query kept in the job: a titled list of lines.
#include "platform/core/Arrays.h"

class FitReportItem : public CObject
{
    DECLARE_SERIAL(FitReportItem)
public:
    // "Unspecified Name", of the kind "Fit", both in the user's language.
    FitReportItem();
    ~FitReportItem() override = default;

    // Version byte 0 (ignored), name, kind, the lines.
    void Serialize(CArchive& ar) override;

    CString m_strName;
    CString m_strKind; // query commands set "Query"
    CStringArray m_lines;
};
