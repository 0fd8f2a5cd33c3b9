// CTDoc: best fits of one point group onto another for plan steps, returning the motion and its quality
// instead of applying it.
#include "document/CTDoc.h"

#include "fitting/DBestFitPoints.h"
#include "objects/Container.h"
#include "olmarek/ScalingTransform.h"
#include "platform/ui/CWinApp.h"

namespace
{

// Pairs, fits (in the dialog or directly), gives the figures of the used pairs and keeps the nominals and
// weights as the dialog's advanced options ask; false when refused or cancelled.
bool FitGroups(CTDoc& doc, DBestFitPoints& fit, Blob* nominalGroup, Blob* actualGroup, int showDialog,
               double* toleranceInMaxOut, double* rms, int allowScale)
{
    // The casts give null both for a null pointer and for a blob that is no Container, so one test
    // refuses either.
    auto* nominals = dynamic_cast<Container*>(nominalGroup);
    auto* actuals = dynamic_cast<Container*>(actualGroup);
    if (!nominals || !actuals)
        return false;
    actuals->BeginMove();
    if (!doc.BuildBestFitPairs(fit, nominals, actuals, showDialog != 0))
        return false;
    // The parameter works both ways: a positive value sets the fit's tolerance, and after success
    // it holds the largest used deviation. Passing 0.05 may return 0.012, which a second call with
    // the same variable would take as its tolerance.
    if (toleranceInMaxOut && *toleranceInMaxOut > 0.0)
        fit.m_tolerance = *toleranceInMaxOut;
    fit.m_allowScale = allowScale ? 1 : 0;
    // With the dialog, only OK counts as success; without it, Refit decides.
    if (showDialog ? fit.DoModal() != IDOK : !fit.Refit())
        return false;
    // The statistics are drawn from the deviations, so these are refreshed first.
    fit.UpdateDeviations();
    fit.ComputeStatistics();
    if (toleranceInMaxOut)
        *toleranceInMaxOut = fit.m_statistics.maxUsedMagnitude;
    if (rms)
        *rms = fit.m_statistics.rmsUsedMagnitude;
    return true;
}

} // namespace

// Every output pointer may be null, and none is written when the fit is refused or cancelled. The
// scale is returned beside the motion.
bool CTDoc::BestFitGroupToGroup(Blob* nominalGroup, Blob* actualGroup, int showDialog, Transform* worldMotion,
                                double* scale, double* toleranceInMaxOut, double* rms, int allowScale,
                                Transform* workingMotion)
{
    DBestFitPoints fit(*this);
    if (!FitGroups(*this, fit, nominalGroup, actualGroup, showDialog, toleranceInMaxOut, rms, allowScale))
        return false;
    if (workingMotion) {
        // GetTransformAndScale needs somewhere to put the scale, but only the motion is passed on
        // here.
        double workingScale = 1.0;
        fit.GetTransformAndScale(*workingMotion, workingScale);
    }
    // Both casts succeed at this point, because FitGroups has already refused anything that is not
    // a Container.
    StoreBestFitNominalsAndWeights(fit, dynamic_cast<Container*>(nominalGroup), dynamic_cast<Container*>(actualGroup));
    Transform world;
    double worldScale = 1.0;
    fit.GetMotionInFrame(world, worldScale, m_workingTransformInverse);
    if (worldMotion)
        *worldMotion = world;
    if (scale)
        *scale = worldScale;
    return true;
}

// Follows the same steps as BestFitGroupToGroup, but the world motion is a ScalingTransform, so
// there is no separate scale output.
bool CTDoc::BestFitGroupToGroupScaled(Blob* nominalGroup, Blob* actualGroup, int showDialog,
                                      ScalingTransform* worldMotion, double* toleranceInMaxOut, double* rms,
                                      int allowScale, Transform* workingMotion)
{
    DBestFitPoints fit(*this);
    if (!FitGroups(*this, fit, nominalGroup, actualGroup, showDialog, toleranceInMaxOut, rms, allowScale))
        return false;
    StoreBestFitNominalsAndWeights(fit, dynamic_cast<Container*>(nominalGroup), dynamic_cast<Container*>(actualGroup));
    if (workingMotion)
        *workingMotion = fit.m_motion;
    // The fit's motion is expressed in the working frame; the inverse working transform restates
    // it in world coordinates.
    if (worldMotion)
        *worldMotion = fit.m_motion.GetMotionInAltFrameST(m_workingTransformInverse);
    return true;
}
