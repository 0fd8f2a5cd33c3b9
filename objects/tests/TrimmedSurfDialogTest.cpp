// The trimmed surface's property dialog driven as the operator drives it: one dialog per surface, its
// fields, renaming on Close, the area and volume message, reversing, placing and the model checks.
#include "objects/TrimmedSurfDialog.h"
#include "SampleModels.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/transform/DTrans.h"
#include "kernel/IwBrep.h"
#include "objects/TrimmedSurf.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace trimmed_surf_dialog_test
{

using platform::UserActions;

// The members are built in the order host, doc, surface and destroyed in reverse, so the scripted
// host is there before the document exists and still there while the document is torn down.
class TrimmedSurfDialogTest : public ::testing::Test
{
protected:
    // A fatal failure here makes gtest skip the test body, so the tests can use surface without a
    // null check. The document becomes the current one before the first surface is added.
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        surface = Add("Plate", sample::PlateWithHole().release());
    }
    // Runs before the members are destroyed, so the current document pointer is cleared while doc
    // is still alive.
    void TearDown() override { SetCurrentDoc(nullptr); }

    // Takes a null brep too, which is how the tests make a surface without a model. The collection
    // holds the new surface and no test deletes it, so the returned pointer is good for the whole
    // test.
    TrimmedSurf* Add(const char* name, IwBrep* brep)
    {
        auto* added = new TrimmedSurf;
        added->SetName(name);
        added->SetBrep(brep);
        doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(added);
        added->UpdateGeometry();
        return added;
    }
    TrimmedSurfDialog& Open(TrimmedSurf& of)
    {
        of.ShowProperties();
        // The tracker hands back its dialog as a more general type. The cast proves that this one
        // is the surface's own dialog class.
        auto* dialog = dynamic_cast<TrimmedSurfDialog*>(of.GetPropertiesTracker().GetDlg());
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    static CString Text(CWnd& dialog, int id)
    {
        CString text;
        dialog.GetDlgItemText(id, text);
        return text;
    }
    // The hidden commands arrive as the framework delivers them.
    static void Command(CWnd& dialog, UINT id) { dialog.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(id), BN_CLICKED), 0); }
    std::string Collection() const { return std::string(doc.GetDatabase().GetActiveCollection()->GetName()); }
    std::string Unit() const { return CTDoc::m_strUnitNames[doc.m_nUnits]; }

    platform::ScriptedUiHost host;
    CTDoc doc;
    TrimmedSurf* surface = nullptr;
};

TEST_F(TrimmedSurfDialogTest, OneDialogShowsTheSurfaceAndClosingRenamesIt)
{
    TrimmedSurfDialog& dialog = Open(*surface);
    EXPECT_EQ(Text(dialog, IDC_OBJECT_COLLECTION), CString(Collection().c_str()));
    EXPECT_EQ(Text(dialog, TrimmedSurfDialog::kNameId), "Plate");
    CString source;
    surface->GetSourceName(source);
    EXPECT_EQ(Text(dialog, IDC_TRIMMED_SURF_SOURCE), "Source: " + source);
    for (UINT hidden :
         {UINT(IDC_TRIMMED_SURF_VALIDATE), UINT(IDC_TRIMMED_SURF_VALIDATE_ALL), TrimmedSurfDialog::kDetailsId}) {
        // Both properties are checked because a control could be hidden and still enabled. This is
        // why the validation test sends these commands as messages and does not click.
        EXPECT_FALSE(dialog.GetDlgItem(int(hidden))->IsWindowVisible()) << hidden;
        EXPECT_FALSE(dialog.GetDlgItem(int(hidden))->IsWindowEnabled()) << hidden;
    }
    surface->ShowProperties();
    EXPECT_EQ(surface->GetPropertiesTracker().GetDlg(), &dialog) << "one dialog per surface";

    // Typing alone changes just the field. The surface takes the name on Close, after which the
    // tracker holds no dialog and the reference dialog must not be used again.
    UserActions::Type(dialog, TrimmedSurfDialog::kNameId, "Renamed");
    UserActions::Close(dialog);
    EXPECT_EQ(surface->GetName(), "Renamed");
    EXPECT_EQ(surface->GetPropertiesTracker().GetDlg(), nullptr);
}

