#pragma once
// "Make Points from Clouds": the group, name prefix and starting number of points made from picked
// cloud points, their target offset, and optional thinning to a spacing. The settings are kept in
// a file of the operator's settings folder between commands and program runs.
#include "platform/ui/CDialog.h"

class CTDoc;

class DMakePointsFromCloud : public CDialog
{
public:
    static constexpr UINT IDD = 468;
    static constexpr UINT kInfo = 5094;
    static constexpr UINT kGroup = 4308;
    static constexpr UINT kPrefix = 4324;
    static constexpr UINT kStart = 4309;
    static constexpr UINT kOffset = 4335;
    static constexpr UINT kSubSample = 4109;
    static constexpr UINT kSpacing = 4310;
    static constexpr UINT kUnits = 5098;

    explicit DMakePointsFromCloud(const CTDoc& document, CWnd* parent = nullptr);

    // Version byte 0, group, prefix, starting number, offset (inches), thinning flag, spacing
    // (inches). A record that cannot be read whole changes nothing.
    void Serialize(CArchive& ar) override;
    // The settings file; without a settings folder nothing is read or written.
    void LoadSettings();
    void SaveSettings();

    CString m_strInfo;
    CString m_strGroup = "cloudpts";
    CString m_strPrefix = "pt";
    int m_start = 1;
    double m_offset = 0.0;
    int m_subSample = 0;
    double m_spacing = 0.0;
    CString m_strUnits;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnDestroy() override;
    void OnShowWindow(BOOL show, UINT status) override;

private:
    const CTDoc& m_document;
};
