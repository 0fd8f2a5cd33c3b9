// The framework's data exchange and validation functions.
#include "platform/core/Exceptions.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CSliderCtrl.h"

#include <limits>
#include <type_traits>

using platform::FormatDouble;
using platform::ParseRealMessage;
using platform::ParseStrictDouble;
using platform::ParseStrictInteger;
using platform::SetWindowTextIfChanged;

namespace {

const char* const ParseInt = "Please enter an integer.";
const char* const ParseUInt = "Please enter a positive integer.";
const char* const ParseByte = "Please enter an integer between 0 and 255.";
// FillIn puts the limits, already formatted as text, in place of %1 and %2.
const char* const IntRange = "Please enter an integer between %1 and %2.";
const char* const RealRange = "Please enter a number between %1 and %2.";
const char* const StringSize = "Please enter no more than %1 characters.";

// 15 and 6 are the decimal digits that a double and a float are sure to keep.
constexpr int DoubleDigits = 15;
constexpr int FloatDigits = 6;

// Replaces %1 and then %2 over the whole text, so a first value containing %2 would be changed as
// well; the callers pass only formatted numbers. With 1 and 10, IntRange reads "Please enter an
// integer between 1 and 10."
CString FillIn(const char* pattern, const CString& first, const CString& second = "")
{
    CString text = pattern;
    text.Replace("%1", first);
    text.Replace("%2", second);
    return text;
}

// Widens to 64 bits so that one format serves every integer type; a BYTE of 65 is written as 65,
// not as the letter A.
template <class T>
CString IntText(T value)
{
    CString text;
    if constexpr (std::is_signed_v<T>)
        text.Format("%lld", static_cast<long long>(value));
    else
        text.Format("%llu", static_cast<unsigned long long>(value));
    return text;
}

// An integer member: written with %d or %u, read strictly within the type's range.
template <class T>
void ExchangeInteger(CDataExchange* dx, int id, T& value, const char* failure)
{
    CWnd* edit = dx->PrepareEditCtrl(id);
    if (!dx->m_bSaveAndValidate) {
        SetWindowTextIfChanged(edit, IntText(value));
        return;
    }
    CString text;
    edit->GetWindowText(text);
    long long parsed = 0;
    // The lower limit is compared as signed. The upper one is compared as unsigned, and only for
    // positive numbers, so a negative one cannot wrap into a huge value. For a short, 40000
    // exceeds 32767 and fails. The code relies on FailWithMessage not returning: nothing else
    // keeps a rejected number out of the member.
    if (!ParseStrictInteger(text, std::is_signed_v<T>, parsed) || parsed < (long long)std::numeric_limits<T>::min() ||
        (parsed > 0 && (unsigned long long)parsed > (unsigned long long)std::numeric_limits<T>::max()))
        dx->FailWithMessage(failure);
    value = T(parsed);
}

// Both limits are allowed values, and nothing is checked while the controls are being filled. The
// limits come twice, as numbers for the test and as text for the message. A NaN fails both
// comparisons and is therefore refused.
template <class T>
void CheckRange(CDataExchange* dx, T value, T minimum, T maximum, const CString& low, const CString& high,
                const char* pattern)
{
    if (!dx->m_bSaveAndValidate || (value >= minimum && value <= maximum))
        return;
    dx->FailWithMessage(FillIn(pattern, low, high));
}

// A control of another class ends in an exception that names the id, so callers use the result
// without a null check. List and Button follow the same rule.
CComboBox* Combo(CDataExchange* dx, int id)
{
    CWnd* control = dx->PrepareCtrl(id);
    auto* combo = dynamic_cast<CComboBox*>(control);
    if (!combo)
        throw CInvalidArgException(IntText(id) + " is not a combo box.");
    return combo;
}

CListBox* List(CDataExchange* dx, int id)
{
    CWnd* control = dx->PrepareCtrl(id);
    auto* list = dynamic_cast<CListBox*>(control);
    if (!list)
        throw CInvalidArgException(IntText(id) + " is not a list box.");
    return list;
}

// Takes the control instead of the exchange, so the caller runs PrepareCtrl itself.
CButton* Button(CWnd* control, int id)
{
    auto* button = dynamic_cast<CButton*>(control);
    if (!button)
        throw CInvalidArgException(IntText(id) + " is not a button.");
    return button;
}

} // namespace

const char* const platform::ParseRealMessage = "Please enter a number.";

// Text needs no parsing, so an empty control is accepted and gives an empty string.
void DDX_Text(CDataExchange* dx, int id, CString& value)
{
    CWnd* edit = dx->PrepareEditCtrl(id);
    if (dx->m_bSaveAndValidate)
        edit->GetWindowText(value);
    else
        SetWindowTextIfChanged(edit, value);
}

