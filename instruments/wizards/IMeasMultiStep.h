#pragma once
// The base of the feature wizards: per-step result texts and fit details, the computed feature point,
// an optional nominal point, the rows of the multi-step dialog and the plane fits of the steps.
#include "instruments/wizards/IMeas.h"
#include "olmarek/Vector.h"
#include "platform/core/Arrays.h"

#include <memory>

class CGXGridWnd;
class FitSummary;
class GeomFit;
class Target;
struct GFCircle;
struct GFLine;
struct GFPlane;

class IMeasMultiStep : public IMeas
{
public:
    static constexpr int kMaxSteps = 5;

    explicit IMeasMultiStep(IMeasWrap* wrap);

    // The base behaviour; an accepted reading refreshes the dialog (grid, controls, remote view).
    bool OnTargetMeasured(const InstrumentRef& instrument, const TargetRef& point) override;
    void OnCollectionRemoved(const CollectionRef& removed) override;
    void OnBlobRemoved(const BlobRef& removed) override;
    void OnBlobMoved(const BlobRef& from, const BlobRef& to) override;
    void RemapCollectionIndices(MergeHelper& tables) override;
    // Stores the nominal and computes again.
    void SetNominal(const TargetRef& point) override;
    // IMeas::OnTargetRemoved, after the samples: the nominal follows the removal, and is dropped when
    // it designated the removed point.
    void OnNominalTargetRemoved(const TargetRemoval& removed);

    // The dialog's grid: five columns under the "Entity", "Samples" and "Entity Results" headers.
    virtual void InitGrid();
    // The grid's rows: one per step, then the nominal, actual and difference rows; base nothing.
    virtual void FillGrid() {}
    // The grid's current cell was clicked: on a step row column 5 shows the step's fit details, columns
    // 2 to 4 do nothing, any other column makes it the current step; then the wizard computes again.
    virtual void OnGridClick();
    // Deletes the samples, text and details of the step in the grid's current row.
    virtual void ClearItem();
    virtual void UpdateTitle() {}
    // "Create": the error vector from the nominal to the result, named like the point, in the vector
    // group named like the group.
    virtual void MakeErrorVector(const CString& group, const CString& point);
    // "Create": the feature's objects; the base makes none.
    virtual void MakeGeometry(const CString&, const CString&) {}
    // "Create": stores the result as the point of the group; the point name may change ("*" appended
    // when the operator keeps the existing point). Then the result is gone.
    virtual void AddPoint(CString& group, CString& point);
    // "Create": the wizard's lines to the job log, and with the flag a fit report item; base nothing.
    virtual void Report(const CString&, const CString&, bool) {}
    virtual void GetDefaultNames(CString& group, CString& point) const;
    // Clears samples, results and the nominal; the current step stays.
    virtual void Reset();
    virtual void ClearResultTexts() {}
    virtual int GetStepCount() const { return 0; }

