// CTDoc: whether the job's surfaces hide a point from the viewer.
#include "document/CTDoc.h"

#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "objects/TrimmedSurf.h"

bool CTDoc::IsPointObstructed(const Vector& point, const Vector& towardViewer)
{
    // A hit counts when it lies in front of the point by more than a ten-thousandth of an inch.
    const double margin = 0.0001 * InchesToUnitsFactor();
    const Vector eye = point + towardViewer * 1000.0;
    const Vector beyond = point - towardViewer * 1000.0;
    CollectionArray& database = GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& objects = database.GetAt(c)->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i) {
            auto* surface = DYNAMIC_DOWNCAST(TrimmedSurf, objects.GetAt(i));
            Vector hit;
            if (surface && surface->IsVisible() && surface->IntersectSegment(eye, beyond, hit) &&
                (hit - point).Dot(towardViewer) > margin)
                return true;
        }
    }
    return false;
}
