#pragma once
// "Instrument Properties" of an instrument: its number, model and socket port, its scale factor (shown
// only; set from the job's scale bars), whether its measurements take part in point calculations and the
// time its interface program has to answer. Arms adjust their graphical model here; with the ARMCALLOG
// option they also open a link's transform and read the instrument model list again.
#include "document/transform/TransformDialogTracker.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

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
    };

    explicit DInstrumentProp(Instrument& instrument, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    // "I": reads the instrument model list again; the old rows stay when it cannot be read.
    void ReloadModels();
    // "Set from Scale Bars": on an applied factor the edit shows the new scale.
    void SetFromScaleBars();
    void ShowInstrumentGraphics();
    // "T": asks "graphical element #" and opens that link's transform dialog.
    void EditLinkTransform();
    // "Transform": the placement in a modeless transform dialog; what it applies moves the instrument
    // and the objects that go with it.
    void EditPlacement();
    void OnTransformChanged(const Transform& placement) override;

    CString m_number;
    CString m_model;
    CString m_port;
    double m_scaleFactor = 1.0;
    int m_measurementsUsed = 1;
    double m_responseTimeout = 0.0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;

private:
    void ShowScaleFactor();

    Instrument& m_instrument;
};
