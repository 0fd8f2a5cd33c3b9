#include "objects/DVectorTolerance.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
constexpr const char* kRowNames[4] = {"X", "Y", "Z", "Magnitude"};

int LimitId(int row, int field)
{
    return int(IDC_VT_FIRST_LIMIT) + 4 * row + field;
}

platform::DialogTemplate ToleranceTemplate()
{
    platform::DialogTemplate dialog(DVectorTolerance::IDD, "Vector Tolerance", CRect(0, 0, 260, 170));
    for (int row = 0; row < 4; ++row) {
        dialog.Group(kRowNames[row])
            .Check(LimitId(row, 0), "High Tolerance")
            .Edit(LimitId(row, 1))
            .Check(LimitId(row, 2), "Low Tolerance")
            .Edit(LimitId(row, 3))
            .EndGroup();
    }
    dialog.Button(IDC_VT_ENABLE_ALL, "Enable All")
        .Button(IDC_VT_DISABLE_ALL, "Disable All")
        .Button(IDC_VT_SET_ALL_HIGH, "Set All High")
        .Button(IDC_VT_SET_ALL_LOW, "Set All Low")
        .Button(IDC_VT_SET_ALL_PLUS_MINUS, "Set All +/-")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
    return dialog;
}

const platform::DialogRegistration vectorToleranceDialog(ToleranceTemplate());
} // namespace

DVectorTolerance::DVectorTolerance() : CDialog(IDD)
{
    MapCommand(IDC_VT_ENABLE_ALL, &DVectorTolerance::OnEnableAll);
    MapCommand(IDC_VT_DISABLE_ALL, &DVectorTolerance::OnDisableAll);
    MapCommand(IDC_VT_SET_ALL_HIGH, &DVectorTolerance::OnSetAllHigh);
    MapCommand(IDC_VT_SET_ALL_LOW, &DVectorTolerance::OnSetAllLow);
    MapCommand(IDC_VT_SET_ALL_PLUS_MINUS, &DVectorTolerance::OnSetAllPlusMinus);
}

BOOL DVectorTolerance::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DVectorTolerance::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    for (int row = 0; row < 4; ++row)
        m_rows[row].Exchange(dx, LimitId(row, 0), LimitId(row, 1), LimitId(row, 2), LimitId(row, 3));
}

template <class Change> void DVectorTolerance::ChangeAll(Change change)
{
    if (!UpdateData(TRUE))
        return;
    for (LimitValues& row : m_rows)
        change(row);
    UpdateData(FALSE);
}

void DVectorTolerance::OnEnableAll()
{
    ChangeAll([](LimitValues& row) { row.highOn = row.lowOn = 1; });
}

void DVectorTolerance::OnDisableAll()
{
    ChangeAll([](LimitValues& row) { row.highOn = row.lowOn = 0; });
}

void DVectorTolerance::OnSetAllHigh()
{
    ChangeAll([this](LimitValues& row) { row.high = m_rows[0].high; });
}

void DVectorTolerance::OnSetAllLow()
{
    ChangeAll([this](LimitValues& row) { row.low = m_rows[0].low; });
}

void DVectorTolerance::OnSetAllPlusMinus()
{
    ChangeAll([](LimitValues& row) { row.low = -row.high; });
}
