/*
 * Shows finished query lines and, on OK, passes them to the document's log and, if chosen, its
 * report items. The heading is copied but the lines are held by reference, so the caller's array
 * must live until the dialog closes. The two check boxes are tied to static members, which the
 * caller can read after OK.
 */
#include "relationships/DQueryResults.h"

#include "document/CTDoc.h"
#include "fitting/FitReportItem.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/DialogTemplate.h"

int DQueryResults::s_bAppendToReport = 0;
int DQueryResults::s_bCreateRelationship = 0;

namespace
{
const platform::DialogRegistration queryResultsDialog([] {
    return platform::DialogTemplate(DQueryResults::IDD, "Query Results", CRect(0, 0, 300, 220))
        .Static(IDC_QR_HEADING, "")
        .List(IDC_QR_LINES, 0)
        .Check(IDC_QR_APPEND, "Append to Report")
        .Check(IDC_QR_CREATE_RELATIONSHIP, "Create Relationship")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DQueryResults::DQueryResults(CTDoc& doc, const CString& heading, const CStringArray& lines, bool allowRelationship,
                             CWnd* parent)
    : CDialog(IDD, parent), m_doc(doc), m_heading(heading), m_lines(lines), m_bAllowRelationship(allowRelationship)
{
}

BOOL DQueryResults::OnInitDialog()
{
    // Clears a choice left from an earlier query before the base class loads the boxes. Otherwise
    // a hidden box could stay checked and ask for a relationship where none is allowed.
    if (!m_bAllowRelationship)
        s_bCreateRelationship = 0;
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    SetDlgItemText(IDC_QR_HEADING, m_heading);
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_QR_LINES));
    for (INT_PTR i = 0; i < m_lines.GetSize(); ++i)
        list->AddString(m_lines[i]);
    if (!m_bAllowRelationship)
        GetDlgItem(IDC_QR_CREATE_RELATIONSHIP)->ShowWindow(SW_HIDE);
    return TRUE;
}

void DQueryResults::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_QR_APPEND, s_bAppendToReport);
    DDX_Check(dx, IDC_QR_CREATE_RELATIONSHIP, s_bCreateRelationship);
}

void DQueryResults::OnOK()
{
    // Brings the boxes into the static flags first, because the next test depends on them.
    if (!UpdateData(TRUE))
        return;
    if (s_bAppendToReport) {
        auto* item = new FitReportItem;
        item->m_strName = m_heading;
        // The report item gets its own copy of the lines, as the caller's array may be gone later.
        item->m_lines.Copy(m_lines);
        m_doc.m_fitReportItems.Add(item);
    }
    m_doc.AddLogEntryWithLines(BKWLang.Get("Query: ") + m_heading, m_lines, LogEntry::eOperation);
    EndDialog(IDOK);
}
