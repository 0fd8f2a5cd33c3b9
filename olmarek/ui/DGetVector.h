#pragma once
// The class library's point prompt: X, Y and Z typed in a frame.
#include "olmarek/Transform.h"
#include "olmarek/Vector.h"
#include "platform/ui/CDialog.h"

class DGetVector : public CDialog
{
public:
    DGetVector();

    // Asks for a point in the frame, in units of scale: the point in world coordinates on OK.
    static bool AskPoint(const Transform& frame, double scale, Vector& point);

    Vector m_value;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};
