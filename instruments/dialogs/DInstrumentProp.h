#pragma once
// "Instrument Properties" of an instrument: its number, model and socket port, the live value of each
// device axis, its scale factor (set by hand with temperature compensation or from the job's scale
// bars), whether its measurements take part in point calculations and the time its interface program
// has to answer. Axis values and scale changes apply at once. Enter opens the instrument's menu. Arms adjust their graphical model here; with the ARMCALLOG
// option they also open a link's transform and read the instrument model list again.
#include "document/transform/TransformDialogTracker.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CTDoc;
class Instrument;

class DInstrumentProp : public CDialog, public TransformDialogTracker
{
public:
    static constexpr UINT IDD = IDD_INSTRUMENT_PROP;
    enum : UINT {
        kNumber = 4536,
        kModel = 4537,
        kScaleFactor = 4538,
        kMeasurementsUsed = 4109,
        kResponseTimeout = 4539,
        kReloadModels = 4540,
        kSetFromScaleBars = 4086,
        kInstrumentGraphics = 4541,
        kPort = 4542,
        kEditUncertainty = 4543,
        kLinkTransform = 4544,
        kTransform = 4545,
        kAxis = 4546,
        kAxisValue = 4547,
        kAxisSpin = 4548,
        kApplyAxis = 4549,
        kSetManually = 4550,
        kMenu = 4551,
    };

    // The opener fills the members below before the run; the instrument must be set.
    explicit DInstrumentProp(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    // "I": reads the instrument model list again; the old rows stay when it cannot be read.
    void ReloadModels();
    // "Set from Scale Bars": on an applied factor the edit shows the new scale and the instrument's
    // points are computed again.
    void SetFromScaleBars();
    void ShowInstrumentGraphics();
    // "T": asks "graphical element #" and opens that link's transform dialog.
    void EditLinkTransform();
    // "Transform": the placement in a modeless transform dialog; what it applies moves the instrument
    // and the objects that go with it.
    void EditPlacement();
    void OnTransformChanged(const Transform& placement) override;
    // "Set Manually": a temperature-compensated factor applied to the instrument and the objects that
    // go with it.
    void SetScaleManually();

    CString m_number;
    CString m_model;
    double m_scaleFactor = 1.0;
    double m_axisValue = 0.0;
    int m_measurementsUsed = 1;
    CString m_port;
    CTDoc* m_document = nullptr;
    Instrument* m_instrument = nullptr;
    double m_responseTimeout = 0.0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;

private:
    void ShowScaleFactor();
    int SelectedAxis() const;
    void ReadJointValue();
    // Writes the axis value and lets the instrument's model, watches and live readers follow.
    void WriteJointValue();
    void OnAxisChanged();
    void OnApplyAxis();
    void OnAxisSpin(NMHDR* header, LRESULT* result);
};
