#include "objects/VectorLimitsDialog.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "res/resource.h"

namespace
{
// By row X, Y, Z, magnitude.
constexpr UINT kHighOnIds[4] = {IDC_VECTOR_LIMIT_X_HIGH_ON, IDC_VECTOR_LIMIT_Y_HIGH_ON, IDC_VECTOR_LIMIT_Z_HIGH_ON,
                                IDC_VECTOR_LIMIT_MAGNITUDE_HIGH_ON};
constexpr UINT kHighIds[4] = {IDC_VECTOR_LIMIT_X_HIGH, IDC_VECTOR_LIMIT_Y_HIGH, IDC_VECTOR_LIMIT_Z_HIGH,
                              IDC_VECTOR_LIMIT_MAGNITUDE_HIGH};
constexpr UINT kLowOnIds[4] = {IDC_VECTOR_LIMIT_X_LOW_ON, IDC_VECTOR_LIMIT_Y_LOW_ON, IDC_VECTOR_LIMIT_Z_LOW_ON,
                               IDC_VECTOR_LIMIT_MAGNITUDE_LOW_ON};
constexpr UINT kLowIds[4] = {IDC_VECTOR_LIMIT_X_LOW, IDC_VECTOR_LIMIT_Y_LOW, IDC_VECTOR_LIMIT_Z_LOW,
                             IDC_VECTOR_LIMIT_MAGNITUDE_LOW};
constexpr const char* kColumns[4] = {"X", "Y", "Z", "Magnitude"};

// A row's title at the left, then per column a switch and its value.
constexpr int kTitleWidth = 60, kColumnLeft = 70, kColumnWidth = 60, kSwitchWidth = 10, kRowHeight = 14;
} // namespace

VectorLimitsDialog::VectorLimitsDialog(UINT idd) : CDialog(idd) {}

platform::DialogTemplate VectorLimitsDialog::Layout(UINT idd, const CString& caption, const CString& highRow,
                                                    const CString& lowRow, Preset first, Preset second)
{
    platform::DialogTemplate dialog(idd, caption, CRect(0, 0, 320, 150));
    for (int column = 0; column < 4; ++column) {
        const int left = kColumnLeft + column * kColumnWidth;
        dialog.Static(-1, kColumns[column], 0, CRect(left + kSwitchWidth, 7, left + kColumnWidth - 4, 7 + kRowHeight));
    }
    const struct {
        const CString& title;
        const UINT* onIds;
        const UINT* valueIds;
        int top;
    } rows[2] = {{highRow, kHighOnIds, kHighIds, 24}, {lowRow, kLowOnIds, kLowIds, 44}};
    for (const auto& row : rows) {
        dialog.Static(-1, row.title, 0, CRect(7, row.top, 7 + kTitleWidth, row.top + kRowHeight));
        for (int column = 0; column < 4; ++column) {
            const int left = kColumnLeft + column * kColumnWidth;
            dialog.Check(int(row.onIds[column]), "", 0, CRect(left, row.top, left + kSwitchWidth, row.top + kRowHeight))
                .Edit(int(row.valueIds[column]), 0,
                      CRect(left + kSwitchWidth, row.top, left + kColumnWidth - 4, row.top + kRowHeight));
        }
    }
    dialog.Group("Set Values", -1, CRect(7, 66, 250, 100))
        .Edit(IDC_VECTOR_LIMIT_SET_VALUE, 0, CRect(14, 80, 70, 94))
        .Button(IDC_VECTOR_LIMIT_SET_ALL_HIGH, "Set All High", 0, CRect(76, 80, 130, 94))
        .Button(IDC_VECTOR_LIMIT_SET_ALL_LOW, "Set All Low", 0, CRect(134, 80, 188, 94))
        .Button(IDC_VECTOR_LIMIT_SET_ALL_PLUS_MINUS, "Set All +/-", 0, CRect(192, 80, 244, 94))
        .EndGroup();
    dialog.Button(int(first.id), first.text, 0, CRect(7, 110, 67, 124))
        .Button(int(second.id), second.text, 0, CRect(71, 110, 131, 124))
        .DefButton(IDOK, "OK", 0, CRect(200, 128, 254, 142))
        .Button(IDCANCEL, "Cancel", 0, CRect(258, 128, 312, 142));
    return dialog;
}

BOOL VectorLimitsDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void VectorLimitsDialog::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    for (int row = 0; row < 4; ++row) {
        DDX_Check(dx, int(kHighOnIds[row]), m_rows[row].highOn);
        DDX_Check(dx, int(kLowOnIds[row]), m_rows[row].lowOn);
        ExchangeNumber(dx, int(kHighIds[row]), m_rows[row].high);
        ExchangeNumber(dx, int(kLowIds[row]), m_rows[row].low);
    }
    ExchangeNumber(dx, IDC_VECTOR_LIMIT_SET_VALUE, m_setValue);
}

void VectorLimitsDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    for (Row row : {x, y, z, magnitude}) {
        if (m_rows[row].IsInverted()) {
            AfxMessageBox(BKWLang.Get(InvertedMessage(row)), MB_OK);
            return;
        }
    }
    EndDialog(IDOK);
}

void VectorLimitsDialog::SpreadHigh()
{
    for (LimitValues& row : m_rows)
        row.high = m_setValue;
}

void VectorLimitsDialog::SpreadLow()
{
    for (LimitValues& row : m_rows)
        row.low = m_setValue;
}

void VectorLimitsDialog::SpreadPlusMinus()
{
    for (LimitValues& row : m_rows) {
        row.high = m_setValue;
        row.low = -m_setValue;
    }
}
