#pragma once
// Base of every measuring instrument of a job: a job item in a collection's instrument list, placed in
// the job's world frame, with its measurement records, its log and the link to its interface program.
// The device kinds derive from it and replace the record, observation and point operations.
#include <functional>
#include <memory>

#include "document/database/DatabaseItem.h"
#include "document/database/InstrumentIndex.h"
#include "document/database/MeasurementIndex.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/LogWrapper.h"
#include "olmarek/Transform.h"
#include "olmarek/net/CBrowseableDevice.h"
#include "olmarek/ui/ModelessDialogTracker.h"

class AutoCorrProxTriggerWrapper;
class BlobRef;
class CollectionInstruments;
class ContextSensitiveMeasurementWrapper;
class CTDoc;
class CTESettings;
class CTView;
class DServoView;
class CribItem;
class TransformArray;
class DAutoCorrespondClosest;
class DDriftCheck;
class DLocateInstMeasNominals;
class DSlaveObjsToInst;
class DSlaveObjsToInstPoints;
class DMPBuildPoint;
class DMonitorTwoPointAxis;
class InstConnectionListeningSocket;
class InstCaptureMeasWrapper;
class InstHeartbeatSocket;
class InstrumentGraphics;
class InstrumentListWrapper;
class InstQuickSock;
class InstrumentMeasurementArray;
class InstrumentRef;
class InstrumentResponseWrapper;
class MeasurementRef;
class MergeHelper;
class PaintMeasurementsWithLaserProjectorWrapper;
class Ray;
class ReportOptionsInstrument;
class TargetIndex;
class TargetRef;
class TargetRemoval;
class TrapMeasurementsWrapper;
class VXIPAuxDataWhammy;
class VXIPCloud;
class VXIPFitQueryBlock;
class VXIPVectorContainerEntry;
class VXIPGeom;
class VXIPGeomFrame;
class VXIPRequestContainerLock;
class VXIPSetInstTransform;
class VXIPUserName;
class VXIPMeasData;
class VXIPMeasurement;
class VXIPNetworkElementList;
class VXIPProjector;
class VXIPRemoveMeasurement;
class VXIPUpdate;
class VXIPInstReportItem;
class VXIPJointOffsetData;
class InstrumentType;
class GenVec;
class VXIPFlags;
class VXIPMeasGroup;
class VXIPInspectObject;
class VXIPWeatherWrap;
class VectorContainer;
class WatchItemList;

class Instrument : public DatabaseItem, public CBrowseableDevice
{
    DECLARE_SERIAL(Instrument)
public:
    static constexpr BYTE kVersion = 12;
    static constexpr double kMaxResponseTimeout = 4294967.0;

    Instrument();
    // Closes the interface link first, then deletes what the instrument owns.
    ~Instrument() override;
    Instrument(const Instrument&) = delete;
    Instrument& operator=(const Instrument&) = delete;

    // Version byte 12 and the fields; no data of DatabaseItem. Older versions read what they hold.
    void Serialize(CArchive& ar) override;

    // DatabaseItem slots.
    bool IsInCompositeReport() override { return m_inCompositeReports != 0; }
    void SetInCompositeReport(bool include) override { m_inCompositeReports = include ? 1 : 0; }
    // Hidden when not shown, or when the job does not show instruments.
    bool IsHidden() override;
    bool IsHighlighted() override { return m_highlighted != 0; }
    bool NewRef(CollectionRef*& ref) override;

