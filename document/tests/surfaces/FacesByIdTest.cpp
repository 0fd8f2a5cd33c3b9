// The job's CAD faces found by the ids that GD&T items keep of them, and id lists pruned of ids no
// face carries.
#include "SampleModels.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/CadFace.h"
#include "objects/TrimmedSurf.h"
#include "platform/core/Arrays.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class FacesById : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        for (const char* name : {"First", "Second"}) {
            auto* surface = new TrimmedSurf;
            surface->SetName(name);
            surface->SetBrep(sample::FaceGrid(1, 2).release());
            doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(surface);
            surface->AssignFaceIds();
            surfaces.push_back(surface);
        }
    }
    void TearDown() override { SetCurrentDoc(nullptr); }

    DWORD Id(int surface, int face) const { return DWORD(surfaces[surface]->GetFaceIds()[face]); }
    static CDWordArray List(std::initializer_list<DWORD> ids)
    {
        CDWordArray list;
        for (DWORD id : ids)
            list.Add(id);
        return list;
    }

    CTDoc doc;
    std::vector<TrimmedSurf*> surfaces;
};

TEST_F(FacesById, AFaceIsFoundInJobOrderOncePerListEntryNamingIt)
{
    const CDWordArray ids = List({Id(1, 0), Id(0, 1), Id(1, 0), 9999});
    std::vector<CadFace> faces;
    CWordArray words;
    doc.FindFacesByIds(ids, faces, words);
    ASSERT_EQ(faces.size(), 3u);
    EXPECT_EQ(faces[0].surface, surfaces[0]);
    EXPECT_EQ(faces[0].face, 1);
    for (int i : {1, 2}) {
        EXPECT_EQ(faces[i].surface, surfaces[1]);
        EXPECT_EQ(faces[i].face, 0);
    }
    EXPECT_EQ(words.GetSize(), 3);
}

TEST_F(FacesById, PruningDropsTheIdsNoFaceCarriesAndKeepsTheOrderOfTheRest)
{
    CDWordArray ids = List({Id(1, 1), 9999, Id(0, 0), Id(1, 1), 8888});
    doc.RemoveMissingFaceIds(ids);
    ASSERT_EQ(ids.GetSize(), 3);
    EXPECT_EQ(ids[0], Id(1, 1));
    EXPECT_EQ(ids[1], Id(0, 0));
    EXPECT_EQ(ids[2], Id(1, 1));
}
} // namespace
