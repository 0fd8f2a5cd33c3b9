#pragma once
// The point-to-objects wizard: each measurement and live reading of its instrument is compared with
// the picked objects; the deviation from the closest object point, probe offset compensated, is shown
// and may leave an error vector. Live readings are computed at most once per 200 ms.
#include "instruments/wizards/IMeas.h"
#include "olmarek/TimerWrapper.h"
#include "olmarek/Vector.h"
#include "surfacing/SurfProjOpts.h"

#include <memory>

class SurfAnalysisShape;
class Target;

class IMeasSingleList : public IMeas, public TimerWrapper
{
public:
    static constexpr unsigned kTimerId = 2000;
    static constexpr unsigned kLiveIntervalMs = 200;

    // The objects, in pick order; the options are a copy of the job's point-to-surface options.
    IMeasSingleList(IMeasWrap* wrap, const BKWObArray<BlobRef>& objects);
    ~IMeasSingleList() override;

    // "Points" keeps the newest measurement, whose deviation is computed (and with "Make Vectors"
    // leaves its error vector).
    bool OnTargetMeasured(const InstrumentRef& instrument, const TargetRef& point) override;
    // The newest reading is computed now, or when the timer of the last computation fires.
    bool OnLiveReading(const InstrumentRef& instrument) override;
    void OnCollectionRemoved(const CollectionRef& removed) override;
    void OnBlobRemoved(const BlobRef& removed) override;
    void OnBlobMoved(const BlobRef& from, const BlobRef& to) override;
    void RemapCollectionIndices(MergeHelper& tables) override;

    // The deviation of the position from the closest object point, with the options' offset rules.
    void ComputeDeviation(const Vector& position, double offset);
    // Surfaces into the analysis shape, the other objects into their own list.
    void BuildShape();
    // Deviation vector, signed deviation, offset used and tolerance; false without a result.
    bool GetResult(Vector& deviationVector, double& deviation, double& offsetUsed, double& tolerance) const;
    // The error vector of the last result, named like the measured point, in the vector group named
    // like its group.
    void MakeVector();
    void ShowVectorOptions();
    // Edits the wizard's copy of the options; nothing is recomputed.
    void EditProjectionOptions();
    void OnLiveUpdate();
    void ShowLatestLive();

    const BKWObArray<BlobRef>& GetObjects() const { return m_objects; }
    IMeasModelessDialogTracker& GetTracker() { return m_tracker; }
    SurfProjOpts& GetOptions() { return m_options; }
    bool IsShapeBuilt() const { return m_shapeBuilt != 0; }
    bool IsTimerRunning() const { return m_timerRunning != 0; }
    const Vector& GetClosestPoint() const { return m_closestPoint; }
    const Vector& GetCorrectedPoint() const { return m_correctedPoint; }
    const Vector& GetOffsetSurfacePoint() const { return m_offsetSurfacePoint; }
    const Vector& GetMeasuredPosition() const { return m_measuredPosition; }

protected:
    void OnTimer(unsigned id) override;

private:
    // The newest sample of "Points"; false without one.
    const Target* LatestPoint(TargetRef* reference = nullptr) const;
    // The names of the newest sample's group and point; false without a sample.
    bool VectorGroupName(CString& group, CString& point) const;
    void RefreshDialog();

    BKWObArray<BlobRef> m_objects;
    SurfProjOpts m_options;
    IMeasModelessDialogTracker m_tracker;
    int m_shapeBuilt = 0;
    double m_shapeTolerance = 1e-6; // the shape keeps a reference to it
    std::unique_ptr<SurfAnalysisShape> m_shape;
    BKWObArray<BlobRef> m_otherObjects;
    int m_hasResult = 0;
    Vector m_deviationVector;
    double m_deviation = 0.0;
    double m_offsetUsed = 0.0;
    Vector m_livePosition;
    double m_liveOffset = 0.0;
    int m_hasLiveReading = 0;
    int m_timerRunning = 0;
    Vector m_closestPoint;
    Vector m_offsetSurfacePoint;
    Vector m_correctedPoint;
    Vector m_measuredPosition;
};
