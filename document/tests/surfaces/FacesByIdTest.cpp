// The job's CAD faces found by the ids that GD&T items keep of them, and id lists pruned of ids no
// face carries.
#include "SampleModels.h"
#include "document/CTDoc.h"
#include "kernel/IwBrep.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/CadFace.h"
#include "objects/TrimmedSurf.h"
#include "platform/core/Arrays.h"
#include "testsupport/app/FaceIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// Two surfaces, First and Second, each hold a grid of two faces with ids assigned in SetUp. The
// tests turn a surface and face position into an id through Id(), hand id lists to the document
// and check what comes back. The surfaces list holds plain pointers in the order of adding, which
// the tests take as job order; the fixture never deletes them.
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

    // Both arguments count from 0, so Id(1, 0) is the id of Second's first face.
    DWORD Id(int surface, int face) const { return DWORD(FaceIdsOf(*surfaces[surface])[face]); }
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
    // Second's face 0 is listed twice and before First's face 1, yet First's face comes out first,
    // then Second's twice. 9999 stands for an id that no face carries, so four entries give three
    // faces.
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
    // The words run parallel to the faces, one for each face found, repeats included.
    EXPECT_EQ(words.GetSize(), 3);
}

// A face's word is 1 only when its up side faces a closed shell's inside: a face reversed in a solid;
// the same face copied out into an open sheet has both sides outside and gives 0.
TEST_F(FacesById, TheWordTellsWhetherAFacesUpSideFacesTheInsideOfAClosedShell)
{
    std::unique_ptr<IwBrep> solid = sample::CubeWithVoid();
    auto sheet = std::make_unique<IwBrep>();
    std::vector<int> all(size_t(solid->GetFaceCount()));
    for (int f = 0; f < solid->GetFaceCount(); ++f)
        all[size_t(f)] = f;
    // Copying the faces in index order lets the sheet's words be compared with the solid's
    // position by position.
    ASSERT_EQ(sheet->CopyFaces(*solid, all), IW_SUCCESS);
    std::vector<WORD> expected;
    for (int f = 0; f < solid->GetFaceCount(); ++f)
        expected.push_back(solid->IsFaceReversed(f) ? 1 : 0);
    // With no reversed face, expected would be all zeros and the solid could not be told from the
    // open sheet.
    ASSERT_NE(std::count(expected.begin(), expected.end(), WORD(1)), 0) << "the sample needs a reversed face";
    // release() empties both pointers, so everything needed from the solid is read before this
    // loop.
    for (IwBrep* model : {solid.release(), sheet.release()}) {
        auto* surface = new TrimmedSurf;
        surface->SetBrep(model);
        doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(surface);
        surfaces.push_back(surface);
    }
    std::vector<CadFace> faces;
    CWordArray words;
    doc.GetAllFaces(faces, words);
    ASSERT_EQ(words.GetSize(), INT_PTR(faces.size()));
    std::vector<WORD> closed, open;
    for (size_t i = 0; i < faces.size(); ++i) {
        // SetUp filled entries 0 and 1 with the grids, so the solid is entry 2 and the sheet entry
        // 3.
        if (faces[i].surface == surfaces[2])
            closed.push_back(words[INT_PTR(i)]);
        else if (faces[i].surface == surfaces[3])
            open.push_back(words[INT_PTR(i)]);
        else
            EXPECT_EQ(words[INT_PTR(i)], 0) << "grid face " << i;
    }
    EXPECT_EQ(closed, expected);
    EXPECT_EQ(open, std::vector<WORD>(expected.size(), 0));
}

TEST_F(FacesById, PruningDropsTheIdsNoFaceCarriesAndKeepsTheOrderOfTheRest)
{
    // A repeated id that a face carries stays repeated: five entries shrink to three, and only
    // 9999 and 8888 go.
    CDWordArray ids = List({Id(1, 1), 9999, Id(0, 0), Id(1, 1), 8888});
    doc.PruneFaceIds(ids);
    ASSERT_EQ(ids.GetSize(), 3);
    EXPECT_EQ(ids[0], Id(1, 1));
    EXPECT_EQ(ids[1], Id(0, 0));
    EXPECT_EQ(ids[2], Id(1, 1));
}
} // namespace
