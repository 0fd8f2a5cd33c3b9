#pragma once
// The system-information block of HTML reports: program version, job file, date and time, length
// unit and reference frame of one job, as a centred two-column table.
#include "platform/core/Arrays.h"
#include "platform/core/CObject.h"

class CTDoc;

class GReportWrapper : public CObject
{
public:
    explicit GReportWrapper(const CTDoc& document) : m_document(document) {}

    // Appends the table's entries, then two empty paragraphs.
    void GetSystemInfoHtml(CStringArray& lines) const;

private:
    const CTDoc& m_document;
};
