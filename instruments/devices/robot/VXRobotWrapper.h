#pragma once
// The document's robot: its model and its intrinsic calibration, the "Veltrane Robot Calibration"
// dialog that leads through the calibration, and the selection modes that pick the tool's reference
// points and the measured point groups. While the dialog is open the robot is drawn and counts in the
// view's extents. Nothing of it is stored in the job file.
#include "instruments/devices/robot/Rob.h"
#include "instruments/devices/robot/RobotCalibration.h"
#include "olmarek/ui/ModelessDialogTracker.h"

#include <memory>
#include <vector>

class BlobRef;
class CTDoc;
class CTView;
class VXRobotWrapper;

class VXRobotCalibration : public CObject
{
public:
    enum ToolMethod : LONG { kPointsOnTool = 0, kFrameOnTool = 1 };

    VXRobotCalibration(VXRobotWrapper& wrapper, Rob& robot) : m_wrapper(&wrapper), m_calibration(robot) {}

    void SetToolReferencePoints(const VectorNamedArray& points) { m_calibration.m_toolReferencePoints = points; }
    void SetMeasurements(const VectorNamedArray& points) { m_calibration.m_measurements = points; }
    bool LoadJointSets(const CString& path) { return m_calibration.LoadJointSets(path); }
    RobotCalibration& GetCalibration() { return m_calibration; }

    LONG m_toolMethod = kPointsOnTool;

private:
    VXRobotWrapper* m_wrapper;
    RobotCalibration m_calibration;
};

class VXRobotWrapper : public CObject
{
public:
    VXRobotWrapper();
    ~VXRobotWrapper() override;

    void SetDocument(CTDoc* document) { m_document = document; }
    CTDoc* GetDocument() const { return m_document; }
    // The default robot in the job's length unit.
    void ResetRobot();
    void ScaleLengths(double factor) { m_robot->ScaleLengths(factor); }
    // "Veltrane Robot Calibration", one at a time.
    void ShowDialog();
    // "Robot Intrinsic Calibration", one at a time.
    void ShowCalibrationDialog();
    bool IsDialogOpen() const;
    void EditRobot();
    // The robot in the view while the robot dialog is open.
    void Draw(CTView& view);
    void DrawRobot(CTView& view);
    // The chain's joint origins, mapped by the transform, widen the box while the robot dialog is open.
    void GetExtents(const Transform& view, Vector& minimum, Vector& maximum);
    // Modes 318 (tool frame, then tool point group) and 319 (measured point groups, Enter when done).
    void StartToolPointSelection();
    void StartMeasurementSelection();
    // The tool reference points: the group's targets in the frame's coordinates.
    void SetToolPointsFromGroup(const BlobRef& frame, const BlobRef& pointGroup);
    // The measurements "<group>::<target>" of the groups in pick order.
    void SetMeasurementsFromGroups(const std::vector<BlobRef>& pointGroups);

    Rob& GetRobot() const { return *m_robot; }
    VXRobotCalibration& GetCalibration() const { return *m_calibration; }
    ModelessDialogTracker& GetDialogTracker() { return m_dialogTracker; }
    ModelessDialogTracker& GetCalibrationDialogTracker() { return m_calibrationDialogTracker; }

private:
    std::unique_ptr<Rob> m_robot;
    std::unique_ptr<VXRobotCalibration> m_calibration;
    ModelessDialogTracker m_dialogTracker;
    ModelessDialogTracker m_calibrationDialogTracker;
    CTDoc* m_document = nullptr;
};
