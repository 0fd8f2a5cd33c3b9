#pragma once
// A report item of old job files: instruments stored in their fifth version hold a list of them,
// which is read and dropped. Nothing makes new ones.
#include "platform/core/Arrays.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class QSReportItem : public CObject
{
    DECLARE_SERIAL(QSReportItem)
public:
    QSReportItem() = default;
    // Version byte 0, the two texts, then the text list.
    void Serialize(CArchive& ar) override;

    CString m_strFirst;
    CString m_strSecond;
    CStringArray m_lines;
};
