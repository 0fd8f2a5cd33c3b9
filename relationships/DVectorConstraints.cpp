#include "relationships/DVectorConstraints.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
platform::DialogTemplate VectorConstraintsTemplate()
{
    constexpr const char* rowNames[4] = {"X", "Y", "Z", "Magnitude"};
    platform::DialogTemplate dialog(DVectorConstraints::IDD, "Vector Constraints", CRect(0, 0, 260, 170));
    for (int row = 0; row < 4; ++row) {
        dialog.Group(rowNames[row])
            .Check(DVectorConstraints::LimitId(row, 0), "High Limit")
            .Edit(DVectorConstraints::LimitId(row, 1))
            .Check(DVectorConstraints::LimitId(row, 2), "Low Limit")
            .Edit(DVectorConstraints::LimitId(row, 3))
            .EndGroup();
    }
    dialog.DefButton(IDOK, "OK").Button(IDCANCEL, "Cancel");
    return dialog;
}

const platform::DialogRegistration vectorConstraintsDialog(VectorConstraintsTemplate());
} // namespace

DVectorConstraints::DVectorConstraints() : CDialog(IDD) {}

BOOL DVectorConstraints::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DVectorConstraints::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    for (int row = 0; row < 4; ++row)
        m_rows[row].Exchange(dx, LimitId(row, 0), LimitId(row, 1), LimitId(row, 2), LimitId(row, 3));
}
