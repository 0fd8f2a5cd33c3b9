#pragma once
// Where a report goes: the output kind with the job item or file it names, and the template
// workbook that Excel outputs start from.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class ReportOutput : public CObject
{
    DECLARE_SERIAL(ReportOutput)
public:
    enum Kind {
        None = 0,
        ReportDocument = 1,
        DocumentItem = 2,
        PdfFile = 3,
        RtfFile = 4,
        ExcelFile = 5,
        EmbeddedWorkbook = 6,
    };

    ReportOutput() = default;
    void Serialize(CArchive& ar) override;
    virtual void CopyFrom(const ReportOutput& other);

    CString GetDescription() const;
    // Edits kind, collection, item and file; false on Cancel.
    bool EditProperties();
    // The help text of the Excel position and mode instructions; false, with a "not supported"
    // text, for kinds other than the Excel ones.
    bool GetOutputPositionHelp(CString& text) const;
    bool GetOutputModeHelp(CString& text) const;

    int m_nKind = ReportDocument;
    CString m_strCollection;
    CString m_strItem = "My Report";
    CString m_strFile = "MyReport.pdf";
    CString m_strTemplateFile;
};

// From its place in the instructions on: Excel output inserts rows (1) or writes over cells (2).
class ReportSetOutputMode : public CObject
{
    DECLARE_SERIAL(ReportSetOutputMode)
public:
    enum Mode { Insert = 1, Replace = 2 };

    ReportSetOutputMode() = default;
    void Serialize(CArchive& ar) override;
    virtual void CopyFrom(const ReportSetOutputMode& other) { m_nMode = other.m_nMode; }
    CString GetDescription() const;

    int m_nMode = Insert;
};

// From its place in the instructions on: where Excel output writes, "<worksheet>!<cell>" or "#NAME".
class ReportSetOutputPosition : public CObject
{
    DECLARE_SERIAL(ReportSetOutputPosition)
public:
    ReportSetOutputPosition() = default;
    void Serialize(CArchive& ar) override;
    virtual void CopyFrom(const ReportSetOutputPosition& other) { m_strPosition = other.m_strPosition; }
    CString GetDescription() const { return m_strPosition; }

    CString m_strPosition;
};
