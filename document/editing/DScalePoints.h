#pragma once
// "Scale Points": the group to copy, the frame whose origin and axes the scaling uses, the three axis
// factors (each may be computed from a thermal expansion with its "CTE" button) and the new group's
// name. OK refuses an empty name and replaces a taken one by a suggestion.
#include "document/database/BlobRef.h"
#include "platform/ui/CDialog.h"

class CTDoc;

class DScalePoints : public CDialog
{
public:
    static constexpr UINT IDD = 557;
    static constexpr int IDC_GROUP = 4500;
    static constexpr int IDC_CONTENT = 4501;
    static constexpr int IDC_NEW_GROUP = 4308;
    static constexpr int IDC_FRAME = 4461;
    static constexpr int IDC_FACTORS[3] = {4309, 4335, 4336};
    static constexpr int IDC_CTE[3] = {4069, 4085, 4087};

    DScalePoints(CTDoc& doc, const BlobRef& frame, const BlobRef& group, CWnd* parent = nullptr);

    CString m_strGroup;
    CString m_strContent;
    CString m_strNewGroup;
    CString m_strFrame;
    double m_factors[3] = {1.0, 1.0, 1.0};

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void ComputeFactorFromExpansion(int axis);

    CTDoc& m_doc;
    BlobRef m_frame;
    BlobRef m_group;
};
