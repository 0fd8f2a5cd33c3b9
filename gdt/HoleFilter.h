#pragma once
// The probing zones around a nominal hole that sort measured points into points on the face
// around the hole, points on the hole wall (or on a pin puck standing in it) and other points.
#include "gdt/BaseFilter.h"
#include "gdt/HoleFeature.h"

class CTView;
class PointBucketPoint;

class HoleFilter : public BaseFilter
{
    DECLARE_SERIAL(HoleFilter)
public:
    // How Classify sorts: face and hole wall, pin puck wall, or inside the hole.
    enum { SurfaceAndHole = 0, PinPuck = 1, InsideHole = 2 };
    // Classify's answers.
    enum { FacePoint = 0, HolePoint = 1, OtherPoint = 2, Refused = -1 };

    HoleFilter() = default;
    HoleFilter(const HoleFilter& other) : BaseFilter() { *this = other; }
    // The hole, the nine distances and the mode; not the owner or the store.
    HoleFilter& operator=(const HoleFilter& other);
    ~HoleFilter() override = default;

    // The base's form, version byte 2, the hole, the six face and hole distances, the three pin
    // distances (version 1 on) and the mode (version 2 on).
    void Serialize(CArchive& ar) override;
    void ScaleLengths(double factor) override;
    // A HoleFeature source sets the defaults from it; anything else changes nothing.
    void ResetToDefaults(const CObject* source) override;
    // Fills the grid from the filter's own store (the base's stays empty).
    bool FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument) override;
    // The distances of the owning feature hole check's method; none for any other owner.
    void BuildPropertyStore(int argument) override;
    // 900 + the distance's place (900 plane outer radius ... 908 pin proximity) for a number bound
    // to a distance; else 0.
    UINT GetPropertyPicture(const CObject* value) const override;
    // The six face and wall distances (method 0) or the three pin distances (method 1) under the category.
    void AddDistanceProperties(CBKWPropertyStore& store, int method, const CString& category);

    // Copies the hole and derives the nine distances from its radius and depth; the mode stays.
    void SetDefaultsFromFeature(const HoleFeature& hole);
    // Sorts one point entry by the current mode (the enum above).
    int Classify(const PointBucketPoint& point) const;
    // Draws the three zone bands translucent (the body lives with the view's drawing).
    virtual void Draw(CTView* view) const;

    int classificationMode = SurfaceAndHole;
    HoleFeature feature;
    double planeOuterRadius = 0.0;
    double planeInnerRadius = 0.0;
    double planeProximity = 0.0;
    double holeTopOffset = 0.0;
    double holeBottomOffset = 0.0;
    double holeProximity = 0.0;
    double pinTopOffset = 0.0;
    double pinBottomOffset = 0.0;
    double pinProximity = 0.0;

private:
    CBKWPropertyStore::CBKWPropertyStoreHolder m_ownPropertyStore;
};
