#pragma once
// "Add Shifted Point": the group and name of a point shifted onto a surface, the target offset to
// shift by and an additional offset that lasts for the program's run. OK refuses blank names and
// makes the group the document's current one.
#include "platform/ui/CDialog.h"

class CTDoc;

class DShiftedPoint : public CDialog
{
public:
    static constexpr UINT IDD = 175;
    static constexpr UINT kGroup = 4217;
    static constexpr UINT kPointName = 4308;
    static constexpr UINT kTargetOffset = 4309;
    static constexpr UINT kAdditionalOffset = 4313;

    explicit DShiftedPoint(CTDoc& document, CWnd* parent = nullptr);

    CString m_strGroup;
    CString m_strName;
    double m_targetOffset = 0.0;
    // The last additional offset entered (0.0 at start-up).
    static double s_additionalOffset;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    void FillGroups();

    CTDoc& m_document;
};
