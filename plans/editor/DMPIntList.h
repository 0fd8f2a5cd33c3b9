#pragma once
// "Integer List": a list argument's integers, one line each, added from the entry field and deleted by
// their line.
#include "olmarek/IntArray.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DMPIntList : public CDialog
{
public:
    static constexpr UINT IDD = IDD_MP_INT_LIST;

    explicit DMPIntList(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;

    // Appends the entry's value; a text that is no number is refused with the framework's message.
    void OnAdd();
    // Removes the selected line's value; nothing without a selection.
    void OnDelete();

    IntArray m_values;
    int m_entry = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

private:
    void FillList();
};