TEST_F(TrimmedSurfDialogTest, ApplyingTheNameRenamesAndTessellatesTheSurfaceAgain)
{
    TrimmedSurfDialog& dialog = Open(*surface);
    // Checked first so that the valid list below can only come from ApplyNameAndRefresh, not from
    // opening the dialog.
    EXPECT_FALSE(surface->IsFacesListValid());
    UserActions::Type(dialog, TrimmedSurfDialog::kNameId, "Lid");
    dialog.ApplyNameAndRefresh();
    EXPECT_EQ(surface->GetName(), "Lid");
    EXPECT_TRUE(surface->IsFacesListValid());
    EXPECT_EQ(Text(dialog, TrimmedSurfDialog::kNameId), "Lid");
}

TEST_F(TrimmedSurfDialogTest, PhysicalStatsShowTheVolumeAndAreaThatAreKnown)
{
    // The plate: 100 x 60 x 5 with a hole of radius 10 through it.
    const double pi = std::numbers::pi;
    // 30000 less 1570.796 for the hole gives 28429.204.
    const double volume = 100 * 60 * 5 - pi * 100 * 5;
    // Top and bottom without the hole give 11371.681, the four sides 1600 and the hole's wall
    // 314.159, together 13285.841.
    const double area = 2 * (100 * 60 - pi * 100) + 2 * (100 + 60) * 5 + 2 * pi * 10 * 5;
    // An open sheet of 10 x 10 has an area only.
    TrimmedSurf* sheet = Add("Sheet", sample::FaceGrid(1, 1).release());
    TrimmedSurf* empty = Add("Empty", nullptr);
    const struct {
        TrimmedSurf* surface;
        double volume, area; // negative: not shown
    } cases[] = {{surface, volume, area}, {sheet, -1, 100}, {empty, -1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.surface->GetName()));
        TrimmedSurfDialog& dialog = Open(*c.surface);
        // The answer has to be queued before the click, because the message box opens and is
        // answered while the click is being handled.
        host.AnswerMessageBox(IDOK, "Properties -");
        UserActions::Click(dialog, IDC_TRIMMED_SURF_STATS);
        const std::string text(host.MessageTexts().back());
        std::string expected = "Properties - \n";
        char line[200];
        // The numbers are read back from the message and compared within 0.01. The expected line
        // is then rebuilt from the number shown, so the full text comparison checks wording, unit,
        // order and the three decimals without depending on the kernel's last digits.
        double shownVolume = 0, shownArea = 0;
        const std::string volumeAt = "Volume = ", areaAt = "Area = ";
        if (c.volume >= 0) {
            ASSERT_NE(text.find(volumeAt), std::string::npos) << text;
            std::sscanf(text.c_str() + text.find(volumeAt) + volumeAt.size(), "%lf", &shownVolume);
            EXPECT_NEAR(shownVolume, c.volume, 0.01);
            std::snprintf(line, sizeof line, "Volume = %.3f %s^3\n", shownVolume, Unit().c_str());
            expected += line;
        }
        if (c.area >= 0) {
            ASSERT_NE(text.find(areaAt), std::string::npos) << text;
            std::sscanf(text.c_str() + text.find(areaAt) + areaAt.size(), "%lf", &shownArea);
            EXPECT_NEAR(shownArea, c.area, 0.01);
            std::snprintf(line, sizeof line, "Area = %.3f %s^2\n", shownArea, Unit().c_str());
            expected += line;
        }
        // This line replaces both values and ends in a blank, not a line break. The sheet does not
        // get it, since its area is known.
        if (c.volume < 0 && c.area < 0)
            expected += "Not Available ";
        EXPECT_EQ(text, expected);
        UserActions::Close(dialog);
    }
}

