// CTDoc: a measured point evaluated against a nominal plane, line or surface of the active collection.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"

namespace
{
// The object of the name and kind in the active collection, or null.
Blob* FindNominalObject(CTDoc& document, const CString& name, const CRuntimeClass* kind)
{
    Collection* collection = document.GetDatabase().GetActiveCollection();
    BlobIndex found;
    if (!collection || !collection->GetBlobs().FindByName(name, found, kind))
        return nullptr;
    return collection->GetBlobs().GetAt(found);
}

CString NominalNotFound(const char* opening, const CString& name)
{
    return BKWLang.Get(opening) + name + BKWLang.Get("' not found.\nContact Administrator.");
}

// Deviation along the unit direction from the foot point, for a distance measured along it.
void DeviateAlong(const Vector& foot, const Vector& direction, double distance, double offset, Vector& deviation,
             double& magnitude, Vector& corrected)
{
    magnitude = distance - offset;
    deviation = direction * magnitude;
    corrected = foot + deviation;
}
} // namespace

bool CTDoc::DeviationFromPlane(const Vector& measured, const CString& name, double offset, Vector& deviation,
                            double& magnitude, Vector& corrected, CString& error)
{
    if (name.IsEmpty()) {
        error = BKWLang.Get("GD&T processing error - Blank plane name encountered!\nContact Administrator.");
        return false;
    }
    auto* plane = static_cast<Plane*>(FindNominalObject(*this, name, RUNTIME_CLASS(Plane)));
    if (!plane) {
        error = NominalNotFound("GD&T Processing error - Plane, '", name);
        return false;
    }
    Vector normal;
    plane->GetDirection(normal);
    normal.Normalize();
    DeviateAlong(plane->ProjectPoint(measured), normal, plane->SignedDistance(measured), offset, deviation, magnitude,
            corrected);
    return true;
}

bool CTDoc::DeviationFromLine(const Vector& measured, const CString& name, double offset, Vector& deviation,
                           double& magnitude, Vector& corrected, CString& error)
{
    if (name.IsEmpty()) {
        error = BKWLang.Get("GD&T processing error - Blank line name encountered!\nContact Administrator.");
        return false;
    }
    auto* line = static_cast<Line*>(FindNominalObject(*this, name, RUNTIME_CLASS(Line)));
    if (!line) {
        error = NominalNotFound("GD&T Processing error - Line, '", name);
        return false;
    }
    const Vector foot = line->GetFootPoint(measured);
    Vector away = measured - foot;
    const double distance = away.Length();
    // A point on the axis has no perpendicular: nothing to deviate along.
    if (!away.Normalize())
        away = Vector();
    DeviateAlong(foot, away, distance, offset, deviation, magnitude, corrected);
    return true;
}

bool CTDoc::DeviationFromSurface(const Vector& measured, const CString& name, double offset, Vector& deviation,
                              double& magnitude, Vector& corrected, CString& error)
{
    if (name.IsEmpty()) {
        error = BKWLang.Get("GD&T processing error - Blank surface name encountered!\nContact Administrator.");
        return false;
    }
    auto* surface = static_cast<TrimmedSurf*>(FindNominalObject(*this, name, RUNTIME_CLASS(TrimmedSurf)));
    if (!surface) {
        error = NominalNotFound("GD&T processing error - Surface, '", name);
        return false;
    }
    // The closest point, the nominal centre offset from it along the normal, and the compensated
    // point with its signed distance from the closest point.
    Vector closest, centre, normal;
    double distance = 0.0;
    int onEdge = 0;
    if (!surface->ProjectPointWithOffset(measured, offset, closest, centre, corrected, normal, distance, onEdge)) {
        error = BKWLang.Get("GD&T processing error - Problem projecting point onto Surface, '") + name +
                BKWLang.Get("'\nContact Administrator.");
        return false;
    }
    if (onEdge) {
        error = BKWLang.Get("Sampled point projecting to edge of") + " " + name + BKWLang.Get(". Reposition target");
        return false;
    }
    magnitude = distance;
    deviation = measured - centre;
    return true;
}
