#pragma once
// "Composite Core Measurement": the nominal points of a vector group that lie on the picked trimmed
// surfaces are measured one by one by the instrument's interface program, which answers with a core
// point, a direction and surface points; the mean distance of those points from the surfaces becomes a
// deviation vector, named like the point, in the results vector group.
#include "document/database/BlobRef.h"
#include "instruments/InstrumentRef.h"
#include "instruments/dialogs/MeasuringPointList.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/VectorArray.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/loop/Msg.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CProgressCtrl.h"
#include "res/resource.h"

#include <memory>
#include <vector>

class CTDoc;
class Instrument;
class SurfAnalysisShape;
class VXIPMeasureCompositeCore;

class DCoreMeasurement : public CDialog, public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = IDD_COMPOSITE_CORE;
    static constexpr UINT kSelectFirstMessage = WM_USER + 22;
    static constexpr UINT kMeasuredMessage = WM_USER + 23;

    DCoreMeasurement(CTDoc& document, ModelessDialogTracker* tracker, const InstrumentRef& instrument,
                     const BlobRef& nominals, const BKWObArray<BlobRef>& surfaces, const CString& resultsName);
    ~DCoreMeasurement() override;

    // Measures the selected row; "Select the point you wish to measure." when none is.
    void MeasureSelected();
    // Stores the answer's deviation vector; false when it reports a failure.
    bool ApplyReply(const VXIPMeasureCompositeCore& reply);
    void RefreshList();

    struct Candidate {
        CString name;
        Vector point;
        Vector direction;
        Vector normal;
    };
    const std::vector<Candidate>& GetCandidates() const { return m_candidates; }
    bool IsAutomatic() const { return m_automatic; }
    CListCtrl& GetList() { return m_list; }

    CString m_resultsName;
    CString m_resultsGroupName;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    void OnSingle();
    void OnMultiple();
    void OnApply();
    LRESULT OnSelectFirst(WPARAM, LPARAM);
    LRESULT OnMeasured(WPARAM row, LPARAM);
    void SelectRow(int row);
    void AfterMeasured(int row);
    void SetAutomatic(bool automatic);
    Instrument* GetInstrument() const;

    CTDoc& m_document;
    InstrumentRef m_instrument;
    BlobRef m_nominals;
    BKWObArray<BlobRef> m_surfaces;
    double m_shapeTolerance = 1e-6;
    std::unique_ptr<SurfAnalysisShape> m_shape;
    std::vector<Candidate> m_candidates;
    bool m_automatic = false;
    DeviationList m_list;
    CProgressCtrl m_progress;
    // Cleared when the window is gone, for a wait that outlives it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
