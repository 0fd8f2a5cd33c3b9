#pragma once
// Common part of the per-item report options dialogs: the dialog edits its own copy of the options;
// its "Default Settings" buttons act at once, whatever closes the dialog afterwards: "Make Default"
// copies the dialog's values into the defaults of new items, "Apply to All" copies them into every
// item of the job that has these options and tells the operator so.
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "res/resource.h"

// The end of every such dialog's layout: its "Default Settings" group, OK and Cancel.
inline platform::DialogTemplate& WithDefaultSettingsButtons(platform::DialogTemplate& layout)
{
    return layout.Group("Default Settings")
        .Button(IDC_RO_MAKE_DEFAULT, "Make Default")
        .Button(IDC_RO_APPLY_TO_ALL, "Apply to All")
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
}

template <class Options> class DReportOptionsDialog : public CDialog
{
public:
    // The edited copy; after OK it holds the dialog's values.
    const Options& GetOptions() const { return m_options; }

protected:
    DReportOptionsDialog(UINT idd, const Options& options, const char* appliedMessage, CWnd* parent)
        : CDialog(idd, parent), m_options(options), m_appliedMessage(appliedMessage)
    {
        MapCommand(IDC_RO_MAKE_DEFAULT, &DReportOptionsDialog::OnMakeDefault);
        MapCommand(IDC_RO_APPLY_TO_ALL, &DReportOptionsDialog::OnApplyToAll);
    }

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        BKWLang.Translate(this);
        return TRUE;
    }

    void OnMakeDefault()
    {
        if (UpdateData(TRUE))
            Options::GetDefault().CopyFrom(m_options);
    }

    void OnApplyToAll()
    {
        if (!UpdateData(TRUE))
            return;
        Options::ApplyToAll(m_options);
        AfxMessageBox(BKWLang.Get(m_appliedMessage), MB_OK);
    }

    Options m_options;

private:
    const char* m_appliedMessage;
};
