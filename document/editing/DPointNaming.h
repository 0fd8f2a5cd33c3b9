#pragma once
// "Point Naming": the group that receives new points (chosen from the caller's list or typed) and
// the prefix and suffix added to each source point's name; a label line says what will be made.
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"

class DPointNaming : public CDialog
{
public:
    static constexpr UINT IDD = 464;
    static constexpr UINT kLabel = 5231;
    static constexpr UINT kGroup = 4217;
    static constexpr UINT kPrefix = 4308;
    static constexpr UINT kSuffix = 4324;

    explicit DPointNaming(const CStringArray& groups, CWnd* parent = nullptr);

    CString m_strLabel;
    CString m_strGroup;
    CString m_strPrefix;
    CString m_strSuffix;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    const CStringArray& m_groups;
};
