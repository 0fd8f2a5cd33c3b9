#include "gdt/DatumBase.h"

bool DatumBase::FindClosestFeaturePoint(Vector point, double& distance, Vector& closest, Vector& normal, int& found)
{
    GDTFeatureBase* feature = GetFeature();
    found = 0;
    if (!feature)
        return false;
    feature->ProjectPoint(point, distance, closest, normal, found);
    return true;
}
