#pragma once
// The two steps of a frame from points and vectors: the anchor point's values in the new frame and
// the primary axis, then the secondary axis. Each says whether its axis comes from a point (0) or
// an object's direction (1); axes are 0 +X, 1 -X, 2 +Y, 3 -Y, 4 +Z, 5 -Z. Both carry the help
// button of the "FrameByPtsVec.htm" page.
#include "olmarek/ui/PictureButton.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

#include <memory>

class DFramePtsVecStep1 : public CDialog
{
public:
    static constexpr UINT IDD = IDD_FRAME_PTS_VEC_STEP1;

    explicit DFramePtsVecStep1(CWnd* parent = nullptr);

    CString m_strAnchorName;
    double m_anchorX = 0.0;
    double m_anchorY = 0.0;
    double m_anchorZ = 0.0;
    int m_nDefinedBy = 0;
    int m_nAxis = 0;
    std::unique_ptr<PictureButton> m_help;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};

class DFramePtsVecStep2 : public CDialog
{
public:
    static constexpr UINT IDD = IDD_FRAME_PTS_VEC_STEP2;

    explicit DFramePtsVecStep2(CWnd* parent = nullptr);

    int m_nPrimaryAxis = 0;
    int m_nDefinedBy = 1;
    int m_nAxis = 2;
    std::unique_ptr<PictureButton> m_help;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // An axis on the primary axis's line is refused.
    void OnOK() override;
};