    // ---- Instrument slots, in this order ----
    // Reference upkeep, passed on to the records.
    virtual void OnCollectionRemoved(const CollectionRef& removed);
    // An instrument in front of this one in the same collection was removed: the index moves down.
    virtual void OnInstrumentRemoved(const InstrumentRef& removed);
    virtual void OnMeasurementRemoved(const MeasurementRef& removed);
    virtual void OnObjectRemoved(const BlobRef& removed);
    virtual void OnTargetRemoved(const TargetRemoval& removed);
    virtual void OnTargetIndexChanged(const TargetRef& target, const TargetIndex& other);
    virtual void OnObjectMoved(const BlobRef& from, const BlobRef& to);
    virtual void OnCollectionOrderChanged(MergeHelper& tables);
    // Draws the 3-D model; the view calls it for every instrument it shows.
    virtual void Draw(CTView& view);
    // Grows the box by the origin (through the transform) plus and minus one metre, and by the live point once
    // a reading has arrived. A hidden instrument counts only when forced.
    virtual void GetExtents(const Transform& transform, Vector& minimum, Vector& maximum, bool force);
    // Pixel distance from the window position to the 3-D model; 1,000,000 without a model.
    virtual double PickDistance(const CTView& view, CPoint point);
    // "Set Instrument Scale Factor: <factor>" in the instrument log, then the base and working frames
    // go to the interface program.
    virtual void LogScaleFactor();
    // Base: the element list is ignored.
    virtual void SetNetworkElements(const VXIPNetworkElementList& elements);
    // The pose of the 3-D model's moving head (scope, probe or end-effector): the last link of a model
    // with moving parts, else the placement.
    virtual bool GetHeadTransform(Transform& head);
    // The standard uncertainty of a record per instrument axis; base: false.
    virtual bool GetMeasurementUncertainty(const MeasurementIndex& index, Vector& uncertainty);
    // The live record copies the record.
    virtual void UpdateLiveRecord(const Measurement& record);
    // Requests that wait for the interface program's answer.
    virtual int AimAtAndWait(const Vector& position, const double* timeout = nullptr);
    virtual int MeasureHereAndWait(const CString& collection, const CString& group, const CString& point,
                                   const double* timeout = nullptr);
    virtual int MeasureThereAndWait(const CString& collection, const CString& group, const CString& point,
                                    const Vector& position, const double* timeout = nullptr);
    // Reloads the uncertainty defaults of the instrument's model row: the angle (and distance)
    // uncertainties of a theodolite, the joint uncertainties of an arm; false for other rows.
    virtual bool LoadDefaultUncertainties();
    // Copies device and uncertainty parameters from another instrument; nonzero when it did (base: 0).
    virtual int CopyParametersFrom(const Instrument& other);
    // A record of this instrument's kind observing a world point, not stored; base: none.
    virtual Measurement* MakeMeasurementToPoint(const Vector& point);
    // A new record of this instrument's kind owned by it; base: none.
    virtual Measurement* NewMeasurement();
    // New packet data of this instrument's kind; base: none.
    virtual VXIPMeasData* NewMeasData();
    // Packet handlers of the measurement intake.
    // Merges the readings into the named points, found or created; no record is made.
    virtual void OnAuxDataPacket(VXIPAuxDataWhammy& packet);
    virtual void OnMeasurementPacket(VXIPMeasurement& packet);
    virtual void OnLiveReading(const VXIPMeasData& data, double planarOffset, double radialOffset);
    // Sends the instrument's network to the interface program; base: nothing.
    virtual void SendNetworkElements();
    // A projection list came back from the interface program; base: nothing.
    virtual void OnProjectorPacket(const VXIPProjector& packet);
    // Calibration poses of an arm's joint offsets from the interface program; base: ignored.
    virtual void OnJointOffsetData(const VXIPJointOffsetData&) {}
    // Stores the live reading as a measurement of the named point; base: false.
    virtual bool StoreCurrentReading(const CString& collection, const CString& group, const CString& target);
    // After each reading: drops the watch items whose window was closed, recomputes the live point and
    // feeds every remaining watch item.
    virtual void UpdateWatchWindows();
    // Asks the interface program for its option flags.
    virtual void SendFlags();
    // Inserts the node as the last child of the parent, or refreshes the image and label of the node it has.
    virtual void UpdateTreeItem(HTREEITEM parent);
    // A drag of the instrument's simulated probe in the view (see CMM); base: false.
    virtual bool UpdateMotionSimulation(bool, const Vector&, bool, const Vector&, double) { return false; }
    virtual void BeginMove();
    virtual void ApplyMoveScaled(const Transform& delta, double factor, const Vector& centre);
    virtual void MoveRelative(const Transform& motion);
    virtual void MoveAbsolute(const Transform& placement);
    virtual void CancelMove();
    virtual void EditUncertaintyParameters();
    virtual void GetLiveReadingText(CString& text);
    // "%d-%s" with index and name.
    virtual CString GetIndexLabel() const;
    // Sets the highlight of the instrument's model.
    virtual void ShowModel(bool highlighted);
    // Applies the job's measurement-use mode to this instrument's stored records of the point.
    virtual void UpdateActiveMeasurements(const TargetRef& point);
    // Nothing in the base.
    virtual void DrawObservations();
    // The ray of a polar record with its length, and of an angle record; the base reports the programming
    // error and gives none.
    virtual int RayToTargetEDM(const Measurement& record, Ray& ray);
    virtual int RayToTargetTheo(const Measurement& record, Ray& ray);
    // The observation ray of the record at the index; 0 when the kind gives none.
    virtual int RayToTarget(const MeasurementIndex& index, Ray& ray);
    // The world point of a record, by the record's kind.
    virtual int PointAtTargetShot(const Measurement& record, Vector& point);
    virtual int PointAtTargetCMM(const Measurement& record, Vector& point);
    virtual int PointAtTargetXYZ(const Measurement& record, Vector& point);
    virtual int PointAtTargetEDM(const Measurement& record, Vector& point);
    // The world point of the record at the index (0: the live point); 0 when there is none.
    virtual int PointAtTarget(const MeasurementIndex& index, Vector& point);
    virtual void UpdateModelPose();
    // A change of the job's length unit: placement, records and model.
    virtual bool ScaleLengths(double factor);
    // The moving axes of the instrument's head: their count (-1 for none), translated names appended, and
    // the live values (degrees or job units).
    virtual int GetJointCount() const { return -1; }
    virtual void GetJointNames(CStringArray&) const {}
    virtual double GetJointValue(int) { return 0.0; }
    virtual void SetJointValue(int, double) {}
    // The joint values as one vector, through the joint slots above. Setting stops at the end of a short
    // vector and gives 0 then, 1 when every joint was set; getting gives the joint count.
    virtual int SetJointValues(const GenVec& values);
    virtual int GetJointValues(GenVec& values);
    // ---- end of Instrument slots ----
    // The live read-outs of this instrument; the list owns them.
    WatchItemList& GetWatchItems() const { return *m_watchItems; }

