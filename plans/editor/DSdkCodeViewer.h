#pragma once
// "SDK Code Viewer" (modeless, one per plan editor): the client source that runs the editor's plan
// step by step through the SDK, in Visual C++ or Visual Basic, also put on the clipboard.
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"

class MPWrapper;

class DSdkCodeViewer : public CDialog, public ModelessDialogHelper
{
public:
    DSdkCodeViewer(MPWrapper* plan, ModelessDialogTracker* tracker);

    // Writes the code of the chosen language into the text and on the clipboard; a plan that cannot
    // be written leaves both as they were.
    void Generate();
    void OnVisualCpp();
    void OnVisualBasic();

    const CString& GetCodeText() const { return m_codeText; }
    int GetLanguageChoice() const { return m_languageChoice; }

    BOOL OnInitDialog() override;
    void OnOK() override { DestroyWindow(); }
    void OnCancel() override { DestroyWindow(); }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    void PostNcDestroy() override;

private:
    MPWrapper* m_plan;
    CEdit m_codeEdit;
    CString m_codeText; // exchanged with the edit
    int m_languageChoice = 0; // 0 Visual C++, 1 Visual Basic
};
