/*
 * Describes the destination of a report and the two instructions that steer Excel output, and
 * stores each in its own versioned record. The kind in ReportOutput decides which of the other
 * fields count: collection and item for targets inside the job, the file for external ones. The
 * same kind decides whether position and mode instructions apply, which the help methods report.
 * Editing runs through DReportOutputProp, which works on copies of the fields.
 */
#include "reports/ReportOutput.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"
#include "reports/ReportPropertyDialogs.h"

IMPLEMENT_SERIAL(ReportOutput, CObject, 0)
IMPLEMENT_SERIAL(ReportSetOutputMode, CObject, 0)
IMPLEMENT_SERIAL(ReportSetOutputPosition, CObject, 0)

void ReportOutput::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(1) << LONG(m_nKind) << m_strCollection << m_strItem << m_strFile << m_strTemplateFile;
        return;
    }
    BYTE version;
    LONG kind;
    ar >> version >> kind >> m_strCollection >> m_strItem >> m_strFile;
    m_nKind = int(kind);
    // Cleared first because a version 0 record has no template, and an object that is loaded again
    // would otherwise keep its previous one.
    m_strTemplateFile.Empty();
    if (version != 0)
        ar >> m_strTemplateFile;
}

void ReportOutput::CopyFrom(const ReportOutput& other)
{
    m_nKind = other.m_nKind;
    m_strCollection = other.m_strCollection;
    m_strItem = other.m_strItem;
    m_strFile = other.m_strFile;
    m_strTemplateFile = other.m_strTemplateFile;
}

CString ReportOutput::GetDescription() const
{
    CString text;
    // Format takes variable arguments, so the strings are passed as plain character pointers. They
    // stay valid because the members do not change during the call.
    const char* collection = m_strCollection;
    const char* item = m_strItem;
    const char* file = m_strFile;
    switch (m_nKind) {
    case None: text = "None"; break;
    case ReportDocument: text.Format("VX Report:  %s::%s", collection, item); break;
    case DocumentItem: text.Format("VX Document:  %s::%s", collection, item); break;
    case PdfFile: text.Format("Adobe PDF File: %s", file); break;
    case RtfFile: text.Format("RTF File: %s", file); break;
    case ExcelFile: text.Format("Excel File: %s", file); break;
    case EmbeddedWorkbook: text.Format("Embedded Excel Workbook: %s::%s", collection, item); break;
    // An unlisted kind yields an empty description.
    default: break;
    }
    return text;
}

bool ReportOutput::EditProperties()
{
    DReportOutputProp dialog;
    // The template file is not handed to the dialog, so it survives an edit unchanged. The dialog
    // has no button for the Excel kinds: kind 5 shows none checked and comes back as 5 unless the
    // user picks another.
    dialog.m_nKind = m_nKind;
    dialog.m_strCollection = m_strCollection;
    dialog.m_strItem = m_strItem;
    dialog.m_strFile = m_strFile;
    DlgFontCode::PreModalWithFont(&dialog, DReportOutputProp::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    m_nKind = dialog.m_nKind;
    m_strCollection = dialog.m_strCollection;
    m_strItem = dialog.m_strItem;
    m_strFile = dialog.m_strFile;
    return true;
}

namespace
{
bool IsExcelKind(int kind)
{
    return kind == ReportOutput::ExcelFile || kind == ReportOutput::EmbeddedWorkbook;
}
} // namespace

bool ReportOutput::GetOutputPositionHelp(CString& text) const
{
    // The text is filled in on both paths; the return value only tells whether a position has an
    // effect.
    if (!IsExcelKind(m_nKind)) {
        text = BKWLang.Get("Output positions are not supported for the selected output type and will be ignored.");
        return false;
    }
    text = BKWLang.Get(
        "This controls where the data is written in the workbook starting with the next report instruction and "
        "should be in the below format:\n\n<worksheet>!<cell>\n\nBoth <worksheet> and <cell> are optional, but if "
        "only <cell> is specified a leading ! must still be used.  You may also use #NAME to refer to a named cell.  "
        "Examples are shown below:\n\nmySheet - upper left cell of mySheet\n!A6 - cell A6 in the first "
        "sheet\nsomeSheet!D23 - cell D23 in someSheet");
    return true;
}

bool ReportOutput::GetOutputModeHelp(CString& text) const
{
    if (!IsExcelKind(m_nKind)) {
        text = BKWLang.Get("Output modes are not supported for the chosen output type and will be ignored.");
        return false;
    }
    text = BKWLang.Get("Replace writes over existing cell contents, Insert pushes existing rows down to make room "
                       "for the report content.");
    return true;
}

void ReportSetOutputMode::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The mode is stored in one byte, so only its low eight bits survive: 2 comes back as 2,
        // but 258 would also come back as 2.
        ar << BYTE(0) << BYTE(m_nMode & 0xFF);
        return;
    }
    BYTE version, mode;
    ar >> version >> mode;
    m_nMode = mode;
}

CString ReportSetOutputMode::GetDescription() const
{
    if (m_nMode == Insert)
        return "INSERT";
    if (m_nMode == Replace)
        return "REPLACE";
    // Loading does not check the range, so a stored 0 or 3 ends up here.
    return "INVALID";
}

void ReportSetOutputPosition::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_strPosition;
        return;
    }
    BYTE version;
    // The position is kept as plain text; its worksheet and cell form is not checked here.
    ar >> version >> m_strPosition;
}
