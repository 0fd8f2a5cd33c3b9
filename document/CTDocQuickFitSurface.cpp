// The quick fit of measured points onto surfaces: a point-pair fit onto known surface points gives
// the start, a fit of the points onto the surface objects refines it.
#include "document/CTDoc.h"
#include "document/CollectionArray.h"
#include "fitting/PointsToObjectsFit.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/Buck.h"
#include "olmarek/GenVec.h"
#include "olmarek/OptimizationParameters.h"
#include "olmarek/StopNow.h"
#include "olmarek/VectorArray.h"
#include "platform/ui/CWinApp.h"
#include "relationships/ObjectCluster.h"

#include <algorithm>
#include <cmath>

// Finds the motion that brings measured points onto surfaces, in two stages. Buck first fits the
// points to their known surface points, pair by pair, and PointsToObjectsFit then starts from that
// motion and fits the same points to the surface geometry itself. points and nominals run in
// parallel, entry i of one belonging to entry i of the other, and each point must resolve, since
// its target is dereferenced without a test. rms and maximum are worked out from the deviations of
// the second stage.
bool CTDoc::QuickFitPointsToSurface(const BKWObArray<TargetRef>& points, const VectorArray& nominals,
                                    const BKWObArray<BlobRef>& surfaces, Transform& motion, double& rms,
                                    double& maximum)
{
    CollectionArray& database = GetDatabase();
    // Positions are stored in the order of points, so index i means the same point in both fits.
    VectorArray measured;
    for (unsigned long i = 0; i < points.GetSize(); ++i)
        measured.Add(*database.GetTarget(*points.GetAt(i))->GetPosition());

    BKWProgress progress(BKWLang.Get("Computing Transformation..."));
    progress.SetMsg(BKWLang.Get("Best-fitting the points to the surface points."));
    Buck pairs(nominals, measured, *m_optimizationParameters);
    VectorArray pairResiduals;
    Transform start;
    // Without a starting motion there is nothing to refine. This exit comes before motion, rms and
    // maximum are written, so the caller's values stay as they were.
    if (!pairs.Compute(start, pairResiduals, 1.0)) {
        progress.Kill();
        AfxMessageBox(BKWLang.Get("Unable to transform the point sets together."), MB_OK);
        return false;
    }

    progress.SetMsg(BKWLang.Get("Building surface geometry collection."));
    // The cluster has to be built before the fit that measures against it. It is given the address
    // of the document's surface tolerance, not a number.
    ObjectCluster objects(this, surfaces, &m_dSurfaceTolerance);
    objects.Build();

    progress.SetMsg(BKWLang.Get("Fitting points to surface geometry."));
    PointsToObjectsFit fit(*m_optimizationParameters, objects);
    // The pair fit's motion is about the origin: so is the refinement.
    fit.m_rotateAboutCentroid = 0;
    fit.m_start = start;
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        const Target& target = *database.GetTarget(*points.GetAt(i));
        auto* point = new FitPoint;
        point->m_name = target.GetName();
        // The coordinates are the measured ones, not yet moved: the pair fit's motion enters
        // through m_start alone. Moving the points here as well would apply it twice.
        point->m_x = measured[INT_PTR(i)].x;
        point->m_y = measured[INT_PTR(i)].y;
        point->m_z = measured[INT_PTR(i)].z;
        point->m_offset = target.GetOffset1();
        fit.m_points.Add(point);
    }
    // The flag is global, so a stop left over from an earlier operation would still be set when
    // this fit begins.
    StopNow = 0;
    double matrix[4][4];
    double scale = 1.0;
    if (!fit.Fit(matrix, &scale, nullptr, false)) {
        progress.Kill();
        AfxMessageBox(BKWLang.Get("Best-fit operation stopped prematurely."), MB_OK);
    }
    // The result is taken from the matrix alone; the scale is not handed back to the caller.
    motion.Set(matrix);

    GenVec deviations;
    fit.GetDeviations(deviations);
    // Deviations of 0.3 and -0.4 give a sum of 0.25, an rms of about 0.354 and a maximum of 0.4.
    // The maximum uses absolute values, so the side of the surface does not matter.
    double sum = 0.0;
    maximum = 0.0;
    for (int i = 0; i < deviations.GetSize(); ++i) {
        sum += deviations[i] * deviations[i];
        maximum = std::max(maximum, std::fabs(deviations[i]));
    }
    // Without deviations both figures are 0, which avoids a division by zero but does not mean a
    // perfect fit.
    rms = deviations.GetSize() ? std::sqrt(sum / deviations.GetSize()) : 0.0;
    return true;
}