    // Identity and place in the job.
    CTDoc* GetDocument() const;
    CollectionInstruments* GetOwnerList() const { return m_ownerList; }
    void SetOwnerList(CollectionInstruments* list) { m_ownerList = list; }
    InstrumentIndex GetIndex() const { return *m_index; }
    void SetIndex(const InstrumentIndex& index) { *m_index = index; }
    InstrumentRef GetRef() const;
    // "<collection>::<index> - <name>".
    CString GetFullName() const;
    // "<collection>::<index>".
    CString GetShortName() const;
    const CString& GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    WORD GetTypeCode() const { return m_typeCode; }
    void SetTypeCode(WORD code) { m_typeCode = code; }
    WORD GetModelCode() const { return m_modelCode; }
    void SetModelCode(WORD code) { m_modelCode = code; }
    bool IsShown() const { return m_shown != 0; }
    void SetShown(bool shown) { m_shown = shown ? 1 : 0; }
    bool AreMeasurementsUsed() const { return m_measurementsUsed != 0; }
    void SetMeasurementsUsed(bool used) { m_measurementsUsed = used ? 1 : 0; }
    // The placement components a bundle adjustment may change, in the order X, Y, Z, Rx, Ry, Rz; all
    // free when made, not kept in the job. A component outside 0 to 5 is never free.
    enum BundleComponent { eBundleX, eBundleY, eBundleZ, eBundleRx, eBundleRy, eBundleRz, eBundleComponents };
    bool IsBundleComponentFree(int component) const
    {
        return component >= 0 && component < eBundleComponents && m_bundleFree[component];
    }
    void SetBundleComponentFree(int component, bool free)
    {
        if (component >= 0 && component < eBundleComponents)
            m_bundleFree[component] = free;
    }
    int CountBundleComponentsFree() const
    {
        int count = 0;
        for (bool free : m_bundleFree)
            count += free ? 1 : 0;
        return count;
    }
    double GetScaleFactor() const { return m_scaleFactor; }
    // A changed factor is stored and logged (LogScaleFactor).
    void SetScaleFactor(double factor);
    double GetResponseTimeout() const { return m_responseTimeout; }
    // Accepts 0 to 4294967 seconds; false, keeping the old value, otherwise.
    bool SetResponseTimeout(double seconds);
    LogWrapper& GetLog() { return *m_log; }
    const CString& GetInterfaceUserName() const { return m_userName; }
    void SetInterfaceUserName(const CString& name) { m_userName = name; }
    // The container lock of the interface program: measurements into the locked group make new points.
    void SetContainerLock(bool locked, const CString& group);
    bool IsContainerLocked() const { return m_containerLock != 0; }
    const CString& GetLockedGroupName() const { return m_lockedGroupName; }

