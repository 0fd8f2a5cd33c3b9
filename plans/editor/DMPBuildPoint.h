#pragma once
// "Build Target": the operator moves a target onto a nominal point while the instrument's live readings
// show the motion still needed, in three large read-outs coloured against a tolerance. "Record and
// Exit" measures the target under the output name; the result is 2 when the measured deviation lies
// within the tolerance, 3 when it does not or the operator cancelled, 4 when the operator accepted a
// measurement with a stability warning.
#include "objects/TargetRef.h"
#include "instruments/InstrumentRef.h"
#include "objects/VectorTolerance.h"
#include "olmarek/Vector.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "olmarek/ui/NewColorStatic.h"
#include "plans/values/MPNames.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "platform/ui/WebBrowserControl.h"
#include "res/resource.h"

class CTDoc;
class Instrument;

class DMPBuildPoint : public CDialog
{
public:
    static constexpr UINT IDD = IDD_MP_BUILD_POINT;
    // Sends the instrument's option flags this long after the opening and after each live reading.
    static constexpr UINT_PTR kFlagsTimer = 600;
    static constexpr UINT kFlagsDelayMs = 250;

    explicit DMPBuildPoint(CTDoc& document, CWnd* parent = nullptr);
    ~DMPBuildPoint() override;

    bool m_polar = false;
    TargetRef m_nominal;
    MPPointName m_outputName;
    VectorTolerance m_tolerance; // all limits off unless the caller sets them
    CString m_page;
    bool m_hasPage = false;
    InstrumentRef m_instrument;
    int m_decimals = 4;
    int m_result = 3;

    // The read-out values: the motion still needed, or after recording the measured deviation.
    const Vector& GetRequiredMotion() const { return m_requiredMotion; }
    bool HasReading() const { return m_hasReading; }
    // The open large read-out window, or null.
    CDialog* GetLargeView() const { return m_largeView.GetDlg(); }

    // A valid live reading of the instrument arrived.
    void OnLiveReading();
    // A target measurement was stored: the prompt takes no notice of it.
    void OnTargetMeasured(const TargetRef&) {}

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnTimer(UINT_PTR id) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

private:
    Instrument* GetInstrument() const;
    bool NominalPosition(Vector& position) const;
    void UpdateDisplay();
    void UpdateLargeView(const CString texts[3], const int states[3]);
    void OnRecordAndExit();
    void OnSmrSearch();
    void OnReleaseMotors();
    // Result 3, ended as by OK.
    void OnCancelButton();
    void OnLargeText();
    void EnableButtons(bool enable);

    CTDoc& m_document;
    Vector m_requiredMotion;
    bool m_hasReading = false;
    CFont m_bigFont;
    NewColorStatic m_readouts[3];
    NewColorStatic m_labels[3];
    WebBrowserControl m_browser;
    ModelessDialogTracker m_largeView;
};
