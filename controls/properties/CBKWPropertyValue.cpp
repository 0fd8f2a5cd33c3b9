#include "controls/properties/CBKWPropertyValue.h"

#include "controls/properties/CExtGridCellStringCustomPrompt.h"
#include "platform/ui/propertygrid/CExtPropertyGridCtrl.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>

IMPLEMENT_DYNAMIC(CBKWPropertyValue, CExtPropertyValue)
IMPLEMENT_DYNAMIC(CBKWPropertyValueString, CBKWPropertyValue)
IMPLEMENT_DYNAMIC(CBKWPropertyValueStringConstant, CBKWPropertyValue)
IMPLEMENT_DYNAMIC(CBKWPropertyValueInteger, CBKWPropertyValue)
IMPLEMENT_DYNAMIC(CBKWPropertyValueDouble, CBKWPropertyValue)
IMPLEMENT_DYNAMIC(CBKWPropertyValueBoolean, CBKWPropertyValue)
IMPLEMENT_DYNAMIC(CBKWPropertyValueEnumeration, CBKWPropertyValue)
IMPLEMENT_DYNAMIC(CBKWPropertyValueStringCustomPrompt, CBKWPropertyValue)

namespace
{
// The text after leading blanks, with a leading '+' dropped (a '-' is kept for the parsers).
const char* NumberStart(const CString& text)
{
    const char* p = text.GetString();
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    if (*p == '+' && p[1] != '-')
        ++p;
    return p;
}

// Digits beyond the range read as the nearest end of it, as wcstol does.
int ReadInteger(const CString& text)
{
    const char* p = NumberStart(text);
    long long value = 0;
    if (std::from_chars(p, p + std::char_traits<char>::length(p), value).ec == std::errc::result_out_of_range)
        value = *p == '-' ? LLONG_MIN : LLONG_MAX;
    return int(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// "inf", "nan" and numbers beyond the double's range give 0: no number.
double ReadDouble(const CString& text)
{
    const char* p = NumberStart(text);
    double value = 0.0;
    std::from_chars(p, p + std::char_traits<char>::length(p), value);
    return std::isfinite(value) ? value : 0.0;
}
} // namespace

CBKWPropertyValue::CBKWPropertyValue(const CString& name, const CString& description) : CExtPropertyValue(name)
{
    DescriptionSet(description);
}

CExtPropertyGridCtrl* CBKWPropertyValue::GetOwner() const
{
    return dynamic_cast<CExtPropertyGridCtrl*>(CWnd::FromHandle(m_ownerWindow));
}

void CBKWPropertyValue::SetOwner(CExtPropertyGridCtrl* owner)
{
    m_ownerWindow = owner ? owner->GetSafeHwnd() : nullptr;
}

CExtGridCell* CBKWPropertyValue::EditedCell(CExtGridCell* cell) { return cell ? cell : ValueActiveGet(); }

CBKWPropertyValueString::CBKWPropertyValueString(const CString& name, const CString& description, CString* variable)
    : CBKWBoundPropertyValue(name, description, variable, RUNTIME_CLASS(CExtGridCellString))
{
}

CBKWPropertyValue* CBKWPropertyValueString::Clone() const
{
    return new CBKWPropertyValueString(NameGet(), DescriptionGet(), m_variable);
}

void CBKWPropertyValueString::UpdateFromData()
{
    ValueActiveGet()->TextSet(*m_variable);
}

void CBKWPropertyValueString::Apply(CExtGridCell* cell)
{
    if (CExtGridCell* edited = EditedCell(cell))
        Store(*edited);
    UpdateFromData();
}

void CBKWPropertyValueString::Store(CExtGridCell& cell)
{
    *m_variable = cell.TextGet();
}

CBKWPropertyValueStringConstant::CBKWPropertyValueStringConstant(const CString& name, const CString& description,
                                                                 const CString& text)
    : CBKWPropertyValue(name, description)
{
    CExtGridCell* cell = ValueActiveGetByRTC(RUNTIME_CLASS(CExtGridCellString));
    cell->TextSet(text);
    cell->ModifyStyle(CExtGridCell::StyleNoEditor);
    cell->ModifyStyle(CExtGridCell::StyleReadOnly);
}

CBKWPropertyValue* CBKWPropertyValueStringConstant::Clone() const
{
    return new CBKWPropertyValueStringConstant(NameGet(), DescriptionGet(), ValueActiveGet()->TextGet());
}

CBKWPropertyValueInteger::CBKWPropertyValueInteger(const CString& name, const CString& description, int* variable)
    : CBKWBoundPropertyValue(name, description, variable, RUNTIME_CLASS(CExtGridCellString))
{
}

CBKWPropertyValue* CBKWPropertyValueInteger::Clone() const
{
    return new CBKWPropertyValueInteger(NameGet(), DescriptionGet(), m_variable);
}

void CBKWPropertyValueInteger::UpdateFromData()
{
    CString text;
    text.Format("%d", *m_variable);
    ValueActiveGet()->TextSet(text);
}

void CBKWPropertyValueInteger::Apply(CExtGridCell* cell)
{
    if (CExtGridCell* edited = EditedCell(cell))
        Store(*edited);
    UpdateFromData();
}

void CBKWPropertyValueInteger::Store(CExtGridCell& cell)
{
    *m_variable = ReadInteger(cell.TextGet());
}

CBKWPropertyValueDouble::CBKWPropertyValueDouble(const CString& name, const CString& description, double* variable)
    : CBKWBoundPropertyValue(name, description, variable, RUNTIME_CLASS(CExtGridCellString))
{
}

CBKWPropertyValue* CBKWPropertyValueDouble::Clone() const
{
    return new CBKWPropertyValueDouble(NameGet(), DescriptionGet(), m_variable);
}

void CBKWPropertyValueDouble::UpdateFromData()
{
    // Room for every double in fixed notation (DBL_MAX has 309 digits), whatever the process locale.
    char buffer[320];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, *m_variable, std::chars_format::fixed, 3);
    // Only what was written is shown; a failed conversion shows nothing rather than the buffer.
    ValueActiveGet()->TextSet(error == std::errc() ? CString(std::string(buffer, end).c_str()) : CString());
}

void CBKWPropertyValueDouble::Apply(CExtGridCell* cell)
{
    if (CExtGridCell* edited = EditedCell(cell))
        Store(*edited);
    UpdateFromData();
}

void CBKWPropertyValueDouble::Store(CExtGridCell& cell)
{
    *m_variable = ReadDouble(cell.TextGet());
}

CBKWPropertyValueBoolean::CBKWPropertyValueBoolean(const CString& name, const CString& description, int* variable)
    : CBKWBoundPropertyValue(name, description, variable, RUNTIME_CLASS(CExtGridCellCheckBox))
{
}

CBKWPropertyValue* CBKWPropertyValueBoolean::Clone() const
{
    return new CBKWPropertyValueBoolean(NameGet(), DescriptionGet(), m_variable);
}

void CBKWPropertyValueBoolean::UpdateFromData()
{
    static_cast<CExtGridCellCheckBox*>(ValueActiveGet())->SetCheck(*m_variable != 0);
}

void CBKWPropertyValueBoolean::Apply(CExtGridCell* cell)
{
    if (CExtGridCell* edited = EditedCell(cell))
        Store(*edited);
    UpdateFromData();
}

void CBKWPropertyValueBoolean::Store(CExtGridCell& cell)
{
    if (auto* box = dynamic_cast<CExtGridCellCheckBox*>(&cell))
        *m_variable = box->GetCheck() ? 1 : 0;
}

CBKWPropertyValueEnumeration::CBKWPropertyValueEnumeration(const CString& name, const CString& description,
                                                           int* variable)
    : CBKWBoundPropertyValue(name, description, variable, RUNTIME_CLASS(CExtGridCellComboBox))
{
}

void CBKWPropertyValueEnumeration::AddOption(const CString& text, int itemValue)
{
    auto* combo = static_cast<CExtGridCellComboBox*>(ValueActiveGet());
    combo->SetItemData(combo->AddString(text), LPARAM(itemValue));
}

CBKWPropertyValue* CBKWPropertyValueEnumeration::Clone() const
{
    auto* copy = new CBKWPropertyValueEnumeration(NameGet(), DescriptionGet(), m_variable);
    const auto* combo = static_cast<const CExtGridCellComboBox*>(ValueActiveGet());
    for (int i = 0; i < combo->GetCount(); ++i)
        copy->AddOption(combo->GetString(i), int(combo->GetItemData(i)));
    return copy;
}

void CBKWPropertyValueEnumeration::UpdateFromData()
{
    auto* combo = static_cast<CExtGridCellComboBox*>(ValueActiveGet());
    int choice = 0;
    while (choice < combo->GetCount() && combo->GetItemData(choice) != LPARAM(*m_variable))
        ++choice;
    combo->SetCurSel(choice < combo->GetCount() ? choice : -1);
}

void CBKWPropertyValueEnumeration::Apply(CExtGridCell* cell)
{
    if (CExtGridCell* edited = EditedCell(cell))
        Store(*edited);
    UpdateFromData();
}

void CBKWPropertyValueEnumeration::Store(CExtGridCell& cell)
{
    const auto* combo = dynamic_cast<const CExtGridCellComboBox*>(&cell);
    if (combo && combo->GetCurSel() >= 0)
        *m_variable = int(combo->GetItemData(combo->GetCurSel()));
}

CBKWPropertyValueStringCustomPrompt::CBKWPropertyValueStringCustomPrompt(
    const CString& name, const CString& description, CString* variable, int setting, int tag,
    CBKWPropertyValueStringCustomPromptCB* callback)
    : CBKWBoundPropertyValue(name, description, variable, RUNTIME_CLASS(CExtGridCellStringCustomPrompt)),
      m_setting(setting), m_callback(callback)
{
    m_tag = tag;
    auto* cell = static_cast<CExtGridCellStringCustomPrompt*>(ValueActiveGet());
    cell->SetOwningValue(m_self);
    cell->m_callback = callback;
    UpdateFromData();
}

CBKWPropertyValue* CBKWPropertyValueStringCustomPrompt::Clone() const
{
    return new CBKWPropertyValueStringCustomPrompt(NameGet(), DescriptionGet(), m_variable, m_setting, m_tag,
                                                   m_callback);
}

void CBKWPropertyValueStringCustomPrompt::UpdateFromData()
{
    ValueActiveGet()->TextSet(*m_variable);
}

void CBKWPropertyValueStringCustomPrompt::Apply(CExtGridCell* cell)
{
    if (CExtGridCell* edited = EditedCell(cell))
        Store(*edited);
    UpdateFromData();
}

void CBKWPropertyValueStringCustomPrompt::Store(CExtGridCell& cell)
{
    *m_variable = cell.TextGet();
}
