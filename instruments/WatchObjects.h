#pragma once
// A watch that reads the live point against objects: the nearest projection of the live point,
// compensated by the target's offset, and its signed distance.
#include "document/database/BlobRef.h"
#include "instruments/WatchItem.h"
#include "olmarek/BKWObArray.h"
#include "surfacing/SurfProjOpts.h"

#include <memory>

class CollectionArray;
class SurfAnalysisShape;

class WatchObjects : public WatchItem
{
    DECLARE_SERIAL(WatchObjects)
public:
    WatchObjects();
    ~WatchObjects() override;

    // The base's part, then version byte 0.
    void Serialize(CArchive& ar) override;
    // Three components and the distance.
    void SetupColumns() override;
    // The closest projection of the live point among the objects; objects that do not project give
    // no candidate, and when none does the last text stays.
    void Refresh() override;
    // By the options' indicator style: corrected to closest point, closest to corrected point,
    // live point to offset nominal, offset nominal to live point; every state the scalar judgement.
    bool GetArrow(Vector& tail, Vector& head, int states[4]) const override;
    // The projection options dialog, then a refresh.
    void EditProjectionOptions() override;
    // The objects concerned leave both lists first, then the reporting frame's upkeep.
    bool OnReportingFrameRemoved(const CollectionRef& removed) override;
    bool OnReportingFrameObjectRemoved(const BlobRef& removed) override;
    // Every reference of both lists follows, then the reporting frame.
    void RedirectReportingFrame(const BlobRef& from, const BlobRef& to) override;
    void ConvertReferences(MergeHelper& tables) override;

    // Whether every object is a line or a curve, which a watch follows with no probe offset.
    static bool AllLinesOrCurves(const CollectionArray& database, const BKWObArray<BlobRef>& objects);
    // "Override Target Value" on with an offset of 0.
    static void UseZeroOffset(SurfProjOpts& options);

    BKWObArray<BlobRef> m_surfaces;
    BKWObArray<BlobRef> m_objects;
    SurfProjOpts m_options;
    Vector m_closestPoint;
    Vector m_offsetNominal;
    Vector m_correctedPoint;
    int m_bHasSurfaces = 0;
    // The watched surfaces' world-placed copies, measured as one shape; built by the watch's creator.
    std::unique_ptr<SurfAnalysisShape> m_pSurfaceShape;

private:
    double m_shapeTolerance = 1e-6;
    // Drops the entries the test names gone from both lists.
    template <class Gone> void DropObjects(Gone gone);
};
