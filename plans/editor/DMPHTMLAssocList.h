#pragma once
// "HTML Keyword Associations": the keywords of a keyword association argument, one line
// "keyword  =  value" each, added, edited and removed on a working copy that the caller takes back after "Done" (closing the
// window discards the changes).
#include "plans/values/MPListElement.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CListBox;
class MPWrapper;

class DMPHTMLAssocList : public CDialog
{
public:
    static constexpr UINT IDD = IDD_MP_HTML_ASSOC_LIST;

    // Edits the caller's working list; the plan lets the association dialog pick references.
    DMPHTMLAssocList(MPHTMLAssocList& list, MPWrapper* plan, CWnd* parent = nullptr);

protected:
    // The window's place is restored when shown and kept when it goes.
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    BOOL OnInitDialog() override;
    void OnAdd();
    void OnEdit();
    void OnRemove();

private:
    CListBox& List() const;
    void FillList(int select);
    // The selected line, or -1 after telling the author to pick one.
    int SelectedLine() const;
    bool EditAssociation(MPHTMLAssoc& association);

    MPHTMLAssocList& m_list;
    MPWrapper* m_plan;
};
