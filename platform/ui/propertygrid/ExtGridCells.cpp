/*
 * Implements the cells' copying and archiving in layers: an override of Assign or Serialize runs
 * the base cell's part, the text and style, before its own data. Clone builds on this by creating
 * an object of the runtime class and calling the virtual Assign on it. Storing and loading must
 * keep the same field order, or an archive no longer reads back.
 */
#include "platform/ui/propertygrid/ExtGridCells.h"

#include "platform/archive/CArchive.h"
#include "platform/core/Exceptions.h"

IMPLEMENT_DYNCREATE(CExtGridCell, CObject)
IMPLEMENT_DYNCREATE(CExtGridCellString, CExtGridCell)
IMPLEMENT_DYNCREATE(CExtGridCellCheckBox, CExtGridCell)
IMPLEMENT_DYNCREATE(CExtGridCellComboBox, CExtGridCell)
IMPLEMENT_DYNCREATE(CExtGridCellFile, CExtGridCell)

DWORD CExtGridCell::ModifyStyle(DWORD add, DWORD remove)
{
    const DWORD old = m_style;
    // Bits are removed before others are added, so a bit named in both arguments ends up set.
    m_style = (m_style & ~remove) | add;
    return old;
}

void CExtGridCell::Assign(const CExtGridCell& other)
{
    m_text = other.m_text;
    m_style = other.m_style;
}

CExtGridCell* CExtGridCell::Clone() const
{
    // The new cell has this cell's own class, so the dynamic_cast in an overridden Assign succeeds
    // and the kind's data is copied too. The caller receives a raw pointer to a newly created
    // object.
    auto* copy = static_cast<CExtGridCell*>(GetRuntimeClass()->CreateObject());
    copy->Assign(*this);
    return copy;
}

void CExtGridCell::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_text << m_style;
    else
        ar >> m_text >> m_style;
}

void CExtGridCellCheckBox::Assign(const CExtGridCell& other)
{
    CExtGridCell::Assign(other);
    if (const auto* box = dynamic_cast<const CExtGridCellCheckBox*>(&other))
        m_check = box->m_check;
}

void CExtGridCellCheckBox::Serialize(CArchive& ar)
{
    CExtGridCell::Serialize(ar);
    if (ar.IsStoring())
        ar << m_check;
    else {
        ar >> m_check;
        // An archive may hold any integer here; a stored 5 becomes 1, which keeps the two-state
        // rule of SetCheck.
        m_check = m_check ? 1 : 0;
    }
}

int CExtGridCellComboBox::AddString(const CString& text)
{
    m_choices.push_back({text, 0});
    return int(m_choices.size()) - 1;
}

void CExtGridCellComboBox::SetItemData(int index, LPARAM data)
{
    if (index >= 0 && index < GetCount())
        m_choices[size_t(index)].data = data;
}

LPARAM CExtGridCellComboBox::GetItemData(int index) const
{
    return index >= 0 && index < GetCount() ? m_choices[size_t(index)].data : 0;
}

CString CExtGridCellComboBox::GetString(int index) const
{
    return index >= 0 && index < GetCount() ? m_choices[size_t(index)].text : CString();
}

void CExtGridCellComboBox::SetCurSel(int index)
{
    // With three choices, 0 to 2 are kept while 3 or -5 becomes -1. GetString(-1) is empty, so
    // selecting none also clears the cell's text.
    m_selected = index >= 0 && index < GetCount() ? index : -1;
    TextSet(GetString(m_selected));
}

void CExtGridCellComboBox::Assign(const CExtGridCell& other)
{
    CExtGridCell::Assign(other);
    if (const auto* combo = dynamic_cast<const CExtGridCellComboBox*>(&other)) {
        m_choices = combo->m_choices;
        m_selected = combo->m_selected;
    }
}

void CExtGridCellComboBox::Serialize(CArchive& ar)
{
    CExtGridCell::Serialize(ar);
    if (ar.IsStoring()) {
        ar << int(m_choices.size());
        for (const Choice& choice : m_choices)
            ar << choice.text << LONGLONG(choice.data);
        ar << m_selected;
        return;
    }
    int count = 0;
    ar >> count;
    // Checked before the allocation, since a negative count would turn into a huge size_t.
    if (count < 0 || count > 100000)
        throw CArchiveException(CArchiveException::badIndex, "The cell holds a bad number of choices.");
    m_choices.assign(size_t(count), {});
    for (Choice& choice : m_choices) {
        // Item data is archived as LONGLONG, so the layout does not depend on the width of LPARAM.
        LONGLONG data;
        ar >> choice.text >> data;
        choice.data = LPARAM(data);
    }
    ar >> m_selected;
    if (m_selected < -1 || m_selected >= count)
        m_selected = -1;
}

void CExtGridCellFile::OnButtonPressed(CExtPropertyGridWnd&) {}
