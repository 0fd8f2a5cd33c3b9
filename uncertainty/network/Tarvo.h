#pragma once
// The uncertainty network: instruments and nominal point groups adjusted together by weighted least
// squares (or a pattern search) over the points that two or more of them observe, with scale bars as
// length constraints; best fits, outlier trimming, Monte Carlo uncertainty clouds, reports and the
// application of the results to the job. A network lives for one command; nothing of it is stored.
#include "olmarek/BKWObArray.h"
#include "olmarek/OptimizationParameters.h"
#include "olmarek/Transform.h"
#include "uncertainty/network/TarvoInstrumentList.h"
#include "uncertainty/network/TarvoPointList.h"
#include "uncertainty/network/TarvoScaleBar.h"
#include "uncertainty/network/TarvoSystem.h"
#include "uncertainty/network/TarvoUncertGroup.h"

class BlobRef;
class Collection;
class CTDoc;
class DTarvo;
class InstrumentRef;

// The choices of the network dialog that its application carries out.
struct TarvoApplyChoices {
    bool makeCompositeGroup = false;
    CString compositeGroupName;
    bool copyUncertaintyFields = false;
    bool applyTransforms = false;
    bool deactivateZeroWeighted = false;
};

class Tarvo : public CObject
{
public:
    explicit Tarvo(CTDoc* document);
    ~Tarvo() override;
    Tarvo(const Tarvo&) = delete;
    Tarvo& operator=(const Tarvo&) = delete;

    // The open network dialog, refreshed during long runs; the base keeps none.
    virtual void SetDialog(DTarvo*) {}
    virtual DTarvo* GetDialog() const { return nullptr; }
    virtual int RefreshDisplay() { return 1; }

    bool Setup(const BKWObArray<InstrumentRef>& instrumentRefs, const BKWObArray<BlobRef>& groupRefs);
    void ClearNetwork();
    void SetWorkingFrame(const Transform& frame, const CString& name);
    void SetUnits(const CString& label, double factor);
    void ComputeAverageSigma();
    bool PrepareSystem();
    bool Solve(int mode);
    bool AutoSolve(CStringArray& lines, int mode);
    bool BestFitInstruments();
    bool TrimOutliers(double percent, bool byPoint, CStringArray& lines, bool remove);
    void RecomputePoints();
    // Monte Carlo runs (time limit in minutes, 0 none): every run adds one sample to every point.
    // False when the last solve, after the runs, was stopped.
    bool ComputeUncertaintyClouds(int runs, double minutes);
    bool RemoveDatumShift();
    void RebuildScaleBars();
    void PutInstrumentParameters(SystemSolver& solver, bool positionOnly) const;
    void GetInstrumentParameters(const SystemSolver& solver, bool positionOnly);

    // Results (TarvoResults.cpp).
    void ReportResidualsByInstrument(CStringArray& lines, bool tables);
    bool ExportPointCovariance(const CString& fileName);
    void ExcludeTargets(const BKWObArray<TargetRef>& targets);
    void KeepObservationsInGroups(const BKWObArray<BlobRef>& groups);
    // The network dialog, then the application of its choices; true when the operator accepted.
    bool EditAndApply();
    // The network dialog for an unattended plan (it solves by itself with the flag); true when the
    // operator accepted. Nothing is applied; otherwise the instruments are put back.
    bool RunDialog(bool autoSolve);
    // Asks for points whose observations leave the network; true when some were removed.
    bool ExcludeMeasurements();
    // Carries out the dialog's choices after it closed (with OK when accepted).
    bool ApplyResults(bool accepted, const TarvoApplyChoices& choices);
    void MakeCompositeGroup(const CString& name, bool copyFields, Collection* collection);
    int ApplyInstrumentTransforms();
    void DeactivateZeroWeightedMeasurements(CStringArray& lines);

    BKWObArray<TarvoUncertGroup> uncertGroups;
    TarvoPointList points;
    TarvoInstrumentList instruments;
    TarvoScaleBarList scaleBars;
    Transform workingFrame;
    Transform workingFrameInverse;
    CString workingFrameName;
    double unitsFactor = 1.0;
    CString unitsLabel;
    bool useHookeJeeves = false;
    OptimizationParameters parameters;
    int refreshInterval = 10;
    int valuePrecision = 3;
    int errorPrecision = 4;
    CTDoc* document;
    double averageSigma = 1.0;
    double confidenceFactor = 1.0;
    CString confidenceText;
    TarvoSystem system;
    bool datumWasFree = false;

private:
    // The solver parameters the current mobility needs.
    int CountParameters() const;
    // The least-squares or pattern-search run of a solve already bracketed by the datum rule.
    bool RunSolver(int mode, bool leastSquaresOnly);
    // Runs the network dialog attached to the network; true on OK.
    bool ShowDialog(DTarvo& dialog);
};

// The network as the document commands create it: linked to its open dialog.
class TarvoCoupler : public Tarvo
{
public:
    using Tarvo::Tarvo;
    void SetDialog(DTarvo* theDialog) override { dialog = theDialog; }
    DTarvo* GetDialog() const override { return dialog; }
    // Refreshes the attached dialog's lists.
    int RefreshDisplay() override;

    DTarvo* dialog = nullptr;
};
