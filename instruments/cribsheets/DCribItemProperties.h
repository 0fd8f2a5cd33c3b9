#pragma once
// "Crib Item Properties Dialog": one crib sheet step's collection, group and point names, its
// measurement mode, its note lines and whether the next step follows by itself; modal.
#include "olmarek/ui/MultiLineEdit.h"
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CribItem;

class DCribItemProperties : public CDialog
{
public:
    static constexpr UINT IDD = IDD_CRIB_ITEM_PROPERTIES;

    explicit DCribItemProperties(CWnd* parent = nullptr);
    // Filled from the step.
    void Take(const CribItem& item);
    // The dialog's values into the step.
    void Give(CribItem& item) const;

    CString m_collection;
    CString m_group;
    CString m_target;
    CString m_mode;
    CStringArray m_notes;
    int m_autoIncrement = 1;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    MultiLineEdit m_notesEdit;
};
