#pragma once
// "VX KLX Measurement Cluster": the bar of a measurement-cluster session on the job the cluster file
// names. It holds the session state (temperatures, the tracker, whether it is located), adds the laser
// tracker and drives it, hosts the panels that open one at a time below it, fills the points panel's
// grid, and turns every measured point of the cluster file into its results: compensated for the part's
// thermal expansion, then compared with its nominal according to its group's feature type. Saving
// writes the results into the cluster file, marks the cluster list and saves the job.
// "group" is an index into the cluster file's measurement groups, "point" one into that group's points.
// Modeless; the document holds the open one; it deletes itself when its window is gone.
#include "instruments/InstrumentRef.h"
#include "instruments/cluster/DMCFAdapters.h"
#include "instruments/cluster/DMCFControls.h"
#include "instruments/cluster/DMCFMeasPts.h"
#include "instruments/cluster/DMCFParallelism.h"
#include "olmarek/Vector.h"
#include "olmarek/ui/WindowGlue.h"
#include "platform/grid/CGXGridCore.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

#include <vector>

class ClusterFile;
class CTDoc;
class Collection;
class Instrument;
class TargetRef;

class DMCF : public CDialog
{
public:
    static constexpr UINT IDD = IDD_CLUSTER_BAR;
    static constexpr double kReferenceTemperature = 68.0; // degrees Fahrenheit
    // The panels ShowPanel shows.
    enum Panel { kControlPanel = 0, kPointsPanel = 1, kAdapterPanel = 2, kParallelismPanel = 3 };
    // The tracker command's modes.
    enum TrackerMode { kMeasure = 0, kMeasureAt = 1, kPointAt = 2, kLastHome = 3, kGuideToCurrent = 4, kFindReflector = 6 };
    // Grid columns of the keys back to the cluster file.
    static constexpr ROWCOL kGroupColumn = 10;
    static constexpr ROWCOL kPointColumn = 11;
    static constexpr ROWCOL kOIRColumn = 12;
    static constexpr ROWCOL kRowColumn = 13;

    DMCF(CTDoc& document, ClusterFile& cluster);

    CTDoc& GetDocument() const { return m_document; }
    ClusterFile& GetClusterFile() const { return m_cluster; }
    DMCFMeasPts& GetPointsPanel() { return m_points; }
    DMCFControls& GetControlPanel() { return m_controls; }
    DMCFParallelism& GetParallelismPanel() { return m_parallelism; }
    DMCFAdapters& GetAdapterPanel() { return m_adapterPanel; }

    // Tracker and job.
    Instrument* GetTracker() const;
    Collection* GetActiveCollection() const;
    bool IsTrackerConnected() const;
    void ClearWatchItems();
    // Adds the tracker of the kind (DMCFAddTracker's) to the active collection; false when it failed.
    bool AddTracker(int kind, bool autoConnect);

    // Lookups; invalid indices give false, -1 or the zero vector.
    bool IsValidPoint(int group, int point) const;
    bool GetGroupAndPointNames(int group, int point, CString& groupName, CString& pointName) const;
    int FindPointByName(int group, const CString& name) const;
    Vector NominalInTrackerFrame(int group, int point) const;
    Vector ToTrackerFrame(const Vector& position) const;
    // The first data row whose key columns hold the group and point, or the OIR; -1 when none.
    static int FindGridRow(const CGXGridCore& grid, int group, int point);
    static int FindGridRowByOIR(const CGXGridCore& grid, int oir);

    // Tracker commands; dropped while the interface program is not connected.
    bool SendGroupTarget(int group, int point);
    bool SendGroupTargetByName(const CString& groupName, const CString& pointName);
    void Measure(int group, int point);
    void MeasureByName(const CString& groupName, const CString& pointName);
    void MeasureAtNominal(int group, int point);
    void MeasureByNameAtPoint(const CString& groupName, const CString& pointName, const Vector& position);
    void PointAtNominal(int group, int point);
    void PointAt(const Vector& position);
    void GoLastHome() { SendTrackerCommand(kLastHome, Vector()); }
    void GuideToCurrent() { SendTrackerCommand(kGuideToCurrent, Vector()); }
    void FindReflector() { SendTrackerCommand(kFindReflector, Vector()); }
    // The panels' measure command: by the point's adapter, directly or (at-nominal) at its nominal.
    bool MeasurePoint(int group, int point, bool atNominal);

    // Hides every panel, then shows the one asked for.
    void ShowPanel(int panel);
    // "Locate Instrument" (locate) lists the tie-in group, "Measure Features" the others.
    void FillPointsGrid(bool locate);

    // Notices from the tracker.
    void OnTargetMeasured(const TargetRef& point);
    void OnInterfaceNext();

    // The point's measured position scaled about the origin of its group's temperature axis frame from
    // the temperature to the reference temperature; stores it as the compensated position with the
    // temperature. Shows why when the frame is blank or missing; false then and for invalid indices.
    bool CompensateTemperature(double temperature, double coefficient, int group, int point);
    // The compensated point against its nominal: the actual position, the deviation and its magnitude,
    // the point and the file marked processed. False with the reason in error.
    bool EvaluatePoint(int group, int point, CString& error);
    // Every processed point again at the temperature, each success added to the job's point group of
    // its group's name with "-TC(<temperature>F)"; failures are shown and passed over.
    void EvaluateSession(double temperature, double coefficient);

    // The save flow: temperatures, evaluation, cluster file and list, job; closes the bar unless the
    // cluster file could not be written.
    void Save();
    // Asks whether to save: yes saves, no closes without saving, cancel keeps the session.
    void OnCancel() override;

    int m_trackerAdded = 0;
    double m_startTemperature = 0;
    double m_endTemperature = 0;
    double m_expansionCoefficient = 0.0000131; // per degree Fahrenheit
    int m_located = 0;
    InstrumentRef m_tracker;
    CString m_lineText;
    CString m_controlCodeText;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override { Save(); }
    void OnClose() override;
    void OnMove(int x, int y) override;
    void OnDestroy() override;
    void PostNcDestroy() override;

private:
    void SendTrackerCommand(int mode, const Vector& position);
    // Appends the rows of one group; the number of rows added.
    int AddGroupRows(CGXGridCore& grid, int group);
    void Close();

    CTDoc& m_document;
    ClusterFile& m_cluster;
    DMCFControls m_controls;
    DMCFMeasPts m_points;
    DMCFAdapters m_adapterPanel;
    DMCFParallelism m_parallelism;
    WindowGlue m_glue;

    std::vector<CDialog*> Panels();
};
