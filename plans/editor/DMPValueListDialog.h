#pragma once
// What the plan editor's value-list dialogs share: the list of the values, one line each, the entry
// field with "Add", "Delete" on the selected line, and the window place kept under the dialog's name.
#include "platform/ui/CDialog.h"
#include "platform/ui/DialogTemplate.h"

class DMPValueListDialog : public CDialog
{
public:
    BOOL OnInitDialog() override;
    // Takes the entry into the values when the kind accepts it.
    void OnAdd();
    // Removes the selected line's value; nothing without a selection.
    void OnDelete();
    // The layout of such a dialog, with its caption.
    static platform::DialogTemplate ListTemplate(UINT id, const char* caption);

protected:
    DMPValueListDialog(UINT id, const char* placeName, CWnd* parent);

    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

    virtual int ValueCount() const = 0;
    virtual CString ValueText(int index) const = 0;
    // Reads the entry field and appends its value; false when the entry is refused.
    virtual bool TakeEntry() = 0;
    virtual void RemoveValue(int index) = 0;

private:
    void FillList();

    const char* m_placeName;
};
