// Perimeters through points made by the document: default names, the working colour, and a perimeter
// kept across saving and reopening the job.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/Perimeter.h"
#include "objects/TargetRef.h"
#include "platform/ui/MessageBoxTypes.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace PerimeterConstructionTest
{

// The runtime class limits the search to perimeters, so an object of another type with that name
// is not returned. Gives null when the active collection has no match.
Perimeter* Find(CTDoc& doc, const char* name)
{
    CollectionBlobs& blobs = doc.GetDatabase().GetActiveCollection()->GetBlobs();
    BlobIndex found;
    return blobs.FindByName(name, found, RUNTIME_CLASS(Perimeter)) ? dynamic_cast<Perimeter*>(blobs.GetAt(found))
                                                                   : nullptr;
}

TEST(PerimeterConstruction, UnnamedPerimetersTakeDefaultNamesAndSurviveSavingTheJob)
{
    const std::vector<Vector> points = {{0, 0, 0}, {5, 0, 0}, {5, 5, 1}};
    // Declared outside the inner block and before the reopened document, so the folder outlives
    // both documents.
    ScratchFolder folder;
    const CString path = (folder / "job.dov").c_str();
    {
        // The inner block destroys this document before the file is opened, so the later checks
        // rest on what was saved.
        CTDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        auto* group = new Container;
        group->SetName("G");
        doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(group);
        BKWObArray<TargetRef> refs;
        for (size_t i = 0; i < points.size(); ++i)
            refs.Add(TargetRef(group->GetRef(), group->AddTargetWithUniqueName(points[i], "p")));
        // A null name and, below, a default-constructed CString both count as unnamed. Creation
        // order decides the names: the open perimeter becomes "Perimeter", the closed one
        // "Perimeter1".
        ASSERT_TRUE(doc.CreatePerimeter(refs, false, false, nullptr));
        const CString empty;
        ASSERT_TRUE(doc.CreatePerimeter(refs, true, false, &empty));
        ASSERT_NE(Find(doc, "Perimeter"), nullptr);
        ASSERT_NE(Find(doc, "Perimeter1"), nullptr);

        platform::testing::ScriptedUi ui;
        ui.AnswerMessageBox(IDOK, "You must have at least 2 points to define a perimeter.");
        BKWObArray<TargetRef> single;
        single.Add(*refs.GetAt(0));
        const CString name = "Single";
        // The name is given and the point is valid, so the count of one point is what gets
        // refused.
        EXPECT_FALSE(doc.CreatePerimeter(single, true, false, &name));
        EXPECT_EQ(Find(doc, "Single"), nullptr);
        // Saving comes after the refusal, so the job is written with the two accepted perimeters.
        ASSERT_TRUE(doc.OnSaveDocument(path));
    }
    CTDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    Perimeter* open = Find(reopened, "Perimeter");
    Perimeter* closed = Find(reopened, "Perimeter1");
    ASSERT_TRUE(open && closed);
    EXPECT_FALSE(open->IsClosed());
    EXPECT_TRUE(closed->IsClosed());
    // The size is asserted first because the loop reads indexes 0 to 2, comparing the points in
    // the order they were given.
    ASSERT_EQ(open->GetPoints().GetSize(), 3);
    for (INT_PTR i = 0; i < 3; ++i)
        EXPECT_LT(open->GetPoints().GetAt(i).Distance(points[size_t(i)]), 1e-12) << i;
}

} // namespace PerimeterConstructionTest
