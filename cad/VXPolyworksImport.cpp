/*
 * Places each point handed to AddPoint by the document's working transform in double precision,
 * then stores it in the cloud as floats.
 */
#include "cad/VXPolyworksImport.h"

#include "document/CTDoc.h"
#include "surfacing/Cloud.h"

VXPolyworksImport::VXPolyworksImport(CTDoc& doc, Cloud& cloud, double millimetresPerUnit)
    : CPWFileImporterWrapper(millimetresPerUnit), m_doc(doc), m_cloud(cloud)
{
}

int VXPolyworksImport::AddPoint(double x, double y, double z)
{
    const Vector world = m_doc.GetWorkingTransform() * Vector(x, y, z);
    m_cloud.AddPoint(float(world.x), float(world.y), float(world.z), 1);
    return 1;
}
