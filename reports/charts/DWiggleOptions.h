#pragma once
// The modal options dialogs of the three control chart kinds. Each edits the chart's option set in
// place: "Apply" writes the fields and redraws the open chart window, "Cancel" puts back the option
// set as it was when the dialog opened.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

#include <memory>

class Wiggle;
class WiggleOpt;
class WiggleOptBullseye;

class DWiggleOptions : public CDialog
{
public:
    DWiggleOptions(UINT templateId, WiggleOpt& options, Wiggle& item);
    ~DWiggleOptions() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;
    // Members from the option set, and back.
    virtual void Load();
    virtual void Store();
    // Copies the backup into the option set.
    virtual void Restore();

    Wiggle& m_item;
    WiggleOpt& m_options;
    std::unique_ptr<WiggleOpt> m_backup;

private:
    void OnApply();

    CString m_name;
    CString m_title;
    CString m_subtitle;
};

class DWiggleOptIXMR : public DWiggleOptions
{
public:
    static constexpr UINT IDD = IDD_WIGGLE_OPT_IXMR;
    DWiggleOptIXMR(WiggleOpt& options, Wiggle& item) : DWiggleOptions(IDD, options, item) {}

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void Load() override;
    void Store() override;

private:
    int m_rainbow = 0;
    int m_showLimits = 0;
    double m_ordinate = 0.0;
    int m_highOn = 0;
    double m_high = 0.0;
    int m_lowOn = 0;
    double m_low = 0.0;
};

class DWiggleOptBullseye : public DWiggleOptions
{
public:
    static constexpr UINT IDD = IDD_WIGGLE_OPT_BULLSEYE;
    DWiggleOptBullseye(WiggleOptBullseye& options, Wiggle& item);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void Load() override;
    void Store() override;
    void Restore() override;

private:
    WiggleOptBullseye& m_bullseye;
    CString m_xLabel;
    CString m_yLabel;
    int m_rainbow = 0;
    int m_manualOrigin = 0;
    double m_originX = 0.0;
    double m_originY = 0.0;
    int m_manualScale = 0;
    double m_radius = 0.0;
    int m_ring1On = 0;
    double m_ring1 = 0.0;
    int m_ring2On = 0;
    double m_ring2 = 0.0;
};

class DWiggleOptRun : public DWiggleOptions
{
public:
    static constexpr UINT IDD = IDD_WIGGLE_OPT_RUN;
    DWiggleOptRun(WiggleOpt& options, Wiggle& item) : DWiggleOptions(IDD, options, item) {}
};
