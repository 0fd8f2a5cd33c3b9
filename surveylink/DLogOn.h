#pragma once
// The log-on dialog: the running main program (and its instrument) to connect to, and the address of the
// computer that runs the surveying software.
#include "olmarek/ui/VXBrowseTree.h"
#include "platform/ui/CDialog.h"
#include "surveylink/IPAddressField.h"

class DLogOn : public CDialog
{
public:
    explicit DLogOn(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    // Refused while no valid instance is picked; then the address is read.
    void OnOK() override;
    // The start-up help page, modal.
    void OnHelpButton();
    void OnDestroy() override;

    VXBrowseTree& GetTree() { return m_tree; }

    CString host;
    CString pickName;
    UINT port = 0;
    IPAddressField diderireAddress;
    // Where the help pages are ("ButtonHelp" below it).
    CString programDirectory;

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    VXBrowseTree m_tree;
};
