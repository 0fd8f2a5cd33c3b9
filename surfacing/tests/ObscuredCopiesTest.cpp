// Copies of point and vector groups without what a surface hides from an instrument, as their
// selection modes end: the instrument, the groups, and the destination collection asked.
#include "SampleModels.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "objects/VectorContainer.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <vector>

namespace obscured_copies_test
{
using platform::UserActions;

// An instrument at (100, 0, 15) and points behind, beside and on the near side of where a cylinder
// of radius 10 about the Z axis may stand.
class ObscuredCopies : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        instrument = new Instrument;
        Transform placement;
        placement.SetTranslation(100, 0, 15);
        instrument->SetPlacement(placement);
        Active().GetInstruments().Add(instrument);
        points = new Container;
        points->SetName("G");
        points->AddTarget(Vector(-20, 0, 15), "Behind", 0.0);
        points->AddTarget(Vector(0, 50, 15), "Beside", 0.0);
        points->AddTarget(Vector(10, 0, 15), "OnSurface", 0.0);
        Active().GetBlobs().Add(points);
        vectors = new VectorContainer(&doc);
        vectors->SetName("V");
        vectors->AddNamedVector("Behind", {-20, 0, 15}, {0, 0, 1});
        vectors->AddNamedVector("Beside", {0, 50, 15}, {0, 0, 1});
        Active().GetBlobs().Add(vectors);
    }
    Collection& Active() { return *doc.GetDatabase().GetActiveCollection(); }
    void AddCylinder()
    {
        auto* surface = new TrimmedSurf;
        surface->SetName("Post");
        Active().GetBlobs().Add(surface);
        surface->SetBrep(sample::Cylinder().release());
        surface->UpdateGeometry();
    }
    void Run(const char* operation, Blob& group)
    {
        doc.m_pSelection->Clear();
        doc.m_pSelection->SetSelectedRefAt(0, instrument->GetRef());
        doc.m_pSelection->SetSelectedRefAt(1, group.GetRef());
        SelectionBodyCall call(doc, view, SelectionMode::None);
        ASSERT_TRUE(SelectionBodies::Run(operation, call));
    }
    void Answer(const char* name)
    {
        ui.AnswerModal<DAskUser>([this, name](DAskUser& box) {
            UserActions::Control(box, olmarek::IDC_ASK_VALUE).GetWindowText(offered);
            if (name)
                UserActions::Type(box, olmarek::IDC_ASK_VALUE, name);
            UserActions::Click(box, name ? IDOK : IDCANCEL);
        });
    }
    Collection* Named(const char* name)
    {
        CollectionRef found;
        return doc.GetDatabase().FindCollection(name, found) ? doc.GetDatabase().GetCollection(found) : nullptr;
    }
    template <class Group> Group* Copy(Collection& collection, const char* name)
    {
        for (unsigned long i = 0; i < collection.GetBlobs().GetSize(); ++i)
            if (auto* group = dynamic_cast<Group*>(collection.GetBlobs().GetAt(i)); group && group->GetName() == name)
                return group;
        return nullptr;
    }
    static std::vector<CString> Names(const Container& group)
    {
        std::vector<CString> names;
        for (unsigned long i = 0; i < group.GetTargets().GetSize(); ++i)
            names.push_back(group.GetTargets().GetAt(i)->GetName());
        return names;
    }

    platform::testing::ScriptedUi ui;
    CTDoc doc;
    CTView view;
    Instrument* instrument = nullptr;
    Container* points = nullptr;
    VectorContainer* vectors = nullptr;
    CString offered;
};

TEST_F(ObscuredCopies, PointsBehindTheSurfaceAreLeftOutOfTheCopy)
{
    AddCylinder();
    Answer("Seen");
    Run("CTDoc::OnConstructPointsCopyGroupsExcludingObscurredPoints", *points);

    EXPECT_EQ(offered, "new");
    Collection* seen = Named("Seen");
    ASSERT_NE(seen, nullptr);
    Container* copy = Copy<Container>(*seen, "G");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Names(*copy), (std::vector<CString>{"Beside", "OnSurface"}));
    EXPECT_FALSE(points->IsVisible());
    EXPECT_EQ(points->GetTargets().GetSize(), 3u);
}

TEST_F(ObscuredCopies, VectorsWhoseBaseIsHiddenAreLeftOut)
{
    AddCylinder();
    Answer("Seen");
    Run("CTDoc::OnConstructVectorGroupCopyVectorGroupsExcludingObscurred", *vectors);
    VectorContainer* copy = Copy<VectorContainer>(*Named("Seen"), "V");
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->GetVectors().GetCount(), 1);
    EXPECT_EQ(copy->GetVectors().GetAt(0)->m_name, "Beside");
}

TEST_F(ObscuredCopies, WithoutSurfacesEveryPointIsKeptAndAnExistingCollectionReceivesIt)
{
    Answer(Active().GetName());
    Run("CTDoc::OnConstructPointsCopyGroupsExcludingObscurredPoints", *points);
    Container* copy = Copy<Container>(Active(), "G1");
    ASSERT_NE(copy, nullptr) << "the copy's name is made unique in its collection";
    EXPECT_EQ(copy->GetTargets().GetSize(), 3u);
}

// Without a group of the command's kind the destination is still asked for and made: an empty copy run.
TEST_F(ObscuredCopies, WithoutAGroupOfItsKindTheDestinationIsStillMadeAndLeftEmpty)
{
    Answer("Empty");
    Run("CTDoc::OnConstructPointsCopyGroupsExcludingObscurredPoints", *vectors);
    Collection* empty = Named("Empty");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetBlobs().GetSize(), 0u);
    EXPECT_TRUE(vectors->IsVisible());
    ui.VerifyAllAnswersUsed();
}

TEST_F(ObscuredCopies, CancelCopiesNothing)
{
    Answer(nullptr);
    const unsigned long collections = doc.GetDatabase().GetSize();
    Run("CTDoc::OnConstructPointsCopyGroupsExcludingObscurredPoints", *points);
    EXPECT_EQ(doc.GetDatabase().GetSize(), collections);
    EXPECT_TRUE(points->IsVisible());
}

} // namespace obscured_copies_test
