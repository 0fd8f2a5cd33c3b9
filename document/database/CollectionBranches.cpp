// The category folders a collection shows in the job tree, in their tree order.
#include "document/database/Collection.h"

#include "document/database/items/BranchAnnotations.h"
#include "document/database/items/BranchCallouts.h"
#include "document/database/items/BranchCharts.h"
#include "document/database/items/BranchCribSheets.h"
#include "document/database/items/BranchDynamicReports.h"
#include "document/database/items/BranchEmbeddedMP.h"
#include "document/database/items/BranchFeatureChecks.h"
#include "document/database/items/BranchGDTDatums.h"
#include "document/database/items/BranchOneD.h"
#include "document/database/items/BranchPictures.h"
#include "document/database/items/BranchPoints.h"
#include "document/database/items/BranchRelations.h"
#include "document/database/items/BranchReportTemplates.h"
#include "document/database/items/BranchReports.h"
#include "document/database/items/BranchVXDocs.h"
#include "instruments/InstrumentBranch.h"
#include "objects/GraphicalBlob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWObArray.h"

namespace
{
// The label is a key for the language table, so the text shown may differ from the literal passed
// in. The result is a bare new object that the caller has to hand over; BuildBranches adds it
// straight to the branch array.
DatabaseBranchItem* Objects(const char* label, int image, const CRuntimeClass* itemClass, Collection* collection)
{
    return new BranchObject(BKWLang.Get(label), image, itemClass, collection);
}

// A stored object class found by its name; a class the program does not have gives an always-empty folder.
DatabaseBranchItem* Objects(const char* label, int image, const char* className, Collection* collection)
{
    // FromName yields a CRuntimeClass pointer, which selects the overload above, so this call does
    // not recurse.
    return Objects(label, image, CRuntimeClass::FromName(className), collection);
}
} // namespace

// Each Add appends, so the order of these lines is the order of the folders. The array is not
// cleared first: a second call on a filled array would list every folder twice.
void Collection::BuildBranches()
{
    BKWObArray<DatabaseBranchItem>& branches = *m_branches;
    branches.Add(new InstrumentBranch(this));
    branches.Add(new BranchPoints(this));
    // The third argument is the stored class name and often differs from the label: "Spheres"
    // looks up "Ball" and "Ellipses" looks up "Ellips". The image number has no influence on the
    // position, as Frames with 9 stands before Lines with 6.
    branches.Add(Objects("Frames", 9, "Frame", this));
    branches.Add(Objects("Lines", 6, "Line", this));
    branches.Add(Objects("BSplines", 18, "BSCurve", this));
    branches.Add(Objects("Planes", 7, "Plane", this));
    branches.Add(Objects("Circles", 8, "Circle", this));
    branches.Add(Objects("Ellipses", 12, "Ellips", this));
    branches.Add(Objects("Cylinders", 10, "Cylinder", this));
    branches.Add(Objects("Spheres", 11, "Ball", this));
    branches.Add(Objects("Cones", 13, "Cone", this));
    branches.Add(Objects("Paraboloids", 14, "Paraboloid", this));
    branches.Add(Objects("Polygonized Surfaces", 15, "PolySurf", this));
    branches.Add(Objects("Surfaces", 19, "TrimmedSurf", this));
    branches.Add(Objects("Vector Groups", 16, "VectorContainer", this));
    branches.Add(Objects("Point Clouds", 17, "Cloud", this));
    branches.Add(new BranchOneD(this));
    branches.Add(new BranchRelations(this));
    branches.Add(Objects("Perimeters", 22, "Perimeter", this));
    branches.Add(new BranchCallouts(this));
    branches.Add(new BranchCharts(this));
    branches.Add(new BranchVXDocs(this));
    branches.Add(new BranchReportTemplates(this));
    // get() lends the pointer while the collection keeps ownership. m_embeddedMPs, like
    // m_embeddedFiles and m_pictures below, has to be set before this method runs, or the branch
    // is handed null.
    branches.Add(new BranchEmbeddedMP(this, m_embeddedMPs.get()));
    branches.Add(new BranchEmbeddedFiles(this, m_embeddedFiles.get()));
    // The class is named directly here, so a missing GraphicalBlob stops the build instead of
    // giving an empty folder.
    branches.Add(Objects("Graphical Entities", 30, RUNTIME_CLASS(GraphicalBlob), this));
    branches.Add(new BranchCribSheets(this));
    branches.Add(new BranchReports(this));
    branches.Add(new BranchAnnotations(this));
    branches.Add(new BranchGDTDatums(this));
    branches.Add(new BranchFeatureChecks(this));
    branches.Add(new BranchPictures(this, m_pictures.get()));
    branches.Add(new BranchDynamicReports(this));
}
