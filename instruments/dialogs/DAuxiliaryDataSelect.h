#pragma once
// "Auxiliary Data Select": one auxiliary data item name chosen from a list shown in alphabetical
// order; OK without a choice gives an empty name.
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"

class DAuxiliaryDataSelect : public CDialog
{
public:
    static constexpr UINT IDD = 194;
    static constexpr UINT kItems = 4001;

    explicit DAuxiliaryDataSelect(const CStringArray& names, CWnd* parent = nullptr);

    const CString& GetSelection() const { return m_strSelected; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    const CStringArray& m_names;
    int m_selectedIndex = -1;
    CString m_strSelected;
};
