#pragma once
// "View List": the job's stored views; add the current view, edit, delete, reset to the four
// standard views, and apply one with a double click.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CListBox;
class CTDoc;

class DViewList : public CDialog
{
public:
    static constexpr UINT IDD = IDD_VIEW_LIST;

    explicit DViewList(CTDoc& document, CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CListBox& List() const;
    void FillList();
    void ListChanged();
    // The index of the selected view in the job's list, or -1.
    int SelectedView() const;
    void OnAddCurrent();
    void OnEdit();
    void OnDelete();
    void OnDeleteAll();
    void OnResetDefaults();
    void OnApply();

    CTDoc& m_document;
};
