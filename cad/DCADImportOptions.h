#pragma once
// "CAD Import Options": which entity kinds an import makes, the group for its points and whether
// blanked entities are dropped.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

struct CADFlags;

class DCADImportOptions : public CDialog
{
public:
    static constexpr UINT IDD = IDD_CAD_IMPORT_OPTIONS;

    explicit DCADImportOptions(CWnd* parent = nullptr);
    void CopyFrom(const CADFlags& flags);
    void CopyTo(CADFlags& flags) const;

    CString m_strNote1, m_strNote2, m_strNote3;
    int m_bPoints = 1, m_bLines = 1, m_bCircles = 0, m_bCurves = 0, m_bPlanes = 0, m_bSurfaces = 0;
    int m_bFrames = 0, m_bAnnotations = 0, m_bIgnoreNoShows = 1;
    CString m_strGroupName;
    // Only formats 8 and 12 show the Annotations box.
    int m_nFormatCode = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