    // Placement: instrument frame to world frame.
    const Transform& GetPlacement() const { return m_placement; }
    void SetPlacement(const Transform& placement) { m_placement = placement; }
    void InstrumentToWorld(const Vector& point, Vector& world) const { world = m_placement * point; }
    // Turns the placement so that its Z axis is the frame's, keeping its origin.
    void AlignAxisWith(const Transform& frame);

    // Live state.
    const Vector& GetLivePoint() const { return m_livePoint; }
    double GetCurrentPlanarOffset() const { return m_currentPlanarOffset; }
    double GetCurrentRadialOffset() const { return m_currentRadialOffset; }
    bool HasReadingArrived() const { return m_readingArrived != 0; }
    bool IsLastReadingInvalid() const { return m_lastReadingInvalid != 0; }
    bool AreFlagsAwaited() const { return m_flagsAwaited != 0; }
    DWORD GetLastReadingTime() const { return m_lastReadingTime; }

    // Records.
    InstrumentMeasurementArray& GetMeasurements() const { return *m_measurements; }
    // Stamps the record with the current time, appends it, binds it to its point and, with notify, tells
    // the job; returns its index. The instrument takes the record over.
    MeasurementIndex AddMeasurement(Measurement* record, bool notify);
    // A record observing the point's current position, named after it and marked "Fabricated".
    void FabricateMeasurement(const TargetRef& point);
    // Sets the active flag of every stored record and recomputes their points.
    void SetMeasurementsActive(bool active);
    void RecomputeMeasuredTargets();
    // "Set from Scale Bars": the scale correction from the job's bars, shown and, when the operator
    // agrees, applied; true when a new factor was applied (InstrumentScaleBars.cpp).
    bool SetScaleFromScaleBars();
    // Makes this instrument the owner of every record (after the job was read).
    void SetMeasurementsOwner();
    TrapMeasurementsWrapper& GetTrapWrapper() const { return *m_trap; }
    InstrumentResponseWrapper& GetResponseWrapper() const { return *m_responseWrapper; }
    // The instruments that asked for copies of this one's measurements.
    InstCaptureMeasWrapper& GetCaptureWrapper() const { return *m_captureWrapper; }
    // What the interface program hears of the operator's job-tree selection, and measures of it.
    ContextSensitiveMeasurementWrapper& GetContextMeasurement() const { return *m_contextMeasurement; }
    ReportOptionsInstrument& GetReportOptions() const { return *m_reportOptions; }
    // The tree command "Report Options": the options' dialog on this item's options.
    void ShowReportOptions() override;
    // "Instrument Properties": number, model, scale factor, measurements used and response time-out.
    void ShowProperties() override;
    CTESettings& GetThermalExpansion() const { return *m_thermalExpansion; }

