#pragma once
// "Fit Input Parameters": shows how the points' two offsets are set and lets the operator have
// the profile's own offset used in their place.
#include "platform/ui/CDialog.h"

class GFitProfile;

class DGFitInputParams : public CDialog
{
public:
    DGFitInputParams(GFitProfile& profile, const CString& secondOffsets, const CString& firstOffsets,
                     CWnd* parent = nullptr);

    // 1 when the operator took the settings into the profile.
    int Run();

    enum ControlId {
        IDC_FIRST_OFFSETS = 1101,
        IDC_SECOND_OFFSETS = 1102,
        IDC_USE_PROFILE_OFFSET = 1103,
        IDC_OFFSET = 1104
    };

    int m_useProfileOffset = 0;
    double m_offset = 0.0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    GFitProfile& m_profile;
    CString m_secondOffsets;
    CString m_firstOffsets;
};
