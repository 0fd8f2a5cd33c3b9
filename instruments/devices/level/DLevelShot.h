#pragma once
// "Level Measurement": a level record's detail lines, its use flag and its elevation.
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DLevelShot : public CDialog
{
public:
    static constexpr UINT IDD = IDD_LEVEL_SHOT;

    explicit DLevelShot(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

    BOOL OnInitDialog() override;

    CStringArray m_detailLines;
    int m_active = 0;
    double m_elevation = 0.0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};
