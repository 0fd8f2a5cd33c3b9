#pragma once
// "Import XYZ and Offset File": a "<Name> <X> <Y> <Z>" file, a "<Name> <Offset>" file matched to it
// by point name, and the point group that receives them.
#include "platform/ui/CDialog.h"

class DImportXYZAndOffset : public CDialog
{
public:
    static constexpr UINT IDD = 370;
    static constexpr int IDC_POINT_FILE = 4308;
    static constexpr int IDC_OFFSET_FILE = 4324;
    static constexpr int IDC_GROUP_NAME = 4309;
    static constexpr int IDC_BROWSE_POINT_FILE = 4069;
    static constexpr int IDC_BROWSE_OFFSET_FILE = 4071;

    explicit DImportXYZAndOffset(CWnd* parent = nullptr);

    CString m_pointFile;
    CString m_offsetFile;
    CString m_groupName;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void Browse(int edit, const char* title, const char* extension, const char* initial, const char* filter);
};
