#pragma once
// "Auto Correspond Measurement to Closest Nominal Point": while open, every measurement the instrument
// delivers is filed in the actuals group under the name of the closest point of the nominal group. The
// window lists the nominals with the deviations of their actuals, the average and the largest; it can
// keep the deviations as a vector group when finished. Modeless, one per instrument; it deletes itself
// when its window is gone and answers a waiting plan step when finished.
#include "document/database/BlobRef.h"
#include "document/database/CollectionRef.h"
#include "instruments/dialogs/MeasuringPointList.h"
#include "olmarek/packets/MPResult.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

#include <memory>

class Collection;
class Container;
class CTDoc;
class Instrument;
class Measurement;
class TargetRef;
class VectorContainer;

class DAutoCorrespondClosest : public CDialog
{
public:
    static constexpr UINT IDD = IDD_AUTO_CORRESPOND_CLOSEST;
    static constexpr LONG kResultKind = 554;

    // The collection may be null: the active collection at each use.
    DAutoCorrespondClosest(CTDoc& document, Instrument& instrument, const BlobRef& nominals,
                           const CollectionRef* collection);
    ~DAutoCorrespondClosest() override;

    // The group that receives the measurements; a name typed in the window counts after Apply.
    CString m_groupName;
    int m_resultTag = -1;

    // Before the record is filed: names it after the closest nominal (world distance, the lower index on a
    // tie) in the actuals group, keeping its collection; false, leaving it, without a nominal.
    bool CorrespondToClosest(Measurement& record);
    // Notice from the instrument: a measurement of the point was stored.
    void OnTargetMeasured(const TargetRef& point);
    // Pairs the actuals with the nominals by name and lists their deviations (working frame).
    void RefreshList();

    int GetMatchedCount() const { return m_matched; }
    const CString& GetAverageText() const { return m_averageText; }
    const CString& GetMaximumText() const { return m_maximumText; }
    // The deviations of the last refresh, one vector per pair, based at the nominal (world).
    const VectorContainer& GetDeviations() const { return *m_deviations; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Keeps the deviations as a vector group, then finishes.
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    void PostNcDestroy() override;

private:
    Collection* GetCollection() const;
    Container* GetNominals() const;
    void OnApply();
    void Finish();

    CTDoc& m_document;
    Instrument& m_instrument;
    BlobRef m_nominals;
    CollectionRef m_collection;
    MPResult m_result{kResultKind};
    int m_matched = 0;
    CString m_instrumentText;
    CString m_referenceText;
    CString m_averageText;
    CString m_maximumText;
    // Owned until it is handed to the job.
    std::unique_ptr<VectorContainer> m_deviations;
    DeviationList m_list;
};