// In these overloads the member's type sets the accepted range and the last argument only the
// message; 300 typed for a BYTE fails with ParseByte.
void DDX_Text(CDataExchange* dx, int id, BYTE& value) { ExchangeInteger(dx, id, value, ParseByte); }
void DDX_Text(CDataExchange* dx, int id, short& value) { ExchangeInteger(dx, id, value, ParseInt); }
void DDX_Text(CDataExchange* dx, int id, int& value) { ExchangeInteger(dx, id, value, ParseInt); }
void DDX_Text(CDataExchange* dx, int id, UINT& value) { ExchangeInteger(dx, id, value, ParseUInt); }
void DDX_Text(CDataExchange* dx, int id, long& value) { ExchangeInteger(dx, id, value, ParseInt); }

void DDX_Text(CDataExchange* dx, int id, double& value)
{
    CWnd* edit = dx->PrepareEditCtrl(id);
    if (!dx->m_bSaveAndValidate) {
        SetWindowTextIfChanged(edit, FormatDouble(value, DoubleDigits));
        return;
    }
    CString text;
    edit->GetWindowText(text);
    double parsed = 0;
    if (!ParseStrictDouble(text, parsed))
        dx->FailWithMessage(ParseRealMessage);
    // Assigned from a local, so the member is not touched while the text is being parsed.
    value = parsed;
}

void DDX_Text(CDataExchange* dx, int id, float& value)
{
    CWnd* edit = dx->PrepareEditCtrl(id);
    if (!dx->m_bSaveAndValidate) {
        SetWindowTextIfChanged(edit, FormatDouble(value, FloatDigits));
        return;
    }
    CString text;
    edit->GetWindowText(text);
    double parsed = 0;
    if (!ParseStrictDouble(text, parsed))
        dx->FailWithMessage(ParseRealMessage);
    // Parsed as a double and then narrowed, so a later DDV_MinMaxFloat checks the rounded float
    // and not the number as typed.
    value = float(parsed);
}

// 0, 1 and 2 mean unchecked, checked and indeterminate. Any other value is shown as unchecked, so
// a member holding 5 is read back as 0 if the user changes nothing.
void DDX_Check(CDataExchange* dx, int id, int& value)
{
    CButton* button = Button(dx->PrepareCtrl(id), id);
    if (dx->m_bSaveAndValidate)
        value = button->GetCheck();
    else
        button->SetCheck(value < 0 || value > 2 ? 0 : value);
}

// The id must be that of the group's first button, since the walk only goes forward through the
// siblings. Other controls between the buttons are passed over without being counted. Saving gives
// the index of the checked button, or -1 when there is none; loading an index that no button has
// unchecks them all.
void DDX_Radio(CDataExchange* dx, int id, int& value)
{
    CWnd* first = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    for (CWnd* wnd = first; wnd; wnd = wnd->GetWindow(GW_HWNDNEXT)) {
        // The first button normally carries WS_GROUP itself, so it is exempt; otherwise the walk
        // would end before it looked at a button. The next control with the style belongs to
        // another group.
        if (wnd != first && (wnd->GetStyle() & WS_GROUP))
            break;
        auto* radio = dynamic_cast<CButton*>(wnd);
        if (!radio || !radio->IsRadioButton())
            continue;
        if (dx->m_bSaveAndValidate) {
            if (radio->GetCheck() == BST_CHECKED)
                value = index;
        } else {
            radio->SetCheck(index == value ? BST_CHECKED : BST_UNCHECKED);
        }
        // Counts radio buttons only: with a label between the first and second button, the second
        // still has index 1.
        ++index;
    }
}

// -1 stands for no selection in both directions: GetCurSel returns it, and SetCurSel clears the
// selection on it.
void DDX_CBIndex(CDataExchange* dx, int id, int& index)
{
    CComboBox* combo = Combo(dx, id);
    if (dx->m_bSaveAndValidate)
        index = combo->GetCurSel();
    else
        combo->SetCurSel(index);
}

void DDX_CBString(CDataExchange* dx, int id, CString& value)
{
    CComboBox* combo = Combo(dx, id);
    if (dx->m_bSaveAndValidate) {
        combo->GetWindowText(value);
        return;
    }
    // The search begins at the top and accepts an entry that merely starts with the value, so
    // "Top" can select "Top view". Text that matches no entry is put into the edit field, if the
    // combo box has one.
    if (combo->SelectString(-1, value) == CB_ERR && combo->HasEdit())
        SetWindowTextIfChanged(combo, value);
}