    // Measurement intake (not virtual).
    void OnUpdatePacket(const VXIPUpdate& packet);
    void BindMeasurementToTarget(Measurement& record, const MeasurementIndex& index);
    // Tells the job and the open measurement modes that a measurement of the point was stored.
    void NotifyTargetMeasured(const TargetRef& point, bool recompute);
    // The interface program could not measure the point asked for: the open measurement modes step on.
    void NotifyMeasurementFailed();
    // The open locate-by-nominals dialog (it clears this when its window goes); null when none.
    DLocateInstMeasNominals* GetLocateDialog() const { return m_locateDialog; }
    void SetLocateDialog(DLocateInstMeasNominals* dialog) { m_locateDialog = dialog; }
    // The open drift-check dialog (it clears this when its window goes); null when none.
    DDriftCheck* GetDriftCheckDialog() const { return m_driftCheckDialog; }
    void SetDriftCheckDialog(DDriftCheck* dialog) { m_driftCheckDialog = dialog; }
    // The open auto-correspond-to-closest window (it clears this when its window goes); null when none.
    DAutoCorrespondClosest* GetAutoCorrespondDialog() const { return m_autoCorrespondDialog; }
    void SetAutoCorrespondDialog(DAutoCorrespondClosest* dialog) { m_autoCorrespondDialog = dialog; }
    // The auto-correspond mode with proximity trigger of this instrument.
    AutoCorrProxTriggerWrapper& GetProximityTrigger() const { return *m_proximityTrigger; }
    // Paints this instrument's measurements with a laser projector while started.
    PaintMeasurementsWithLaserProjectorWrapper& GetMeasurementPainter() const { return *m_painter; }
    // The open mover of objects by this instrument's live updates (it clears this when its window goes), or null.
    DSlaveObjsToInst* GetSlaveObjectsDialog() const { return m_slaveObjectsDialog; }
    void SetSlaveObjectsDialog(DSlaveObjsToInst* dialog) { m_slaveObjectsDialog = dialog; }
    // A new live frame was stored: the open slave-objects dialog follows it.
    void RefreshLiveDialog();
    // The open guide of objects by point measurements of this instrument, or null.
    DSlaveObjsToInstPoints* GetPointGuideDialog() const { return m_pointGuideDialog; }
    void SetPointGuideDialog(DSlaveObjsToInstPoints* dialog) { m_pointGuideDialog = dialog; }
    // The plan's open build-target prompt on this instrument (it clears this when its window goes), or null.
    DMPBuildPoint* GetBuildDialog() const { return m_buildDialog; }
    void SetBuildDialog(DMPBuildPoint* dialog) { m_buildDialog = dialog; }
    // The open axis monitor of this instrument (it clears this when its window goes), or null.
    DMonitorTwoPointAxis* GetAxisMonitor() const { return m_axisMonitor; }
    void SetAxisMonitor(DMonitorTwoPointAxis* dialog) { m_axisMonitor = dialog; }
    // The tree's "Rename": "Rename Instrument:" prefilled with the name.
    void Rename() override;
    // The instrument log's viewer, titled "History for: <full name>".
    void ShowHistory() override;
    // The observations table, one row per stored record (none without one), and the transform table:
    // the placement in the working frame and the scale factor.
    // While the transform-only mark is set the instrument offers no observations table, so that a
    // report of instruments shows their transforms alone.
    bool HasReportTable() override;
    bool GetReportTable(GReportTable& table) override;
    void SetTransformOnly(bool on) { m_transformOnly = on; }
    bool IsTransformOnly() const { return m_transformOnly; }
    bool HasDetailReportTable() override;
    bool GetDetailReportTable(GReportTable& table) override;
    // An instrument has no notes.
    bool GetNotes(CStringArray& lines) override;
    // Removes every point that a stored record of this instrument measured, with all its measurements
    // of whatever instrument, until no stored record is left. Refreshes nothing.
    void RemoveMeasuredPoints();
    // A laser projector's answer arrived: the measurement painter stops waiting when it is its own.
    void NotifyProjectorAnswered(const InstrumentRef& projector);
    // The locate command: asks for the method and starts its selection with this instrument preselected.
    void PointAt() override;
    // Jumps the instrument (AddJumpInstrument with its dialog); a failure is shown.
    void JumpToNewLocation() override;
    // Tells the open live windows that a valid live reading arrived.
    void NotifyLiveReading();
    void OnInstReportItem(const VXIPInstReportItem& item);
    // A 6-D frame of the interface program: the live frame and point; a measured frame also becomes a
    // frame object of its collection (InstrumentFrames.cpp).
    void OnGeomFramePacket(const VXIPGeomFrame& packet);
    const Transform& GetLive6DTransform() const { return m_live6DTransform; }
    bool IsLive6DFrameValid() const { return m_6DFrameValid != 0; }
    // The interface program takes its last measurement back: the last stored record goes and its point is
    // recomputed, or removed when it has no measurement left; logged in both logs. Nothing without a record.
    void OnRemoveMeasurementPacket(const VXIPRemoveMeasurement& packet);
    // An object built by the interface program, filed under its collection (InstrumentGeometry.cpp).
    void OnGeometryPacket(const VXIPGeom& packet);
    // A new placement from the interface program.
    void OnSetTransformPacket(const VXIPSetInstTransform& packet);
    // Scanned points into this instrument's cloud of the packet's name (InstrumentDataPackets.cpp).
    void OnCloudPacket(const VXIPCloud& packet);
    // A fit or query report of the interface program joins the job's fit and query results.
    void OnFitQueryBlock(const VXIPFitQueryBlock& packet);
    // A named vector for the vector group of the packet's name in the active collection.
    void OnVectorEntryPacket(const VXIPVectorContainerEntry& packet);
    // Locks a point group for the program's measurements (answering with the group's name), or releases it.
    void OnContainerLockPacket(VXIPRequestContainerLock& packet);
    // Keeps the operator's name and greets the program: sign-on, then the network elements.
    void SendSignOn(const VXIPUserName& packet);

    // Guidance of the operator towards a point (world, job units) the interface program names: opens the
    // servo view when it is not open, sets its goal and updates it with the live reading.
    void ShowServoView(const Vector& goal, const CString& label, double tolerance, double signal,
                       const Vector* direction);
    void CloseServoView();
    // The open servo view; none while no guidance runs.
    DServoView* GetServoView() const;

