#include "document/measuring/BestFitGroups.h"

#include "document/CTDoc.h"

#include "fitting/BestFitOperationWrapper.h"
#include "fitting/DBestFitPoints.h"
#include "objects/Container.h"
#include "platform/ui/CWinApp.h"

namespace
{

// Pairs, fits (in the dialog or directly), gives the figures and keeps the nominals and weights as the
// dialog's advanced options ask; false when refused or cancelled.
bool FitGroups(CTDoc& doc, DBestFitPoints& fit, Container* reference, Container* corresponding, bool show,
               double& maximum, double& rms, bool allowScale)
{
    if (!reference || !corresponding)
        return false;
    corresponding->BeginMove();
    if (!doc.BuildBestFitPairs(fit, reference, corresponding, show))
        return false;
    if (maximum > 0.0)
        fit.m_tolerance = maximum;
    fit.m_allowScale = allowScale ? 1 : 0;
    if (show ? fit.DoModal() != IDOK : !fit.Refit())
        return false;
    fit.UpdateDeviations();
    fit.ComputeStatistics();
    rms = fit.m_statistics.rmsUsedMagnitude;
    maximum = fit.m_statistics.maxUsedMagnitude;
    doc.StoreBestFitNominalsAndWeights(fit, reference, corresponding);
    return true;
}

// Re-expressing a working-frame motion about this frame gives it in world terms.
Transform WorldFrame(const CTDoc& doc)
{
    return doc.GetWorkingTransform().GetInverse();
}

void RecordFit(CTDoc& doc, const DBestFitPoints& fit, const Transform& worldMotion, double scale)
{
    BestFitOperationWrapper& record = doc.GetBestFitOperation();
    record.Reset();
    record.m_transform = worldMotion;
    record.m_scale = scale;
    record.m_description = fit.m_scaleText;
}

} // namespace

bool BestFitGroupToGroup(CTDoc& doc, Container* reference, Container* corresponding, bool show, Transform& motion,
                         double& scale, double& maximum, double& rms, bool allowScale, Transform* worldMotion)
{
    DBestFitPoints fit(doc);
    if (!FitGroups(doc, fit, reference, corresponding, show, maximum, rms, allowScale))
        return false;
    fit.GetTransformAndScale(motion, scale);
    Transform world;
    double worldScale = 1.0;
    fit.GetMotionInFrame(world, worldScale, WorldFrame(doc));
    if (worldMotion)
        *worldMotion = world;
    RecordFit(doc, fit, world, worldScale);
    return true;
}

bool BestFitGroupToGroupScaled(CTDoc& doc, Container* reference, Container* corresponding, bool show,
                               ScalingTransform& motion, double& maximum, double& rms, bool allowScale,
                               ScalingTransform& worldMotion)
{
    DBestFitPoints fit(doc);
    if (!FitGroups(doc, fit, reference, corresponding, show, maximum, rms, allowScale))
        return false;
    motion = fit.m_motion;
    worldMotion = fit.m_motion.GetMotionInAltFrameST(WorldFrame(doc));
    Transform world;
    double scale = 1.0;
    fit.GetMotionInFrame(world, scale, WorldFrame(doc));
    RecordFit(doc, fit, world, scale);
    return true;
}
