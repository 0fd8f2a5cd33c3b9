#pragma once
// The bundle adjustment of angle-measuring instruments (theodolites and total stations): their six
// placement components are adjusted together so that their observations of common points agree,
// optionally scaled by the job's scale bars. It runs step by step from its progress dialog
// (DBundleProgress), which sets the options, starts and stops it and accepts or discards the result.
#include "instruments/InstrumentRef.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/SystemSolver.h"

#include <vector>

class CTDoc;
class DBundleProgress;
class Instrument;
class BundleAdjustment;
class VectorArray;

// One observation's error after the last evaluation.
class MeasError : public CObject
{
    DECLARE_DYNAMIC(MeasError)
public:
    double horizontal = 0.0; // degrees
    double vertical = 0.0;   // degrees
    double distance = 0.0;   // measured minus computed, job units
    double measuredDistance = 0.0;
    bool hasDistance = false;
};

class BundleSystem : public SystemSolver
{
public:
    explicit BundleSystem(BundleAdjustment& owner);
    bool Prepare(int residualCount, int parameterCount) override;
    void ComputeResiduals(double* residuals) override;

private:
    BundleAdjustment& m_owner;
};

// Its elements are the observation records of the last run, in the order of the residuals.
class BundleAdjustment : public BKWObArray<MeasError>
{
public:
    explicit BundleAdjustment(CTDoc& document);
    ~BundleAdjustment() override;
    BundleAdjustment(const BundleAdjustment&) = delete;
    BundleAdjustment& operator=(const BundleAdjustment&) = delete;

    // Collects the points, writes the starting report and shows the progress dialog; true when the
    // operator accepted the results.
    bool RunWithProgress();
    // The points observed by at least two active measurements, from the bundle's instruments.
    bool CollectTargets();
    // Marks and counts the scale bars whose two ends are points of the bundle.
    bool CollectScaleBars();
    // "Begin Computation": runs the adjustment and reports; false when busy, not converged or stopped.
    bool Execute();
    // True when converged or stopped.
    bool Run();
    void PrepareObservations(int& observations, int& parameters);
    void ComputeResiduals(double* residuals);
    void ProgressStep();
    void Report(bool write);
    // The RMS of the scale bars' length errors (weighted as in the residuals).
    double ScaleBarErrors(bool write);
    // Over the points' RMS angular pointing errors, as the instruments stand now.
    void GetPointErrorStats(double& maximum, double& average, double& rms) const;
    // The same and the RMS scale error before the adjustment: taken when the points and bars are
    // counted, until a computation starts moving the instruments.
    void GetShotErrorStatistics(double& maximum, double& mean, double& rms) const;
    double GetRmsScaleError() const { return m_before.scale; }
    // The spreads of the angular list (horizontal, vertical, 0) and of the distance list (error, measured
    // distance, parts per million), appended with every record to "bundle_uncertainty.txt"; true when a
    // distance was measured.
    bool UncertaintyReport(const VectorArray& angular, const VectorArray& distances, double& uH, double& uV,
                           double& uD, double& uP);
    double GetAngleWeight() const;
    double GetDistanceWeight() const;

    CTDoc& GetDocument() const { return m_document; }
    BundleSystem& GetSystem() { return m_system; }

    bool m_busy = false;
    BundleSystem m_system;
    bool m_stop = false;
    DBundleProgress* m_progress = nullptr;
    CStringArray m_report;
    bool m_weightByUncertainty = false;
    double m_overallScaleWeight = 1.0;
    double m_uncertaintySum = 0.0;
    int m_barsUsed = 0;
    bool m_useScaleBars = true;
    int m_iterations = 0;
    bool m_forceVertical = false;
    BKWObArray<InstrumentRef> m_instruments;
    BKWObArray<TargetRef> m_points;
    BKWObArray<TargetRef> m_candidates;

private:
    struct ErrorFigures {
        double maximum = 0.0;
        double mean = 0.0;
        double rms = 0.0;
        double scale = 0.0;
    };

    std::vector<Instrument*> Instruments() const;
    // The observations of a point: active records of instruments whose measurements are used.
    template <class Visit> void ForEachObservation(const TargetRef& point, Visit visit) const;
    double BarError(unsigned long bar) const;

    CTDoc& m_document;
    ErrorFigures m_before;
    bool m_adjusting = false; // a computation has begun moving the instruments
};