    // Other packets of the interface program.
    // By code: 2 the current point could not be measured, 4 bring this program's window to the top, 5
    // answer whether the measurement cluster bar is open.
    void OnFlagsPacket(const VXIPFlags& flags);
    // With the command flag: start measuring a batch of points; otherwise set or add each named
    // nominal point at its place.
    void OnMeasGroupPacket(const VXIPMeasGroup& group);
    // The program asks the operator to pick an object to inspect.
    void OnInspectObject(const VXIPInspectObject& request);
    // Whether the job has its measurement cluster bar open.
    bool IsClusterBarOpen() const;

    // The link to the interface program.
    bool IsInterfaceConnected() const;
    // What the device browser offers of this instrument to an interface program looking for it: kind 2, the
    // family of the type code, the full label, the listening port, whether connected, the job's title
    // (InstrumentBrowse.cpp).
    void GetBrowseInfo(short& category, short& code, CString& kind, UINT& port, BYTE& flag,
                       CString& description) override;
    // The browse family of a type code: related codes share one, then one is added.
    static short BrowseFamilyOf(WORD typeCode);
    // Opens the listening socket on a port the system picks; false (after telling the operator) when
    // it cannot.
    bool CreateListeningSocket();
    // The local address of the listening socket: loopback unless the program's settings name other
    // machines (null: every address).
    static LPCTSTR ListeningAddress();
    // The address an interface program on this machine connects to: loopback, or this machine's own
    // address when the socket listens on every address.
    CString GetListeningHost() const;
    // An accept event of the listening socket: while connected, every connection carries one packet
    // batch; otherwise it becomes the heartbeat, whether this instrument started the program or the
    // operator did.
    void ConnectInterface();
    // The heartbeat was accepted: the instrument is connected.
    void OnInterfaceConnected();
    // The interface program started for this instrument, kept while the instrument may use it, and
    // whether it still runs (LaunchInterface gives the program it started; a jump hands its own on).
    void ExpectInterface(std::function<bool()> programRuns) { m_interfaceRuns = std::move(programRuns); }
    // Closes the heartbeat; the instrument is disconnected.
    void CloseInterfaceLink();
    void OnInterfaceDisconnected();
    // Starts the interface program of the type code; with connect, it is told where to connect and
    // the call waits for its ready report. 1 on success.
    int LaunchInterface(bool connect, bool initialise, const CString& addressText);
    // The arguments that tell an interface program where to connect: "host:port", then "/Init" when
    // initialise, then "/IP:<address>" for a dotted address text.
    CString GetInterfaceCommandLine(bool initialise, const CString& addressText) const;
    // The interface program file of a type code, empty when there is none.
    static CString InterfaceProgramOf(WORD typeCode);
    // Connections are taken only from this address; empty: from this machine.
    void SetExpectedInterfaceAddress(const CString& address);
    // Adds an instrument of the same model 25 inches along this one's X axis, in its collection, and tells
    // this instrument's interface program to move its link over to it. With showDialog the operator then
    // says whether this instrument is hidden and how the new one is located. The new instrument, or none
    // (with "Problem adding instrument" in text) when it could not be added or the program not be told.
    Instrument* AddJumpInstrument(bool showDialog, CString& text);
    // After a jump to the added instrument: hides this one and starts the new one's locating as the
    // operator chose.
    void AskAfterJump(CTDoc& document, Instrument& added);
    InstQuickSock& GetQuickSock() const { return *m_quickSock; }
    InstConnectionListeningSocket& GetListeningSocket() const { return *m_listeningSocket; }
    UINT GetListeningPort() const;

