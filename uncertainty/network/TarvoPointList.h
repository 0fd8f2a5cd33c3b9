#pragma once
// The network's points, owned, with the operations over all of them: parallel solves, Monte Carlo
// bookkeeping, rankings and trimming, exclusions.
#include "olmarek/BKWObArray.h"
#include "uncertainty/network/TarvoPoint.h"

class BlobRef;
class PointBestFitMatrix;

class TarvoPointList : public CObject
{
public:
    explicit TarvoPointList(Tarvo* network) : network(network) {}

    void DeleteAll() { points.DeleteAll(); }
    // Throws CInvalidArgException outside the list.
    TarvoPoint* GetAt(int i) const { return points.GetAt(unsigned(i)); }
    int GetSize() const { return int(points.GetSize()); }
    TarvoPoint* FindByName(const CString& name) const;
    TarvoPoint* FindOrAdd(const CString& name);
    void ComputeInitialPositions();
    void PrepareSystems();
    // Solves every point on parallel jobs (the process limit of the settings).
    void ComputeAllPoints(bool computeCovariance);
    void SavePositions();
    void RestorePositions();
    void ClearUncertaintyFields();
    void AddUncertaintySamples();
    // Best-fits the weighted points onto their saved positions and moves them by the fit.
    bool FitToSavedPositions();
    bool GetResidualStatistics(double& rms, double& meanAbs, double& maxAbs, int& maxIndex) const;
    void ComputeRankings();
    bool Trim(double percent, bool byPoint, CStringArray& messages, bool remove);
    int CollectTargetRefs(BKWObArray<TargetRef>& out) const;
    void RemoveObservationsOfTargets(const BKWObArray<TargetRef>& targets);
    void KeepObservationsInGroups(const BKWObArray<BlobRef>& groups);
    void ApplyExclusionsToJob(CStringArray& messages);
    void AddCommonPoints(TarvoInstrument* a, TarvoInstrument* b, PointBestFitMatrix& fit) const;

    BKWObArray<TarvoPoint> points;
    Tarvo* network;

private:
    // Deletes the observations the test picks; points left without any are deleted.
    template <class Drop> void RemoveObservations(Drop drop);
};
