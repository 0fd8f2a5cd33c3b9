#pragma once
// "Watch Window Arrow Settings": edits a copy of the job's watch-arrow settings. Modal.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class WatchArrowWrapper;

class DWatchArrowSettings : public CDialog
{
public:
    static constexpr UINT IDD = IDD_WATCH_ARROW_SETTINGS;

    explicit DWatchArrowSettings(WatchArrowWrapper& settings);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    void Load();
    void OnRestoreDefaults();

    double m_dMinimumLength = 0.0;
    UINT m_nMinimumPixels = 0;
    double m_dMaximumLength = 0.0;
    UINT m_nMaximumPixels = 0;
    int m_bArrowX = 0;
    int m_bArrowY = 0;
    int m_bArrowZ = 0;
    int m_bArrowMagnitude = 0;
    WatchArrowWrapper* m_pSettings;
};
