#pragma once
// Inspection of a part's edge from scanned clouds: the cloud points near a nominal edge curve are
// filed by scan and by bin along the curve's parameter with their deviation from the nominal
// surface; in each bin the most reliable scan decides whether the bin's mean deviation is within
// the tolerance. Lives for one inspection.
#include "objects/TargetRef.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/DoubleArray.h"
#include "platform/core/CString.h"
#include "olmarek/Vector.h"

#include <memory>
#include <vector>

class BlobRef;
class BSCurve;
class Collection;
class IwBSplineCurve;
class TrimmedSurf;

class EdgeAnalysis
{
public:
    // The clouds are the caller's list; objects of it that are not clouds keep an empty scan.
    EdgeAnalysis(BSCurve& curve, TrimmedSurf& surface, const BKWObArray<BlobRef>& clouds, double increment,
                 int minimumHits);
    virtual ~EdgeAnalysis();
    EdgeAnalysis(const EdgeAnalysis&) = delete;
    EdgeAnalysis& operator=(const EdgeAnalysis&) = delete;

    void SetEdgeBias(double bias) { m_edgeBias = bias; }
    double GetEdgeBias() const { return m_edgeBias; }

    // Bins the points within the proximity of the curve and judges the bins: bins of the increment
    // along the curve's parameter from its start, the last one shorter (never empty). Makes the point groups
    // prefix + "Good", "Bad" and "Results" ("*" appended while taken; Results hidden) and the vector
    // group prefix + "Results" (trailing number raised) in the collection (null: the active one), and
    // the summary "mean: passed of count bins passed". False, nothing made, when the curve is empty
    // or the increment is not positive or cuts the curve into more than kMaximumBins bins, or the
    // surface is in no job or no collection takes the results.
    bool Evaluate(double errorTolerance, double proximity, const CString& prefix, CString& summary,
                  Collection* collection);
    // Every bin had a scan with enough hits and its mean is within the tolerance.
    bool Passed(double errorTolerance) const;

    void SetReportFile(const CString& path) { m_reportFile = path; }
    // The hits, mean and spread of every scan's bins, then of the scan that decided each bin; false,
    // with errno telling why, when the file cannot be written.
    bool WriteReport() const;

    static constexpr long kMaximumBins = 1000000;

private:
    struct Bin {
        double start = 1e20;
        double end = -1e20;
    };

public:
    // The bins of one scan, one per bin.
    class EdgeScan
    {
    public:
        // The hits of one scan in one bin, and their deviations in the same order.
        class EdgeBin : public BKWObArray<TargetRef>
        {
        public:
            DoubleArray deviations;
        };
        std::vector<std::unique_ptr<EdgeBin>> bins;
    };

private:
    bool BuildBins();
    // The hit's curve parameter and distance from the curve, and the bin of the parameter; false when the
    // projection fails or no bin holds it.
    bool ProjectToBin(const Vector& point, int& bin, double& distance) const;
    // The first bin holding the curve parameter (both bounds inclusive); -1 when none does.
    int FindBin(double t) const;
    // The deviation from the surface, d when the surface gives none.
    double Deviation(const Vector& point, double d) const;
    // The scan with enough hits in the bin whose spread about zero over the root of its count is
    // smallest (the earlier on ties); -1 when none has enough.
    int ChooseScan(int bin) const;
    void EvaluateBins(Collection& collection, const CString& goodName, const CString& badName, double errorTolerance,
                      CString& summary);
    void MakeBinResults(Collection& collection, const CString& groupName, const CString& vectorGroupName);

    BSCurve& m_curve;
    TrimmedSurf& m_surface;
    const BKWObArray<BlobRef>& m_clouds;
    double m_increment;
    int m_minimumHits;

public:
    // Non-zero: a deviation measured to an edge or vertex of the surface is scaled by the cosine
    // between the direction to the surface and the surface normal. Set by the caller.
    int m_cosineProjection = 1;

private:
    DoubleArray m_binResults;
    CString m_reportFile;
    std::vector<EdgeScan> m_scans;
    std::vector<Bin> m_bins;
    double m_edgeBias = 0.0;
    // The curve placed in job coordinates, for the bins' result points.
    std::unique_ptr<IwBSplineCurve> m_worldCurve;
};
