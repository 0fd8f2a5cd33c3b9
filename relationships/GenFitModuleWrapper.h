#pragma once
// The pipe relationships module: a small menu dialog whose one action starts the two-object pick
// that makes a pipe-to-pipe relationship. The job keeps one for its life.
#include "platform/core/CObject.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class GenFitModuleWrapper : public CObject
{
public:
    // "Pipe Relationships Module", modal.
    void ShowMenu();
    // Selection mode 281 of the current view (" Select First Object ", " Select Second Object "),
    // not remembered for Repeat Command.
    void BeginPipeToPipe();
};

class DGenFitMenuDialog : public CDialog
{
    DECLARE_DYNCREATE(DGenFitMenuDialog)
public:
    static constexpr UINT IDD = IDD_GEN_FIT_MENU;

    // Without a module the action closes the dialog and starts nothing.
    explicit DGenFitMenuDialog(GenFitModuleWrapper* module = nullptr, CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

private:
    GenFitModuleWrapper* m_module;
};
