// The two dialogs of the text import that no command opens, through their templates and controls.
#include "app/CTApp.h"
#include "cad/DAskijkInterp.h"
#include "cad/DImportUxyzOptions.h"
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/InstrumentListWrapper.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/UiTestSupport.h"
#include "testsupport/app/AddedInstrument.h"

#include <gtest/gtest.h>

namespace {
using platform::UserActions;

// The refused choice never closes the dialog, so that pass has to end with Cancel.
TEST(UncertaintyImportOptions, OnlyANewOrAnXyzInstrumentIsAccepted)
{
    platform::testing::ScriptedUi ui;
    CTApp app;
    // Defines type 18 as the total station and type 64 as XYZ. The loop further down adds one
    // instrument of each type, in that order.
    app.GetInstrumentList().LoadFromText("10\n39\nStand\n0\n2\n18\nTotal Station\n2 3 0.5 4\n0\n"
                                         "3\n64\nXYZ\n0 0 0 0\n0\nEND\n");
    CTDoc doc;
    doc.SetInstrumentLinksPermitted(false);
    ASSERT_TRUE(doc.OnNewDocument());
    for (WORD type : {18, 64}) {
        AddInstrumentOptions options;
        options.m_typeCode = type;
        ASSERT_TRUE(AddedInstrument(doc, options, nullptr, nullptr, false));
    }
    Collection* collection = doc.GetDatabase().GetActiveCollection();

    const struct
    {
        int line;
        bool accepted;
    } cases[] = {{0, true}, {1, false}, {2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        DImportUxyzOptions dialog(collection);
        // The answer is stored here and runs inside DoModal below. A failing ASSERT_EQ leaves only
        // this lambda, not the test.
        ui.AnswerModal<DImportUxyzOptions>([&](DImportUxyzOptions& shown) {
            auto& list = static_cast<CListBox&>(UserActions::Control(shown, DImportUxyzOptions::IDC_INSTRUMENTS));
            ASSERT_EQ(3, list.GetCount());
            CString first;
            list.GetText(0, first);
            EXPECT_EQ("Add new instrument", first);
            EXPECT_EQ(0, list.GetCurSel());
            UserActions::Select(shown, DImportUxyzOptions::IDC_INSTRUMENTS, c.line);
            UserActions::Click(shown, IDOK);
            if (!c.accepted)
                UserActions::Click(shown, IDCANCEL); // still open after the refusal
        });
        // Announced before DoModal, because the box comes up while the dialog is still running.
        if (!c.accepted)
            ui.AnswerMessageBox(IDOK, "You must select an XYZ instrument.");
        EXPECT_EQ(c.accepted ? IDOK : IDCANCEL, dialog.DoModal());
        if (c.accepted) {
            // The selection counts the entry for a new instrument, so the XYZ instrument is 2
            // although only two instruments exist.
            EXPECT_EQ(c.line, dialog.m_nSelection);
        }
    }
}

TEST(IjkInterpretation, ChoosesVectorsOrPlanesAndHidesThePlaneSize)
{
    platform::testing::ScriptedUi ui;
    for (int choice : {0, 1}) {
        // A fresh dialog on each pass, so the second one also starts from the defaults.
        DAskijkInterp dialog;
        EXPECT_DOUBLE_EQ(4.0, dialog.m_dPlaneSize);
        ui.AnswerModal<DAskijkInterp>([choice](DAskijkInterp& shown) {
            EXPECT_EQ(1u, shown.IsDlgButtonChecked(DAskijkInterp::IDC_MAKE_VECTORS));
            CWnd& size = UserActions::Control(shown, DAskijkInterp::IDC_PLANE_SIZE);
            EXPECT_FALSE(size.IsWindowVisible());
            EXPECT_FALSE(size.IsWindowEnabled());
            // Choice 0 clicks nothing and so proves that vectors are the default; choice 1 has to
            // switch to planes first.
            if (choice == 1)
                UserActions::Click(shown, DAskijkInterp::IDC_MAKE_PLANES);
            UserActions::Click(shown, IDOK);
        });
        ASSERT_EQ(IDOK, dialog.DoModal());
        EXPECT_EQ(choice, dialog.m_nInterpretation);
    }
}
} // namespace
