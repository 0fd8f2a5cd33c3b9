#pragma once
// The 3-D view's receiver of 3-D mouse events: motion goes to the view, button 1 is "Autoscale".
#include "view/navigation/SpaceBall.h"

class CTView;

class SpaceBallHandler : public SpaceBall
{
    DECLARE_DYNAMIC(SpaceBallHandler)
public:
    explicit SpaceBallHandler(CTView& view);
    ~SpaceBallHandler() override;

    void OnSpaceBallMotionEvent(Transform& delta, double& zoom) override;
    void OnSpaceBallZeroEvent() override;
    void OnSpaceBallButtonEvent(int& button) override;

private:
    CTView& m_view;
};
