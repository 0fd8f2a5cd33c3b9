// Hole checks from picked surfaces: each hole whose wall is split into several cylinder faces
// becomes one hole-position check through the main frame's GD&T tool bar; unsplit holes, other
// picks and a program without its main frame make none.
#include "SampleModels.h"
#include "document/JobWindowObserver.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/display/PresetView.h"
#include "document/display/PresetViewArray.h"
#include "document/tests/PickedObjectsJob.h"
#include "gdt/Annotation.h"
#include "gdt/BKWCheckHole.h"
#include "gdt/DGDTAnnotationTools.h"
#include "gdt/GDTFeatureCylinder.h"
#include "gdt/editors/GDTEditorMgr.h"
#include "kernel/IwBrep.h"
#include "objects/TrimmedSurf.h"
#include "platform/ui/UserActions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace HoleChecksFromSurfacesTest
{
using platform::UserActions;

// The main frame as the model sees it: a job window that holds the GD&T tool bar.
class MainWindow : public JobWindowObserver
{
public:
    explicit MainWindow(DGDTAnnotationTools& tools) : m_tools(tools) { RegisterJobWindow(); }
    ~MainWindow() override { UnregisterJobWindow(); }
    DGDTAnnotationTools* GetGDTAnnotationTools() override { return &m_tools; }

private:
    DGDTAnnotationTools& m_tools;
};

class HoleChecks : public PickedObjectsJob
{
protected:
    void SetUp() override
    {
        PickedObjectsJob::SetUp();
        PresetView top;
        top.m_strName = "Top";
        doc.m_presetViews.AddCopy(top);
        ASSERT_TRUE(bar.Create(nullptr, "GD&T Annotations", WS_POPUP | WS_VISIBLE, CRect(0, 0, 160, 800), nullptr, 0));
        ASSERT_TRUE(tools.CreateInside(&bar));
        tools.UpdateViewList();
        ASSERT_TRUE(UserActions::SelectText(tools, int(IDC_GDTT_VIEW_LIST), "Top"));
    }
    void TearDown() override
    {
        for (const std::string& failure : host.Failures())
            ADD_FAILURE() << failure;
        doc.m_pGDTEditorMgr->CloseAllEditors();
        tools.DestroyWindow();
        bar.DestroyWindow();
        PickedObjectsJob::TearDown();
    }

    TrimmedSurf& AddPlate(int pieces)
    {
        auto* surface = new TrimmedSurf;
        surface->SetName("Plate");
        surface->SetBrep(sample::PlateWithHoles(pieces).release());
        Objects().Add(surface);
        surface->UpdateGeometry();
        surface->AssignFaceIds();
        return *surface;
    }
    // The ids of the plate's faces on the wall of the hole of radius 10 about (20, 30).
    static std::set<DWORD> WallOfLargeHole(const TrimmedSurf& plate)
    {
        std::set<DWORD> ids;
        const std::vector<sample::FaceFigures> faces = sample::Faces(*plate.GetBrep());
        for (int i = 0; i < int(faces.size()); ++i) {
            const IwExtent3d& box = faces[size_t(i)].box;
            if (box.min.x > 9 && box.max.x < 31 && box.min.y > 19 && box.max.y < 41 && box.max.z - box.min.z > 4)
                ids.insert(plate.GetBrep()->GetFaceId(i));
        }
        return ids;
    }
    std::vector<BKWCheckHole*> MadeChecks()
    {
        std::vector<BKWCheckHole*> found;
        CollectionFeatureChecks& all = doc.GetDatabase().GetActiveCollection()->GetFeatureChecks();
        for (unsigned long i = 0; i < all.GetSize(); ++i)
            if (auto* check = dynamic_cast<BKWCheckHole*>(all.BKWObArray<FeatureCheckBase>::GetAt(i)))
                found.push_back(check);
        return found;
    }
    CollectionAnnotations& Annotations() { return doc.GetDatabase().GetActiveCollection()->GetAnnotations(); }

    CWnd bar;
    DGDTAnnotationTools tools;
};

TEST_F(HoleChecks, AHoleSplitInTwoHalfCylindersGivesOneCheckOnBothFaces)
{
    MainWindow frame(tools);
    TrimmedSurf& plate = AddPlate(2);
    const std::set<DWORD> wall = WallOfLargeHole(plate);
    ASSERT_EQ(wall.size(), 2u);
    Plane& other = AddPlane("Other", Vector(0, 0, 0), Vector(0, 0, 1), 5);
    ASSERT_TRUE(Run("CTDoc::OnSelectSurfaces", SelectionMode::SelectSurfaces, {&other, &plate}));

    // The unsplit hole of radius 4 and the square hole give nothing.
    ASSERT_EQ(Annotations().GetSize(), 1u);
    const Annotation& annotation = *Annotations().GetAt(AnnotationIndex(0));
    EXPECT_EQ(annotation.GetAnnotationName(), "Hole 1");
    std::set<DWORD> annotated;
    for (INT_PTR k = 0; k < annotation.m_faceIds.GetSize(); ++k)
        annotated.insert(annotation.m_faceIds[k]);
    EXPECT_EQ(annotated, wall);

    // The tool bar keeps the hole check it completed with both faces.
    auto* check = dynamic_cast<BKWCheckHole*>(tools.GetCurrentCheck());
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->GetName(), "Hole 1");
    EXPECT_EQ(check->GetAnnotationViewNames()[check->GetAnnotationViewIndex()], "Top");
    CString expected;
    for (DWORD id : wall)
        expected.AppendFormat(expected.IsEmpty() ? "%u" : ",%u", id);
    EXPECT_EQ(check->GetFaceIdentifier(), expected);
}

TEST_F(HoleChecks, UnsplitHolesOrNoMainFrameGiveNoCheck)
{
    {
        MainWindow frame(tools);
        TrimmedSurf& plate = AddPlate(1);
        ASSERT_TRUE(Run("CTDoc::OnSelectSurfaces", SelectionMode::SelectSurfaces, {&plate}));
        EXPECT_EQ(Annotations().GetSize(), 0u);
        EXPECT_TRUE(MadeChecks().empty());
        EXPECT_EQ(tools.GetCurrentCheck(), nullptr);
    }
    // Without the main frame a split hole makes nothing either.
    TrimmedSurf& split = AddPlate(3);
    ASSERT_TRUE(Run("CTDoc::OnSelectSurfaces", SelectionMode::SelectSurfaces, {&split}));
    EXPECT_EQ(Annotations().GetSize(), 0u);
    EXPECT_TRUE(MadeChecks().empty());
    EXPECT_TRUE(host.MessageTexts().empty());
}
} // namespace HoleChecksFromSurfacesTest
