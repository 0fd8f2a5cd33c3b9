#pragma once
// "Double List Properties": a list argument's numbers, one line each, added from the entry field and deleted by
// their line.
#include "olmarek/DoubleArray.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DMPDoubleList : public CDialog
{
public:
    static constexpr UINT IDD = IDD_MP_DOUBLE_LIST;

    explicit DMPDoubleList(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;

    // Appends the entry's value; a text that is no number is refused with the framework's message.
    void OnAdd();
    // Removes the selected line's value; nothing without a selection.
    void OnDelete();

    DoubleArray m_values;
    double m_entry = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

private:
    void FillList();
};
