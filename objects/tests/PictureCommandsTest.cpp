// A picture's job-tree commands: rename, delete with the references upkept, and copy to the
// clipboard.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionPictures.h"
#include "objects/PictureItem.h"
#include "objects/PictureRef.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <vector>

namespace picture_commands_test
{
using platform::UserActions;

class PictureCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        for (const char* name : {"First", "Second", "Third"}) {
            auto* picture = new PictureItem;
            picture->SetName(name);
            Pictures().Add(picture);
        }
    }
    void TearDown() override { SetCurrentDoc(nullptr); }

    CollectionPictures& Pictures() { return doc.GetDatabase().GetActiveCollection()->GetPictures(); }
    PictureItem& At(int i) { return *Pictures().BKWObArray<PictureItem>::GetAt(i); }
    void AnswerName(const char* name, int button)
    {
        host.AnswerModal<DAskUser>([name, button](DAskUser& box) {
            UserActions::Type(box, olmarek::IDC_ASK_VALUE, name);
            UserActions::Click(box, button);
        });
    }

    // Notes the texts of the popup it is shown, then answers as scripted.
    struct MenuHost : platform::ScriptedUiHost {
        UINT TrackPopupMenu(const platform::PopupMenuRequest& request) override
        {
            for (int i = 0; i < request.menu->GetMenuItemCount(); ++i) {
                CString text;
                request.menu->GetMenuString(UINT(i), text, MF_BYPOSITION);
                shown.push_back(text);
            }
            return ScriptedUiHost::TrackPopupMenu(request);
        }
        std::vector<CString> shown;
    };

    MenuHost host;
    CTDoc doc;
};

TEST_F(PictureCommands, RenameTakesTheAnswerAndCancelKeepsTheName)
{
    AnswerName("Renamed", IDCANCEL);
    At(0).Rename();
    EXPECT_EQ(At(0).GetName(), "First");
    AnswerName("Renamed", IDOK);
    At(0).Rename();
    EXPECT_EQ(At(0).GetName(), "Renamed");
    EXPECT_EQ(At(0).GetFullName(), doc.GetDatabase().GetActiveCollection()->GetName() + "::Renamed");
}

TEST_F(PictureCommands, DeleteAsksThenRemovesThePictureAndMovesLaterReferencesDown)
{
    const PictureRef second = At(1).GetRef();
    const PictureRef third = At(2).GetRef();
    const CString question = "Are you sure you want to DELETE\nPicture, '" + At(1).GetFullName() + "'?";
    host.AnswerMessageBox(IDNO, question);
    At(1).Delete();
    EXPECT_EQ(Pictures().GetSize(), 3u);

    host.AnswerMessageBox(IDYES, question);
    At(1).Delete();
    host.VerifyAllAnswersUsed();
    ASSERT_EQ(Pictures().GetSize(), 2u);
    EXPECT_EQ(At(1).GetName(), "Third");
    PictureRef movedThird = third;
    PictureRef deleted = second;
    EXPECT_FALSE(movedThird.AdjustForRemovedPicture(second));
    EXPECT_EQ(movedThird, At(1).GetRef());
    EXPECT_TRUE(deleted.AdjustForRemovedPicture(second));
}

TEST_F(PictureCommands, ThePopupOffersCopyToClipboardRenameAndDelete)
{
    CWnd tree;
    ASSERT_TRUE(tree.CreateEx(0, nullptr, "tree", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    host.AnswerMenu(ID_COPY);
    POINT at{5, 5};
    EXPECT_NE(At(0).ShowContextMenu(&at, &tree), 0);
    EXPECT_EQ(host.shown, (std::vector<CString>{"Copy to Clipboard", "Rename", "Delete"}));
}

TEST_F(PictureCommands, CopyPutsTheImageOnTheClipboardAndAnEmptyImageNothing)
{
    At(0).Copy();
    EXPECT_TRUE(host.GetClipboardImage().empty());
    ASSERT_TRUE(At(0).GetDibSection().Create(4, 3));
    At(0).GetDibSection().SetPixel(1, 1, RGB(10, 20, 30));
    At(0).Copy();
    EXPECT_EQ(host.GetClipboardImage(), At(0).GetDibSection().EncodePng());

    std::unique_ptr<PictureItem> copy(At(0).Clone());
    EXPECT_EQ(copy->GetName(), "First");
    EXPECT_EQ(copy->GetDibSection().GetPixel(1, 1), RGB(10, 20, 30));
    EXPECT_EQ(copy->GetDocument(), nullptr);
}
} // namespace picture_commands_test
