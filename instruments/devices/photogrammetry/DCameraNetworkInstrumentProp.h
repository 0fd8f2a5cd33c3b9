#pragma once
// "Instrument Properties" of a photogrammetry camera network (modeless, one per instrument): the
// settings of every instrument, the network groups, the camera parameters and list, the simulated
// measurements ("Fabricate") and the simulated bundle in the photogrammetry software ("Run Bundle").
#include "document/transform/TransformDialogTracker.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CTDoc;
class CameraXYZNetworkDevice;

class DCameraNetworkInstrumentProp : public CDialog, public ModelessDialogHelper, public TransformDialogTracker
{
public:
    static constexpr UINT IDD = IDD_CAMERA_NETWORK_PROP;

    DCameraNetworkInstrumentProp(ModelessDialogTracker* tracker, CTDoc& document, CameraXYZNetworkDevice& instrument);

    // The groups and vectors texts from the instrument's network groups.
    void UpdateNetworkCounts();
    // "Run Bundle": the project written, adjusted by the photogrammetry software and read back.
    void OnRunBundle();
    // The photogrammetry software's command port on this computer.
    static UINT s_photogrammetryPort;
    // The transform dialog placed the instrument.
    void OnTransformChanged(const Transform& transform) override;

    CString m_number;
    CString m_model;
    double m_scaleFactor = 1.0;
    int m_measurementsActive = 1;
    CString m_port;
    double m_responseTimeout = 0.0;
    CString m_groups;
    CString m_vectors;

    ModelessDialogTracker& GetCameraListTracker() { return m_cameraList; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    void PostNcDestroy() override;

private:
    void OnTransform();
    void OnUncertainty();
    void OnSetManually();
    void OnSetFromScaleBars();
    void OnSelect();
    void OnCameraParameters();
    void OnCameraNetwork();
    void OnFabricate();

    CTDoc& m_document;
    CameraXYZNetworkDevice& m_instrument;
    ModelessDialogTracker m_cameraList;
};

// "Camera Parameters": the network's focal length, sensor size and range in the job's unit, and the
// incidence angle. Nothing is checked.
class DCameraParameters : public CDialog
{
public:
    static constexpr UINT IDD = IDD_CAMERA_PARAMETERS;

    DCameraParameters(CTDoc& document, CameraXYZNetworkDevice& instrument, CWnd* parent = nullptr);

    double m_focalLength = 0.0;
    double m_ccdHeight = 0.0;
    double m_ccdWidth = 0.0;
    double m_rangeMin = 0.0;
    double m_rangeMax = 0.0;
    double m_incidenceAngle = 0.0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

private:
    CTDoc& m_document;
    CameraXYZNetworkDevice& m_instrument;
};
