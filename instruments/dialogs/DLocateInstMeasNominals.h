#pragma once
// "Locate Instrument by Measuring Nominals": the points of a nominal group are measured one by one into a
// group of the same point names; after each measurement the pairs are best-fitted, the instrument is moved
// to the fitted placement and every point's residual is listed. Modeless, one per instrument; it deletes
// itself when its window is gone. OK keeps the last placement, Cancel undoes the locate.
#include "document/database/BlobRef.h"
#include "document/database/CollectionRef.h"
#include "instruments/dialogs/MeasuringPointList.h"
#include "olmarek/Transform.h"
#include "olmarek/packets/MPResult.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CImageList.h"
#include "res/resource.h"

class Collection;
class Container;
class CTDoc;
class Instrument;
class TargetRef;

class DLocateInstMeasNominals : public CDialog
{
public:
    static constexpr UINT IDD = IDD_LOCATE_INST_MEAS_NOMINALS;
    static constexpr LONG kResultKind = 553;
    // Posted to itself when it opens: select the first row and, when asked, start measuring them all.
    static constexpr UINT kMsgStart = 1046;
    // Row images.
    enum { kImagePlain = 0, kImageSkipped = 3 };

    // The collection may be null: the active collection at each use.
    DLocateInstMeasNominals(CTDoc& document, Instrument& instrument, const BlobRef& nominals,
                            const CollectionRef* collection);

    // The inputs; the tolerance in job units (0.01 inch until the opener sets it).
    CString m_groupName = "locate inst 1";
    double m_tolerance;
    int m_resultTag = -1;
    int m_autoMeasure = 0;

    // Notices from the instrument.
    void OnTargetMeasured(const TargetRef& point);
    void OnPointSkipped();

    // Pairs the measured points with the nominals by name, fits, moves the instrument and lists the residuals.
    void Recompute();
    // Asks the interface program for the selected row's point; false (after telling the operator when no
    // row is selected) when nothing could be asked.
    bool RequestSelectedPoint(bool manual);

    Instrument& GetInstrument() const { return m_instrument; }
    const MPResult& GetResult() const { return m_result; }
    const Transform& GetFittedTransform() const { return m_fitted; }
    bool IsLocated() const { return m_located != 0; }
    bool IsAllMatched() const { return m_allMatched != 0; }
    bool IsInTolerance() const { return m_inTolerance != 0; }
    bool IsRunning() const { return m_running != 0; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    void PostNcDestroy() override;

private:
    Collection* GetCollection() const;
    Container* GetNominals() const;
    void ApplyLocation();
    void Finish();
    void SelectRow(int row);
    void ResetRowImages();
    void StopRun();
    void EnableSingleButtons();
    void OnMeasureManually();
    void OnSinglePoint();
    void OnMultiplePoints();
    void OnApply();
    void OnSelectionChanged(NMHDR*, LRESULT*);
    LRESULT OnStart(WPARAM, LPARAM);

    CTDoc& m_document;
    Instrument& m_instrument;
    BlobRef m_nominals;
    CollectionRef m_collection;
    MPResult m_result{kResultKind};
    Transform m_fitted;
    int m_allMatched = 0;
    int m_located = 0;
    int m_inTolerance = 0;
    int m_running = 0;
    CString m_currentTarget;
    CString m_modelText;
    CString m_referenceText;
    CString m_averageText;
    CString m_maximumText;
    CString m_statusText;
    CString m_secondInstrumentText;
    MeasuringPointList m_list;
    CImageList m_images;
    bool m_filling = false;
};