    // Packets to the interface program; 0 when not sent.
    int SendMeasurementRequest(const CString& collection, const CString& group, const CString& point,
                               const Vector& position, bool flag, const Vector* secondPosition = nullptr);
    // Asks the interface program to measure the point at its nominal position (world, job units), by hand when
    // manual; false, sending nothing, when not connected or the request could not be sent.
    bool RequestMeasurement(const CString& collection, const CString& group, const CString& point,
                            const Vector& nominal, bool manual, const Vector* aim = nullptr);
    // Tells the interface program the working frame and this placement (inches); 0 when not connected.
    int SendBaseAndWorking();
    int MeasureSinglePointHere(const CString& collection, const CString& group, const CString& point);
    int MeasureSinglePointThere(const CString& collection, const CString& group, const CString& point,
                                const Vector& position);
    int AimAt(const Vector& position);
    // The points for a guided measurement, with the suffixes of group and point names, the tolerance and
    // the guide distance (job units); 0, sending nothing, while not connected.
    int SendMeasGroup(const BKWObArray<TargetRef>& points, const CString& groupSuffix, const CString& targetSuffix,
                      double tolerance, double distance);
    // The points for the interface program to measure as one batch; nothing while not connected.
    void MeasureBatch(const BKWObArray<TargetRef>& points, const CString& groupSuffix, const CString& targetSuffix,
                      double driveTolerance, double rampStartZone);
    // The vectors of the group (instrument frame, inches) for the interface program to measure into the
    // named group of the vector group's collection; false, sending nothing, while not connected.
    bool SendBatchVectors(const VectorContainer& vectors, const CString& group);
    int HitMeasureButton(bool release);
    // Announces the measure-button request (8005), presses the button and waits for the answer as the
    // other requests do; true only when the answer's status is 2.
    bool MeasureAndWait(const double* timeout = nullptr);
    // The crib sheet step to the interface program, with its index and sheet number, measured now or made
    // the current step; false, sending nothing, while not connected, or when it could not be sent.
    bool SendCribSheet(const CribItem& item, LONG index, LONG sheet, bool measureNow);
    // Asks the interface program for a measurement mode (or profile) and waits for its answer, whose
    // text comes back in message; a refusal is shown. False without an answer.
    bool SetMeasurementMode(const CString& mode, CString& message);
    // Asks the interface program for its weather readings (set flag 0, readings marked invalid) and waits
    // for its answer; then the packet holds the document's weather record. The answer's status, 3 when
    // nothing was sent or no answer came. A time-out given becomes the wait mode (see AimAtAndWait).
    int GetWeatherAndWait(VXIPWeatherWrap& weather, const double* timeout = nullptr);
    // Gives the interface program the packet's readings (set flag 1) and waits as GetWeatherAndWait does.
    int SetWeatherAndWait(VXIPWeatherWrap& weather, const double* timeout = nullptr);
    // The interface program's readings arrived: the document's weather record takes a copy.
    void OnWeatherPacket(const VXIPWeatherWrap& weather);

    // ---- Job tree (InstrumentTree.cpp) ----
    // Makes or refreshes the node (UpdateTreeItem).
    int InsertIntoTree(HTREEITEM parent) override;
    void UpdateTreeLabel() override;
    int ShowContextMenu(POINT* screenPos, CWnd* tree) override;
    // While a step waits for an instrument or several, the instrument becomes a pick
    // (view/selection/ObjectTreePick.cpp).
    int OnDoubleClick() override;
    void ToggleShow() override;
    // Fits the 3-D view to this item (view/navigation/).
    void CenterInView() override;
    void ToggleHighlight() override;
    // "Add Watch Window": a watch of this instrument's live point.
    void AddWatchWindow() override;
    // "Point with View Zooming": a watch of the point picked after this instrument whose views zoom
    // in on the point as the live reading closes in.
    void OnWatchPointToSurfacePick();
    // Disabling asks first.
    void SetAllMeasurementsActive(bool active) override;
    // Asks, then removes the instrument with its measurements from the job (CTDoc::RemoveInstrument);
    // nothing of it is used afterwards.
    void Delete() override;
    // Relocates the instrument to a collection the operator picks.
    void MoveToCollection() override;
    // "%d-%s" with index and name, then " (Live)", " (Scaled)" or " (Live, Scaled)".
    CString GetTreeLabel() const;
    // 34 for a scaled instrument, else 1.
    int GetTreeImage() const;
    // The scale factor differs from 1 within 12 decimals.
    bool IsScaled() const;

    // ---- 3-D model (InstrumentModel.cpp; drawing and picking in view/render/items/InstrumentDraw.cpp) ----
    InstrumentGraphics& GetGraphics() const { return *m_graphics; }
    // Builds the 3-D model from the rows of the type and model codes, with the model files of the program
    // folder (ending with a separator) in job units, and poses it; false when the type has no row.
    bool LoadModel(const InstrumentListWrapper& models, const CString& programDirectory);
    // One line of the current line list from the origin to the point at the length along the angles
    // (degrees, as an angle record holds them); a negative length takes the job's default ray length.
    void DrawPolarRay(double horizontal, double vertical, double length);
    // A translucent sphere of the planar offset's radius at the live point, while shown and reading.
    void DrawLiveReading(CTView& view);
    // While the servo view is open, it draws its live point and its target into the view.
    void RefreshServoView(CTView& view) const;
    // Sets the pose of one part of the 3-D model; an index outside the model is ignored.
    void SetModelPartTransform(int part, const Transform& pose);
    // Appends the world pose of every part of the 3-D model in part order.
    void GetModelPartTransforms(TransformArray& parts);
    // The same for the links of the model; the link count.
    int GetModelLinkTransforms(TransformArray& links);