TEST_F(TrimmedSurfDialogTest, ReverseTurnsTheNormalsAndTransformPlacesTheSurface)
{
    TrimmedSurfDialog& dialog = Open(*surface);
    Vector foot, before, after;
    double distance = 0;
    // The point is 3 above the top face at z = 5 and well away from the hole about (50, 30), so
    // the foot is inside the face and the normal is the face's own.
    ASSERT_TRUE(surface->ClosestPoint(Vector(20, 10, 8), distance, foot, before, 0.0, nullptr));
    // Cleared so that the modified flag seen below comes from the reversing.
    doc.SetModifiedFlag(FALSE);
    UserActions::Click(dialog, TrimmedSurfDialog::kReverseId);
    ASSERT_TRUE(surface->ClosestPoint(Vector(20, 10, 8), distance, foot, after, 0.0, nullptr));
    EXPECT_NEAR(before.z, 1.0, 1e-9);
    EXPECT_NEAR(after.z, -1.0, 1e-9);
    EXPECT_TRUE(doc.IsModified());

    UserActions::Click(dialog, IDC_TRANSFORM);
    // The dialog is itself the tracker of its placement dialog. The cast to that base picks the
    // right GetDlg.
    auto* placement = dynamic_cast<DTrans*>(static_cast<TransformDialogTracker&>(dialog).GetDlg());
    ASSERT_NE(placement, nullptr);
    UserActions::Click(dialog, IDC_TRANSFORM);
    EXPECT_EQ(static_cast<TransformDialogTracker&>(dialog).GetDlg(), placement) << "one placement dialog";
    Transform moved;
    moved.SetTranslation(Vector(0, 0, 4));
    // The new placement is handed over directly, as if the placement dialog had reported it. The
    // top face goes from z = 5 to 9, so the foot under (20, 10, 12) has z = 9, and the reversed
    // normals do not change that.
    dialog.OnTransformChanged(moved);
    ASSERT_TRUE(surface->ClosestPoint(Vector(20, 10, 12), distance, foot, after, 0.0, nullptr));
    EXPECT_NEAR(foot.z, 9.0, 1e-6);
    UserActions::Close(dialog);
}

TEST_F(TrimmedSurfDialogTest, ValidationChecksTheModelOrEverySurfaceOfTheJob)
{
    TrimmedSurfDialog& dialog = Open(*surface);
    host.AnswerMessageBox(IDOK, "Validate Passed");
    Command(dialog, IDC_TRIMMED_SURF_VALIDATE);
    host.AnswerMessageBox(IDOK, "All Passed");
    Command(dialog, IDC_TRIMMED_SURF_VALIDATE_ALL);

    TrimmedSurf* empty = Add("Empty", nullptr);
    const std::string noData = "No Data Found - Surface " + Collection() + "::Empty";
    host.AnswerMessageBox(IDOK, noData.c_str());
    Command(dialog, IDC_TRIMMED_SURF_VALIDATE_ALL);
    // The last message is still the one about the empty surface, so the sound plate did not bring
    // up a passing message after it.
    EXPECT_EQ(std::string(host.MessageTexts().back()), noData) << "and no All Passed";
    UserActions::Close(dialog);

    TrimmedSurfDialog& emptyDialog = Open(*empty);
    // The check of a single surface words this differently from the check of the whole job and
    // names no surface.
    host.AnswerMessageBox(IDOK, "No data found");
    Command(emptyDialog, IDC_TRIMMED_SURF_VALIDATE);
    UserActions::Close(emptyDialog);
    // Four answers were queued in this test. None left over means that each expected message box
    // did appear.
    EXPECT_EQ(host.PendingAnswers(), 0);
}

} // namespace trimmed_surf_dialog_test
