#pragma once
// An articulated arm or portable coordinate measuring machine. Its interface program reports measured
// points with the arm's joint values; the arm carries a chain of links whose joints take those values,
// so that its 3-D model follows the real arm. Joints are the links with a joint type, numbered in chain
// order. The same chain recomputes a point from perturbed joints in the uncertainty simulation, drives
// the motion simulation and is calibrated against measured poses (the graphical model only: stored
// measurements keep their points).
#include "instruments/devices/arm/Link.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/ui/ModelessDialogTracker.h"

class GenVec;
class DArmSimulation;

class CMM : public XYZDevice
{
    DECLARE_SERIAL(CMM)
public:
    CMM();
    ~CMM() override;

    // The Instrument record (not the XYZDevice one), version byte 0, the links as an object list.
    void Serialize(CArchive& ar) override;

    // DatabaseItem slots.
    void SimulateMotion() override;
    bool CanSimulateMotion() override { return true; }

    // Instrument slots.
    void SetNetworkElements(const VXIPNetworkElementList&) override {}
    void UpdateLiveRecord(const Measurement& record) override;
    int CopyParametersFrom(const Instrument& other) override;
    Measurement* NewMeasurement() override;
    VXIPMeasData* NewMeasData() override;
    void OnMeasurementPacket(VXIPMeasurement& packet) override;
    void OnLiveReading(const VXIPMeasData& data, double planarOffset, double radialOffset) override;
    void OnJointOffsetData(const VXIPJointOffsetData& data) override;
    bool StoreCurrentReading(const CString& collection, const CString& group, const CString& target) override;
    bool UpdateMotionSimulation(bool translate, const Vector& delta, bool rotate, const Vector& axis,
                                double angle) override;
    // Whether the motion simulation is open to take drags in the view.
    bool IsMotionSimulationOpen() const { return GetSimulationDialog() != nullptr; }
    void EditUncertaintyParameters() override;
    void DrawObservations() override {}
    // With a probe offset known, the point from the joints: placement x (scale x (forward x offset)).
    int PointAtTargetCMM(const Measurement& record, Vector& point) override;
    int PointAtTarget(const MeasurementIndex& index, Vector& point) override;
    // Each model part takes the placement composed with the links up to it.
    void UpdateModelPose() override;
    // The probe frame in job coordinates: the placement composed with every link.
    bool GetHeadTransform(Transform& head) override;
    bool ScaleLengths(double factor) override;
    int GetJointCount() const override;
    void GetJointNames(CStringArray& names) const override;
    double GetJointValue(int joint) override;
    void SetJointValue(int joint, double value) override;
    // Creates the links from the model row (existing ones only take the row's parameter ids); the
    // model's pose follows at the next UpdateModelPose.
    void SetLinksFromModel(const InstrumentType& row);

    // The chain transform of the given joints, without the placement; false when their count is not the
    // joint count. The arm's joint values are left as they were.
    bool ForwardKinematics(const GenVec& joints, Transform& forward);
    Link* GetJointLink(int joint) const;
    // The chain position of a joint, or -1.
    int GetJointLinkIndex(int joint) const;
    // The joint number of the link at a chain position, or -1 for a fixed link or a bad position.
    int GetLinkJointNumber(int position) const;
    bool IsJointRotary(int joint) const;
    // "Restore default graphical model": the links from the model row, keeping the joint values.
    void RestoreDefaultModel();
    // The links' data read again from the arm's model row (after the model list was read again),
    // keeping the joint values; the operator is told when the arm's type has no row.
    void ReloadLinksFromDatabase();

    // Joint-offset calibration of the graphical model.
    bool SolveJointOffsets(const VXIPJointOffsetData& data, GenVec& corrections, CStringArray& lines);
    bool CalibrateFromJointOffsetData(const VXIPJointOffsetData& data);
    bool CalibrateFromStoredMeasurements();
    void CreateCalibrationPoints(const VXIPJointOffsetData& data);
    void ApplyJointOffsetCorrections(const GenVec& corrections);
    void SaveLinkGeometry();
    void RestoreLinkGeometry();
    // The number of adjustable link parameters over the chain.
    int GetLinkParameterCount() const;

    BKWObArray<Link>& GetLinks() { return m_links; }
    const BKWObArray<Link>& GetLinks() const { return m_links; }
    // Appends a link (the arm takes it over).
    void AddLink(Link* link);
    ModelessDialogTracker& GetSimulationTracker() { return m_simulationTracker; }
    DArmSimulation* GetSimulationDialog() const;
    // For the motion simulation: the time of the last reading.
    void SetLastReadingTime(DWORD ticks) { m_lastReadingTime = ticks; }

private:
    const InstrumentType* FindModelRow() const;
    // Every link below the row's link count takes the row's data; the joint values are kept.
    void TakeLinksFromModelRow(const InstrumentType& row);

    ModelessDialogTracker m_simulationTracker;
    BKWObArray<Link> m_links;
};
