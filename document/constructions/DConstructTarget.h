#pragma once
// "Construct New Point": one new point at a position its caller offers, in a collection and point
// group of the operator's choice. The position is kept in world coordinates and shown in the working
// frame.
#include "document/constructions/PointEntryDialog.h"
#include "res/resource.h"

class DConstructTarget : public PointEntryDialog
{
public:
    static constexpr UINT IDD = IDD_CONSTRUCT_TARGET;

    explicit DConstructTarget(CTDoc& document, CWnd* parent = nullptr);

    Vector m_position;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // The naming checks (asking before it makes a missing group), then the point, and OK.
    void OnOK() override;
};
