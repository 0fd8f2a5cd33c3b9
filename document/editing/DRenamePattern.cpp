#include "document/editing/DRenamePattern.h"

#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinStyles.h"

namespace
{
const platform::DialogRegistration renamePatternDialog([] {
    return platform::DialogTemplate(DRenamePattern::IDD, "Pattern for Rename", CRect(0, 0, 180, 100))
        .Static(-1,
                "Pattern provides a base string in which %d is substituted with an incrementing value "
                "beginning with the specified starting value.",
                SS_CENTER)
        .Static(-1, "Pattern")
        .Edit(DRenamePattern::IDC_PATTERN)
        .Static(-1, "Starting Value")
        .Edit(DRenamePattern::IDC_START)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DRenamePattern::DRenamePattern(CWnd* parent) : CDialog(IDD, parent) {}

void DRenamePattern::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_PATTERN, m_pattern);
    DDX_Text(dx, IDC_START, m_start);
}