    // The item is about to be deleted: the trap drops it.
    void OnItemDeleting(DatabaseItem* item);
    void OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to);

    // The placement becomes delta times the move start.
    void ApplyMove(const Transform& delta) { ApplyMoveScaled(delta, 1.0, Vector()); }

    // World to instrument frame in inches, as positions go to the interface program.
    Vector WorldToInterface(const Vector& world) const;

protected:
    // Grows the box by the origin plus and minus one metre.
    void GrowExtentsAround(const Vector& origin, Vector& minimum, Vector& maximum) const;
    // The packet data of an observation of a world position.
    VXIPMeasData* MakeMeasDataFor(const Vector& position);
    // The receivers of the two notices, in their order.
    void DeliverTargetMeasured(const TargetRef& point, bool recompute);
    void DeliverLiveReading();

    // The destructor deletes the owned parts in its own order.
    std::unique_ptr<InstrumentMeasurementArray> m_measurements;
    std::unique_ptr<InstrumentGraphics> m_graphics;
    std::unique_ptr<ContextSensitiveMeasurementWrapper> m_contextMeasurement;
    std::unique_ptr<TrapMeasurementsWrapper> m_trap;
    std::unique_ptr<PaintMeasurementsWithLaserProjectorWrapper> m_painter;
    std::unique_ptr<InstrumentResponseWrapper> m_responseWrapper;
    std::unique_ptr<LogWrapper> m_log;
    LONG m_containerLock = 0;
    CString m_lockedGroupName;
    CString m_userName;
    DLocateInstMeasNominals* m_locateDialog = nullptr;
    DDriftCheck* m_driftCheckDialog = nullptr;
    DAutoCorrespondClosest* m_autoCorrespondDialog = nullptr;
    DSlaveObjsToInstPoints* m_pointGuideDialog = nullptr;
    DSlaveObjsToInst* m_slaveObjectsDialog = nullptr;
    DMPBuildPoint* m_buildDialog = nullptr;
    std::unique_ptr<AutoCorrProxTriggerWrapper> m_proximityTrigger;
    DMonitorTwoPointAxis* m_axisMonitor = nullptr;
    std::unique_ptr<WatchItemList> m_watchItems;
    Vector m_livePoint;
    double m_currentPlanarOffset = 0.0;
    double m_currentRadialOffset = 0.0;
    Transform m_live6DTransform;
    BYTE m_6DFrameValid = 0;
    DWORD m_lastReadingTime = 0;
    LONG m_flagsAwaited = 0;
    LONG m_lastReadingInvalid = 0;
    std::unique_ptr<InstQuickSock> m_quickSock;
    WORD m_typeCode = 0;
    WORD m_modelCode = 0;
    CString m_name;
    Transform m_placement;
    Transform m_moveStart;
    LONG m_measurementsUsed = 1;
    BYTE m_shown = 1;
    BYTE m_reservedFlag = 1;
    BYTE m_readingArrived = 0;
    std::unique_ptr<InstConnectionListeningSocket> m_listeningSocket;
    std::unique_ptr<InstHeartbeatSocket> m_heartbeat;
    std::unique_ptr<ReportOptionsInstrument> m_reportOptions;
    std::unique_ptr<CTESettings> m_thermalExpansion;
    std::unique_ptr<InstCaptureMeasWrapper> m_captureWrapper;
    double m_scaleFactor = 1.0;
    double m_moveStartScale = 1.0;
    ModelessDialogTracker m_servoTracker;
    BYTE m_highlighted = 0;
    CollectionInstruments* m_ownerList = nullptr;
    std::unique_ptr<InstrumentIndex> m_index;
    LONG m_inCompositeReports = 1;
    double m_responseTimeout = 60.0;
    // A live-reading notice waits for the document: later readings join it.
    bool m_liveNoticeQueued = false;
    bool m_bundleFree[eBundleComponents] = {true, true, true, true, true, true};
    bool m_transformOnly = false;
    std::function<bool()> m_interfaceRuns;
};
