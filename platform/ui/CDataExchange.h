#pragma once
// Dialog data exchange: DoDataExchange moves values between a dialog's members and its controls,
// towards the controls (UpdateData(FALSE)) or back with validation (UpdateData(TRUE)). A text that
// does not convert, or a value out of its range, shows the framework's message through the UI host,
// puts the focus on the control and fails the exchange: UpdateData returns FALSE and the fields
// after it are not read.
#include "platform/core/CString.h"

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate);

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    int m_idLastControl = 0;
    BOOL m_bEditLastControl = FALSE;

    // The dialog's control of that id, which a failure then points at. A dialog without that
    // control is a programming error: CInvalidArgException.
    CWnd* PrepareCtrl(int id);
    CWnd* PrepareEditCtrl(int id);
    // Ends the exchange (CUserException); the last control prepared gets the focus.
    [[noreturn]] void Fail();
    // Shows the framework's message and fails.
    [[noreturn]] void FailWithMessage(const CString& message);
};

// Texts and numbers of edit controls, read strictly: blanks around a number are allowed, nothing
// else. Numbers are written as the framework writes them (%d, %u, %.15g, %.6g).
void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, BYTE& value);
void DDX_Text(CDataExchange* dx, int id, short& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, long& value);
void DDX_Text(CDataExchange* dx, int id, float& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
// Check box state (0, 1, 2); the index of the checked radio button of the group starting at id.
void DDX_Check(CDataExchange* dx, int id, int& value);
void DDX_Radio(CDataExchange* dx, int id, int& value);
// Combo and list boxes: the selected index, or the text (selected by prefix, or exactly).
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
void DDX_CBString(CDataExchange* dx, int id, CString& value);
void DDX_CBStringExact(CDataExchange* dx, int id, CString& value);
void DDX_LBIndex(CDataExchange* dx, int id, int& index);
void DDX_LBString(CDataExchange* dx, int id, CString& value);
void DDX_LBStringExact(CDataExchange* dx, int id, CString& value);
void DDX_Slider(CDataExchange* dx, int id, int& value);
// Binds a control object to the dialog's control of that id, once.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);

// Validation after the field's exchange, when reading.
void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars);
void DDV_MinMaxByte(CDataExchange* dx, BYTE value, BYTE minimum, BYTE maximum);
void DDV_MinMaxShort(CDataExchange* dx, short value, short minimum, short maximum);
void DDV_MinMaxInt(CDataExchange* dx, int value, int minimum, int maximum);
void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minimum, UINT maximum);
void DDV_MinMaxLong(CDataExchange* dx, long value, long minimum, long maximum);
void DDV_MinMaxFloat(CDataExchange* dx, float const& value, float minimum, float maximum);
void DDV_MinMaxDouble(CDataExchange* dx, double const& value, double minimum, double maximum);

namespace platform {
// The framework's number reading and writing, shared with the program's own exchange functions.
bool ParseStrictInteger(const CString& text, bool allowSign, long long& value);
bool ParseStrictDouble(const CString& text, double& value);
CString FormatDouble(double value, int significantDigits);
// The framework's message for a text that is not a number.
extern const char* const ParseRealMessage;
// Sets a window's text only when it differs, as the exchange does.
void SetWindowTextIfChanged(CWnd* wnd, const CString& text);
} // namespace platform
