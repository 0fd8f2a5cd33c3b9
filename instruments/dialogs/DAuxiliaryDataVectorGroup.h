#pragma once
// "Auxiliary Data Vector Group": which auxiliary data item gives the X, Y and Z component of the
// vector at each point ("Set" chooses one, "Clear" none), and the new vector group's name.
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"

class DAuxiliaryDataVectorGroup : public CDialog
{
public:
    static constexpr UINT IDD = 193;
    static constexpr UINT kName = 4002;
    static constexpr UINT kLabels[3] = {4003, 4004, 4005};
    static constexpr UINT kSetButtons[3] = {4006, 4007, 4008};
    static constexpr UINT kClearButtons[3] = {4009, 4010, 4011};

    DAuxiliaryDataVectorGroup(const CString& name, const CStringArray& items, CWnd* parent = nullptr);

    // The item of each axis (X, Y, Z); empty for none.
    CString m_strItems[3];
    CString m_strName;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    void SetItem(int axis);
    void ClearItem(int axis);

    const CStringArray& m_items;
};
