#pragma once
// "Instrument Properties" of an auxiliary sensor device: its number, model and socket port (shown only)
// and whether its measurements take part in point calculations.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class AuxiliaryDevice;
class CTDoc;

class DAuxInstrumentProp : public CDialog
{
public:
    static constexpr UINT IDD = IDD_AUX_INSTRUMENT_PROP;

    DAuxInstrumentProp(CTDoc* document, AuxiliaryDevice* device, const CString& model, bool measurementsActive,
                       CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

    CString m_number;
    CString m_model;
    int m_measurementsActive = 1;
    CString m_port;

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    CTDoc* m_document;
    AuxiliaryDevice* m_device;
    CString m_modelString;
};
