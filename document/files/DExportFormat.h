#pragma once
// "ASCII Export": how points are written to a text file (write mode, separator, name style,
// coordinate system and the optional fields). The Overwrite and Append buttons show only when the
// file exists already.
#include "platform/ui/CDialog.h"

class DExportFormat : public CDialog
{
public:
    static constexpr UINT IDD = 317;
    static constexpr int IDC_FILE_NAME = 5573;
    static constexpr int IDC_OVERWRITE = 4876;
    static constexpr int IDC_APPEND = 4878;
    static constexpr int IDC_SPACES = 5016;
    static constexpr int IDC_COMMAS = 4877;
    static constexpr int IDC_COLLECTION_GROUP_TARGET = 4693;
    static constexpr int IDC_GROUP_TARGET = 4879;
    static constexpr int IDC_TARGET = 4880;
    static constexpr int IDC_NO_NAMES = 4881;
    static constexpr int IDC_CARTESIAN = 4240;
    static constexpr int IDC_CYLINDRIC = 4241;
    static constexpr int IDC_POLAR = 4242;
    static constexpr int IDC_TOLERANCES = 4828;
    static constexpr int IDC_UNCERTAINTIES = 4110;
    static constexpr int IDC_TIME_STAMPS = 4140;
    static constexpr int IDC_OFFSETS = 4112;
    static constexpr int IDC_COMMENTS = 5210;
    static constexpr int IDC_VERSION_COMMENTS = 4109;
    static constexpr int IDC_AXIS_COMMENTS = 4111;

    explicit DExportFormat(CWnd* parent = nullptr);

    CString m_fileName;
    int m_writeMode = 0;        // 0 overwrite, 1 append
    int m_separator = 1;        // 0 blanks, 1 commas
    int m_nameStyle = 2;        // 0 collection, group and point; 1 group and point; 2 point; 3 none
    int m_coordinateSystem = 0; // 0 Cartesian, 1 cylindric, 2 polar
    int m_tolerances = 0;
    int m_uncertainties = 0;
    int m_timeStamps = 0;
    int m_offsets = 0;
    int m_comments = 0;
    int m_versionComments = 1;
    int m_axisComments = 1;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
