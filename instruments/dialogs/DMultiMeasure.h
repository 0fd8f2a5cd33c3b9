#pragma once
// "Multi-Measure": measures the nominal vectors of a vector group point by point and writes the
// deviations into a results vector group. Modeless; the document holds the open one; it deletes
// itself when its window is gone.
#include "document/BlobRef.h"
#include "instruments/InstrumentRef.h"
#include "olmarek/packets/MPResult.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class Collection;
class CTDoc;

class DMultiMeasure : public CDialog
{
public:
    static constexpr UINT IDD = IDD_MULTI_MEASURE;

    // What the opener hands over before the window is created.
    struct Settings {
        BlobRef vectorGroup;
        InstrumentRef instrument;
        CString resultPointGroup;  // the results name
        CString resultVectorGroup; // the results name with "_Vec"
        bool actualToNominal = true;
        bool projectOntoNormal = false;
        double skipAngle = 90.0; // degrees between the nominal vector and the laser
        double upperLimit = 0.0;
        double lowerLimit = 0.0;
        int stepIndex = -1;
        Collection* collection = nullptr; // null: the active collection
    };

    DMultiMeasure(CTDoc& document, const Settings& settings);

    const Settings& GetSettings() const { return m_settings; }
    const MPResult& GetResult() const { return m_result; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnCancel() override { DestroyWindow(); }
    void OnOK() override {}
    void OnDestroy() override;
    void PostNcDestroy() override;

private:
    CTDoc& m_document;
    Settings m_settings;
    MPResult m_result;
    CString m_header;
};