void DDX_CBStringExact(CDataExchange* dx, int id, CString& value)
{
    CComboBox* combo = Combo(dx, id);
    if (dx->m_bSaveAndValidate) {
        combo->GetWindowText(value);
        return;
    }
    // Here the entire entry has to match, unlike in DDX_CBString, so "Top" does not select "Top
    // view".
    const int found = combo->FindStringExact(-1, value);
    if (found != CB_ERR)
        combo->SetCurSel(found);
    else if (combo->HasEdit())
        SetWindowTextIfChanged(combo, value);
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index)
{
    CListBox* list = List(dx, id);
    if (dx->m_bSaveAndValidate)
        index = list->GetCurSel();
    else
        list->SetCurSel(index);
}

void DDX_LBString(CDataExchange* dx, int id, CString& value)
{
    CListBox* list = List(dx, id);
    if (dx->m_bSaveAndValidate) {
        const int selected = list->GetCurSel();
        // With nothing selected the string is emptied, so it does not keep an earlier choice.
        if (selected >= 0)
            list->GetText(selected, value);
        else
            value.Empty();
        return;
    }
    // A value that is not in the list clears the selection; saving afterwards yields an empty
    // string.
    if (list->SelectString(-1, value) == LB_ERR)
        list->SetCurSel(-1);
}

void DDX_LBStringExact(CDataExchange* dx, int id, CString& value)
{
    CListBox* list = List(dx, id);
    if (dx->m_bSaveAndValidate) {
        // Reading the selected text is the same for both variants; they differ only in how an
        // entry is found.
        DDX_LBString(dx, id, value);
        return;
    }
    // A failed search returns LB_ERR, which is -1, and SetCurSel(-1) clears the selection, so no
    // separate test is needed.
    list->SetCurSel(list->FindStringExact(-1, value));
}

void DDX_Slider(CDataExchange* dx, int id, int& value)
{
    auto* slider = dynamic_cast<CSliderCtrl*>(dx->PrepareCtrl(id));
    if (!slider)
        throw CInvalidArgException(IntText(id) + " is not a slider.");
    if (dx->m_bSaveAndValidate)
        value = slider->GetPos();
    else
        slider->SetPos(value);
}

// Ties the member object to its window once. Later exchanges, in either direction, find m_hWnd set
// and return.
void DDX_Control(CDataExchange* dx, int id, CWnd& control)
{
    if (control.m_hWnd)
        return;
    dx->PrepareCtrl(id);
    control.SubclassDlgItem(UINT(id), dx->m_pDlgWnd);
}

// Call this right after the DDX call for the same control: m_idLastControl is how it finds the
// control to limit.
void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars)
{
    if (!dx->m_bSaveAndValidate) {
        // The control then takes no more characters.
        if (CWnd* control = dx->m_pDlgWnd->GetDlgItem(dx->m_idLastControl)) {
            if (auto* edit = dynamic_cast<CEdit*>(control))
                edit->SetLimitText(UINT(maxChars));
            else if (auto* combo = dynamic_cast<CComboBox*>(control))
                combo->LimitText(maxChars);
        }
        return;
    }
    // Still checked on saving, because an edit control's limit holds for typing and not for text
    // set by the program.
    if (value.GetLength() > maxChars)
        dx->FailWithMessage(FillIn(StringSize, IntText(maxChars)));
}

// The range checks test the member and not the control, so they belong after the DDX_Text call
// that fills it.
void DDV_MinMaxByte(CDataExchange* dx, BYTE value, BYTE minimum, BYTE maximum)
{
    CheckRange(dx, value, minimum, maximum, IntText(minimum), IntText(maximum), IntRange);
}

void DDV_MinMaxShort(CDataExchange* dx, short value, short minimum, short maximum)
{
    CheckRange(dx, value, minimum, maximum, IntText(minimum), IntText(maximum), IntRange);
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int minimum, int maximum)
{
    CheckRange(dx, value, minimum, maximum, IntText(minimum), IntText(maximum), IntRange);
}

void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minimum, UINT maximum)
{
    CheckRange(dx, value, minimum, maximum, IntText(minimum), IntText(maximum), IntRange);
}

void DDV_MinMaxLong(CDataExchange* dx, long value, long minimum, long maximum)
{
    CheckRange(dx, value, minimum, maximum, IntText(minimum), IntText(maximum), IntRange);
}

// The limits are rounded to FloatDigits for the message only; the comparison uses them unrounded.
void DDV_MinMaxFloat(CDataExchange* dx, float const& value, float minimum, float maximum)
{
    CheckRange(dx, value, minimum, maximum, FormatDouble(minimum, FloatDigits), FormatDouble(maximum, FloatDigits),
               RealRange);
}

void DDV_MinMaxDouble(CDataExchange* dx, double const& value, double minimum, double maximum)
{
    CheckRange(dx, value, minimum, maximum, FormatDouble(minimum, DoubleDigits), FormatDouble(maximum, DoubleDigits),
               RealRange);
}