    // The step's fit details in the "Residuals" dialog; false for a step without details.
    bool ShowResiduals(int step);
    bool GetNominal(TargetRef& point) const;
    bool HasResult() const { return m_hasResult != 0; }
    const Vector& GetResultPoint() const { return m_resultPoint; }
    const CString& GetResultText(int step) const { return m_resultTexts[step]; }
    const CStringArray& GetFitDetails(int step) const { return m_fitDetails[step]; }
    IMeasModelessDialogTracker& GetTracker() { return m_tracker; }

protected:
    // The multi-step behaviour; then the first reading of a new "Plane" computes, so that the previous
    // feature's results leave the grid.
    bool TakeReadingIntoFeature(const InstrumentRef& instrument, const TargetRef& point);
    // Starts a computation: clears the result flag and the steps' texts; with a nominal, its working-frame
    // text goes to nominalText and its point is returned.
    const Target* BeginCompute(CString& nominalText);
    const BKWObArray<TargetRef>& SamplesOf(int step) const;
    // The samples of step 0 when it holds any, else those of the entity steps together when more than two.
    BKWObArray<TargetRef> PlaneSamples(int firstEntity, int lastEntity) const;
    // Fits step 0's plane to more than two samples, its summary in the step's text. False after a failed
    // fit (the grid refilled); fitted tells whether there is a plane.
    bool FitStepPlane(const BKWObArray<TargetRef>& samples, GFPlane& plane, bool& fitted);
    // Least-squares plane of the samples; the details (and the second list, as for a circle) get the fit's
    // report lines either way. With requireSpread the fit refuses points spread too little across their line.
    bool FitPlane(const BKWObArray<TargetRef>& samples, GFPlane& plane, FitSummary& summary, CStringArray* details,
                  CStringArray* second = nullptr, bool requireSpread = false);
    // Least-squares circle of the samples projected onto the plane, their offsets inside the circle for a
    // hole, outside for a pin; the second list, when given, gets the frame, geometry and statistics lines.
    bool FitCircleInPlane(bool hole, const GFPlane& plane, const BKWObArray<TargetRef>& samples, GFCircle& circle,
                          FitSummary& summary, CStringArray* details, CStringArray* second);
    // Fits the samples projected onto the plane (first offset 0); the details as for a circle.
    bool FitInPlane(GeomFit& fit, const GFPlane& plane, const BKWObArray<TargetRef>& samples, FitSummary& summary,
                    CStringArray* details, CStringArray* second);
    // Adds the samples' points with their full names (projected onto the plane when given); returns the count.
    int AddTargetsToFit(const BKWObArray<TargetRef>& samples, GeomFit& fit, const GFPlane* plane) const;
    // The instrument on the positive side; reports in the working frame and the job's unit.
    void ConfigureFit(GeomFit& fit) const;
    static void ReportFitDetails(const GeomFit& fit, CStringArray* details, CStringArray* second);
    CString FormatSummary(const FitSummary& summary) const;
    // The point in the working frame, its values one blank apart (two when wide).
    CString FormatWorking(const Vector& world, bool wide = false) const;
    CString FormatDifference(const Vector& actual, const Vector& nominal) const;
    void ClearStepResults(int step);
    // The dialog's caption: the controlled instrument's full name and the title.
    void ShowTitle(const char* title);
    // Fills the dialog's grid: the steps (the current one marked and bold), an empty row, the nominal row
    // (or an empty one), and with a result the actual, difference (with a nominal) and size rows.
    void FillGridRows(const char* nominalLabel, const CString& nominalText, const char* actualLabel,
                      const CString& actualText, const CString& differenceText, const CString* sizeText = nullptr);
    // The title, every step's fit details, then the frame, nominal, actual, difference (and size) lines:
    // to the job log, and with the flag to a fit report item of the name.
    void WriteReport(const char* title, const char* itemName, bool appendToReport, const CString& nominalText,
                     const CString& actualText, const CString& differenceText, const CString* sizeText = nullptr);
    // New objects of the active collection in the colour for new objects, with the notes; no refresh.
    void AddCircleObject(const GFCircle& circle, const CStringArray& notes, const CString& name);
    void AddLineObject(const GFLine& line, const CStringArray& notes, const CString& name);

    Vector m_resultPoint;
    CString m_resultTexts[kMaxSteps];
    CStringArray m_fitDetails[kMaxSteps];
    IMeasModelessDialogTracker m_tracker;
    int m_hasResult = 0;
    std::unique_ptr<TargetRef> m_nominal;
    int m_hasNominal = 0;

private:
    // The grid of the wizard's dialog; null without one.
    CGXGridWnd* Grid();
    void AddStepRow(CGXGridWnd& grid, int step);
    // A row with the label across columns 1 and 2 and the text across 3 to 5.
    static void AddLabelRow(CGXGridWnd& grid, const CString& label, const CString& text);
};
