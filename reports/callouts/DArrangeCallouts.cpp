/*
 * Lays out a small dialog in code, registers it at program start and passes its three arrange
 * buttons on to the callout page. Each handler lets the page move its boxes and then has the
 * document update its views, so the result shows while the dialog is open. The dialog keeps no
 * positions itself; it holds only a reference to the page, which must outlive it.
 */
#include "reports/callouts/DArrangeCallouts.h"

#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/DialogTemplate.h"
#include "reports/CalloutPage.h"

namespace
{
platform::DialogTemplate ArrangeTemplate()
{
    platform::DialogTemplate dialog(DArrangeCallouts::IDD, "Auto-arrange Callouts", CRect(0, 0, 200, 100));
    dialog.Button(int(IDC_ARRANGE_RADIALLY), "Arrange Radially", 0, CRect(7, 7, 193, 21))
        .Button(int(IDC_ARRANGE_OPTIMIZE), "Remove Overlaps using Optimization", 0, CRect(7, 26, 193, 40))
        .Button(int(IDC_ARRANGE_UNDO), "Undo Changes", 0, CRect(7, 45, 193, 59))
        .DefButton(IDOK, "OK", 0, CRect(86, 79, 136, 93))
        .Button(IDCANCEL, "Cancel", 0, CRect(143, 79, 193, 93));
    return dialog;
}

const platform::DialogRegistration arrangeDialog([] { return ArrangeTemplate(); });

void UpdateView()
{
    if (CTDoc* document = GetCurrentDoc())
        document->UpdateView();
}
} // namespace

DArrangeCallouts::DArrangeCallouts(CalloutPage& page, CWnd* parent) : CDialog(IDD, parent), m_page(page)
{
    // The ids must be those of the template's buttons, or a button does nothing.
    MapCommand(IDC_ARRANGE_RADIALLY, &DArrangeCallouts::OnArrangeRadially);
    MapCommand(IDC_ARRANGE_OPTIMIZE, &DArrangeCallouts::OnOptimize);
    MapCommand(IDC_ARRANGE_UNDO, &DArrangeCallouts::OnUndo);
}

BOOL DArrangeCallouts::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DArrangeCallouts::OnArrangeRadially()
{
    m_page.ArrangeRadially();
    UpdateView();
}

void DArrangeCallouts::OnOptimize()
{
    m_page.OptimizePlacement();
    UpdateView();
}

void DArrangeCallouts::OnUndo()
{
    m_page.RestorePositions();
    UpdateView();
}
