#pragma once
// "Frame Constraint": the position and orientation vector constraints, each edited live through its
// button, with a status line that tells whether it constrains anything.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class FrameConstraint;

class DFrameConstraint : public CDialog
{
public:
    static constexpr UINT IDD = IDD_FRAME_CONSTRAINT;

    explicit DFrameConstraint(FrameConstraint& constraint, CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void ShowStatus();

    FrameConstraint& m_constraint;
};
