#pragma once
// The Polyworks point reader that puts each point into a cloud of the job: points come in job units
// in the working frame.
#include "quillon/PolyworksFile.h"

class CTDoc;
class Cloud;

class VXPolyworksImport : public CPWFileImporterWrapper
{
public:
    VXPolyworksImport(CTDoc& doc, Cloud& cloud, double millimetresPerUnit);
    int AddPoint(double x, double y, double z) override;

private:
    CTDoc& m_doc;
    Cloud& m_cloud;
};
