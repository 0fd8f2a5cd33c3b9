// The projection of a point onto the nearest of a list of trimmed surfaces.
#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/CollectionArray.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/ui/ProcessWaitingMessages.h"

#include <cmath>

// Tries each surface in the list and keeps the foot with the smallest absolute distance. The point
// goes through the inverse placement into the surface's own frame, and the foot comes back through
// the placement. Both outputs stay unchanged when false is returned.
bool CTDoc::ProjectToNearestSurface(const Vector& point, double& distance, Vector& projected,
                                    const BKWObArray<BlobRef>& surfaces, double tolerance)
{
    double best = 1000000.0;
    Vector bestFoot;
    bool found = false;
    for (unsigned long i = 0; i < surfaces.GetSize(); ++i) {
        auto* surface = dynamic_cast<TrimmedSurf*>(GetDatabase().GetBlob(*surfaces.GetAt(i)));
        if (!surface)
            continue;
        const Transform placement = surface->GetTransform();
        double signedDistance = 0.0;
        Vector foot;
        if (!surface->ProjectPoint(placement.GetInverse().Multiply(point), signedDistance, foot, tolerance) ||
            std::fabs(best) <= std::fabs(signedDistance))
            continue;
        // The sign is kept: -2 beats 3, and -2 is what the caller receives.
        best = signedDistance;
        bestFoot = placement.Multiply(foot);
        found = true;
    }
    ProcessWaitingMessages();
    if (found) {
        distance = best;
        projected = bestFoot;
    }
    return found;
}
