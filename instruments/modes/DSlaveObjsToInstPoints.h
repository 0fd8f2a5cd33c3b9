#pragma once
// "Translate Objects using Instrument Point Measurements": objects and the moving point group are
// relocated onto where the instrument measures the moving points, and the motion still needed to
// bring them onto the goal group is shown per point and in the "Required Motion" read-out. In
// real-time mode one monitored point's live readings translate everything along.
#include "document/database/BlobRef.h"
#include "document/database/CollectionRef.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/Transform.h"
#include "olmarek/ui/FancyList.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

#include <memory>
#include <vector>

class Blob;
class Collection;
class Container;
class CTDoc;
class DSlaveObjsToInstPoints;
class Instrument;
class TargetRef;
class VectorTolerance;

// The rows of the goal points: white, yellow while real-time mode runs.
class SlaveObjsToInstPointsFancyList : public FancyList
{
public:
    explicit SlaveObjsToInstPointsFancyList(DSlaveObjsToInstPoints& dialog) : m_dialog(dialog) {}
    int GetItemCustomDrawSpecs(int item, int column, COLORREF& text, COLORREF& background, CFont*& font) override;
    int GetToolTip(int, int, CString&) override { return 0; }
    void OnCheckChange(int, BOOL) override {}

private:
    DSlaveObjsToInstPoints& m_dialog;
};

class DSlaveObjsToInstPoints : public CDialog
{
public:
    static constexpr UINT IDD = IDD_GUIDE_OBJECTS_POINTS;
    static constexpr UINT kTimerId = 500;
    static constexpr UINT kTimerMs = 250;
    static constexpr const char* kNoValue = "******";

    // The groups are the moving points (attached to the objects) and their goal positions; the
    // collection receives the cycle's measurements (the active collection when invalid).
    DSlaveObjsToInstPoints(CTDoc& document, Instrument& instrument, const BlobRef& moving, const BlobRef& goal,
                           const BKWObArray<BlobRef>& objects, const CollectionRef& collection);
    ~DSlaveObjsToInstPoints() override;

    CString m_groupName; // of the measurement group; made from "XForm Points" when empty at opening
    // Both copied into the read-out.
    void SetTolerances(const VectorTolerance* positional, const VectorTolerance* rotational);

    // Notices from the instrument.
    void OnTargetMeasured(const TargetRef& point);
    void OnLiveReading();

    // Pairs the moving points with the measured ones by name, relocates, and fits the goal.
    void Recompute();
    void UpdateRequiredMotionWatch();
    // Measures every goal point into the measurement group at its predicted position.
    void MeasureAllPoints();

    BOOL DestroyWindow() override;
    BOOL Create(UINT templateId, CWnd* parent = nullptr) override;
    bool IsRealTime() const { return m_realTime != 0; }
    bool IsRequiredMotionValid() const { return m_requiredMotionValid != 0; }
    const Transform& GetRequiredMotion() const { return m_requiredMotion; }
    const Transform& GetRelocation() const { return m_relocation; }
    const CString& GetRequiredMotionText() const { return m_requiredMotionText; }
    const CString& GetHealthAverageText() const { return m_healthAverageText; }
    const CString& GetHealthMaximumText() const { return m_healthMaximumText; }
    ModelessDialogTracker& GetReadoutTracker() { return m_readoutTracker; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnCancel() override;
    void OnTimer(UINT_PTR id) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    void PostNcDestroy() override;

private:
    Container* Group(const BlobRef& group) const;
    Container* MeasurementGroup() const;
    Collection* MeasurementCollection() const;
    // The operation on every object still in the job, then on the moving group.
    template <typename Call> void ForEachMoving(Call call);
    // Every object and the moving group from where they were at opening by the relocation.
    void ApplyRelocation();
    bool SelectOnly(int row);
    void OnApply();
    void OnMeasureSelected();
    void OnCycleAllPoints();
    void OnRealTime();
    void OnWatch();
    void OnDone();
    void PostPlanResult(int status);

    CTDoc& m_document;
    Instrument& m_instrument;
    BlobRef m_moving;
    BlobRef m_goal;
    CollectionRef m_collection;
    BKWObArray<BlobRef> m_objects;
    std::vector<Vector> m_initialPositions; // of the moving group's points at opening, in point order
    Transform m_requiredMotion;
    int m_requiredMotionValid = 0;
    int m_realTime = 0;
    int m_realTimeFirstReading = 0;
    Vector m_realTimeStart;
    Transform m_relocation;
    Transform m_relocationAtRealTimeStart;
    std::unique_ptr<VectorTolerance> m_positionalTolerance;
    std::unique_ptr<VectorTolerance> m_rotationalTolerance;
    ModelessDialogTracker m_readoutTracker;
    SlaveObjsToInstPointsFancyList m_list{*this};
    CString m_healthAverageText;
    CString m_healthMaximumText;
    CString m_requiredMotionText;
    int m_planResultPending = 1;
};
