/*
 * Lets the user edit a list of doubles: TakeEntry reads the entry field into m_entry and appends
 * it to m_values.
 */
#include "plans/editor/DMPDoubleList.h"

#include "document/TextExchange.h"
#include "platform/ui/CDataExchange.h"

namespace
{
const platform::DialogRegistration doubleListDialog([] {
    return DMPValueListDialog::ListTemplate(DMPDoubleList::IDD, "Double List Properties");
});
} // namespace

DMPDoubleList::DMPDoubleList(CWnd* parent) : DMPValueListDialog(IDD, "DMPDoubleList", parent) {}

void DMPDoubleList::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_TextDouble(dx, int(IDC_VALUE_LIST_ENTRY), m_entry);
}

CString DMPDoubleList::ValueText(int index) const
{
    CString line;
    // Six decimals are shown whatever the value: 0.5 reads 0.500000, and 0.0000001 reads 0.000000
    // though m_values keeps it exactly.
    line.Format("%f", m_values[index]);
    return line;
}

bool DMPDoubleList::TakeEntry()
{
    if (!UpdateData(TRUE))
        return false;
    m_values.Add(m_entry);
    return true;
}
