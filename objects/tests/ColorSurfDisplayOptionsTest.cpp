// A mesh's legend switches: their stored form, and "Colorized Surface Display Options" opened from the
// mesh's "PolySurf" dialog (each click applies at once) or alone (only OK changes anything).
#include "SampleModels.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/ColorSurfDisplayOpt.h"
#include "objects/DColorSurfDisplayOptions.h"
#include "objects/PolySurf.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

namespace
{
using platform::UserActions;

CString TextOf(CWnd& dialog, int id)
{
    CString text;
    dialog.GetDlgItemText(id, text);
    return text;
}

TEST(ColorSurfDisplayOpt, StoresAVersionByteAndThreeLongsAndReadsAnyVersion)
{
    ColorSurfDisplayOpt written;
    written.m_showInView = 1;
    written.m_showPercentages = 0;
    const RecordBytes bytes = Store(written);
    const RecordBytes expected = StoreRecord([](CArchive& ar) { ar << BYTE(0) << LONG(1) << LONG(0) << LONG(1); });
    EXPECT_EQ(bytes, expected);

    ColorSurfDisplayOpt read;
    Load(StoreRecord([](CArchive& ar) { ar << BYTE(7) << LONG(0) << LONG(2) << LONG(0); }), read);
    EXPECT_EQ(read.m_showInView, 0);
    EXPECT_EQ(read.m_showPercentages, 2);
    EXPECT_EQ(read.m_showFractions, 0);
    EXPECT_TRUE(EveryPrefixThrows<ColorSurfDisplayOpt>(bytes));
}

class ColorSurfDisplayOptions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        SetCurrentDoc(&document);
        document.GetDatabase().CreateDefaultCollection();
        surface = new PolySurf;
        surface->SetName("Scan");
        surface->SetMesh(sample::BoxMesh({0, 0, 0}, {2, 2, 2}).release());
        surface->SetColorMapped(true);
        document.GetDatabase().GetAt(0)->GetBlobs().Add(surface);
    }
    void TearDown() override
    {
        host.VerifyAllAnswersUsed();
        SetCurrentDoc(nullptr);
    }

    platform::ScriptedUiHost host;
    CTDoc document;
    PolySurf* surface = nullptr;
};

TEST_F(ColorSurfDisplayOptions, FromTheSurfaceDialogEachClickAppliesAtOnce)
{
    surface->ShowProperties();
    ASSERT_TRUE(surface->GetPropertiesTracker().IsAlreadyPopped(false));
    CWnd& dialog = *surface->GetPropertiesTracker().GetDlg();
    EXPECT_EQ(TextOf(dialog, IDC_POLY_SURF_SOURCE), CString("Source: Native VX Object")); // the job's source 0
    surface->SetSourceIndex(3);
    surface->ShowProperties(); // already open: only brought forward
    EXPECT_EQ(surface->GetPropertiesTracker().GetDlg(), &dialog);

    host.AnswerModal<DColorSurfDisplayOptions>([&](DColorSurfDisplayOptions& options) {
        EXPECT_FALSE(options.IsDlgButtonChecked(IDC_COLOR_SURF_SHOW_IN_VIEW));
        EXPECT_TRUE(options.IsDlgButtonChecked(IDC_COLOR_SURF_SHOW_FRACTIONS));
        EXPECT_FALSE(options.GetDlgItem(IDCANCEL)->IsWindowVisible());
        UserActions::Click(options, IDC_COLOR_SURF_SHOW_IN_VIEW);
        EXPECT_TRUE(surface->IsLegendShownInView());
        UserActions::Click(options, IDC_COLOR_SURF_SHOW_FRACTIONS);
        EXPECT_FALSE(surface->AreLegendFractionsShown());
        UserActions::Click(options, IDOK);
    });
    UserActions::Click(dialog, IDC_POLY_SURF_DISPLAY_OPTIONS);
    EXPECT_TRUE(surface->IsLegendShownInView());
    EXPECT_TRUE(surface->AreLegendPercentagesShown());
    EXPECT_FALSE(surface->AreLegendFractionsShown());

    UserActions::Type(dialog, IDC_POLY_SURF_NAME, "Scan 2");
    UserActions::Click(dialog, IDCANCEL); // "Close" applies the name first
    EXPECT_EQ(surface->GetName(), CString("Scan 2"));
    EXPECT_FALSE(surface->GetPropertiesTracker().IsAlreadyPopped(false));
}

TEST_F(ColorSurfDisplayOptions, AloneOnlyOKChangesTheSwitches)
{
    ColorSurfDisplayOpt options;
    host.AnswerModal<DColorSurfDisplayOptions>([&](DColorSurfDisplayOptions& dialog) {
        UserActions::Click(dialog, IDC_COLOR_SURF_SHOW_PERCENTAGES);
        EXPECT_EQ(options.m_showPercentages, 1);
        dialog.EndDialog(IDCANCEL); // the close box
    });
    EXPECT_EQ(options.EditDialog(), 0);
    EXPECT_EQ(options.m_showPercentages, 1);

    host.AnswerModal<DColorSurfDisplayOptions>([&](DColorSurfDisplayOptions& dialog) {
        UserActions::Click(dialog, IDC_COLOR_SURF_SHOW_PERCENTAGES);
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_EQ(options.EditDialog(), 1);
    EXPECT_EQ(options.m_showPercentages, 0);
    EXPECT_FALSE(surface->IsLegendShownInView()); // no surface dialog: the mesh is untouched
}

} // namespace
