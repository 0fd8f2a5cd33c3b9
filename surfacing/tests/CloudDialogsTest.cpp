// The cloud dialogs: the property dialog of one cloud, the job's display options and the thinning
// settings.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudDisplayProps.h"
#include "surfacing/CloudThinner.h"
#include "surfacing/DCloudDisplayProp.h"
#include "surfacing/DCloudProp.h"
#include "surfacing/DCloudThinnerProps.h"

#include <gtest/gtest.h>

namespace
{

using platform::UserActions;

CString TextOf(CWnd& dialog, int id)
{
    CString text;
    UserActions::Control(dialog, id).GetWindowText(text);
    return text;
}

TEST(CloudDialogs, PropertiesShowTheCountsAndApplyNameOffsetsAndNotes)
{
    platform::ScriptedUiHost host;
    CTDoc document;
    ASSERT_TRUE(document.OnNewDocument());
    document.m_pCloudDisplayProps->SetStride(3);
    auto* cloud = new Cloud;
    cloud->SetName("Scan");
    for (int i = 0; i < 10000; ++i)
        cloud->AddPoint(float(i), 0.0f, 0.0f, 1);
    document.GetDatabase().GetActiveCollection()->GetBlobs().Add(cloud);

    cloud->ShowProperties();
    ASSERT_TRUE(cloud->GetPropertiesTracker().IsAlreadyPopped(false));
    CWnd& dialog = *cloud->GetPropertiesTracker().GetDlg();
    EXPECT_EQ(TextOf(dialog, DCloudProp::kInfo), CString("Cloud contains 10000 points.  3333 are visible."));
    UserActions::Type(dialog, DCloudProp::kName, "Scan 2");
    UserActions::Type(dialog, DCloudProp::kPlanarOffset, "0.5");
    UserActions::Type(dialog, DCloudProp::kRadialOffset, "0.25");
    UserActions::Type(dialog, DCloudProp::kNotes, "first\r\nsecond");
    UserActions::Click(dialog, IDOK); // Apply keeps the dialog open
    EXPECT_EQ(cloud->GetName(), CString("Scan 2"));
    EXPECT_DOUBLE_EQ(cloud->GetPlanarOffset(), 0.5);
    EXPECT_DOUBLE_EQ(cloud->GetRadialOffset(), 0.25);
    ASSERT_EQ(cloud->GetNoteLines().GetSize(), 2);
    EXPECT_EQ(cloud->GetNoteLines()[1], CString("second"));
    EXPECT_TRUE(document.IsModified());
    // Commands 820 and 821 apply as the button does.
    for (UINT command : {IDC_CLOUD_APPLY_ALIAS1, IDC_CLOUD_APPLY_ALIAS2}) {
        CString name;
        name.Format("Scan %u", command);
        UserActions::Type(dialog, DCloudProp::kName, name);
        dialog.SendMessage(WM_COMMAND, command, 0);
        EXPECT_EQ(cloud->GetName(), name);
    }
    // An offset that is no finite number is refused; nothing is applied.
    const CString applied = cloud->GetName();
    UserActions::Type(dialog, DCloudProp::kName, "Scan 3");
    UserActions::Type(dialog, DCloudProp::kPlanarOffset, "inf");
    host.AnswerMessageBox(IDOK, "Please enter a number.");
    UserActions::Click(dialog, IDOK);
    EXPECT_EQ(cloud->GetName(), applied);
    EXPECT_DOUBLE_EQ(cloud->GetPlanarOffset(), 0.5);
    UserActions::Type(dialog, DCloudProp::kPlanarOffset, "0.5");

    host.AnswerModal<DCloudDisplayProp>([](DCloudDisplayProp& display) {
        UserActions::Type(display, DCloudDisplayProp::kDrawIncrement, "5");
        UserActions::Type(display, DCloudDisplayProp::kPointPixels, "2");
        UserActions::Click(display, IDOK);
    });
    UserActions::Click(dialog, DCloudProp::kDisplayOptions);
    EXPECT_EQ(document.m_pCloudDisplayProps->GetStride(), 5u);
    EXPECT_EQ(document.m_pCloudDisplayProps->GetPointSize(), 2u);
    UserActions::Click(dialog, IDCANCEL);
    EXPECT_FALSE(cloud->GetPropertiesTracker().IsAlreadyPopped(false));
    host.VerifyAllAnswersUsed();
}

TEST(CloudDialogs, DisplayOptionsRefuseValuesOutOfRange)
{
    platform::ScriptedUiHost host;
    CloudDisplayProps props;
    host.AnswerModal<DCloudDisplayProp>([](DCloudDisplayProp& dialog) {
        EXPECT_EQ(TextOf(dialog, DCloudDisplayProp::kDrawIncrement), CString("8"));
        UserActions::Type(dialog, DCloudDisplayProp::kDrawIncrement, "0");
        UserActions::Click(dialog, IDOK);
        UserActions::Type(dialog, DCloudDisplayProp::kDrawIncrement, "2");
        UserActions::Type(dialog, DCloudDisplayProp::kPointPixels, "1001");
        UserActions::Click(dialog, IDOK);
        UserActions::Type(dialog, DCloudDisplayProp::kPointPixels, "1000");
        UserActions::Click(dialog, IDOK);
    });
    host.AnswerMessageBox(IDOK).AnswerMessageBox(IDOK);
    EXPECT_TRUE(props.Edit());
    EXPECT_EQ(props.GetStride(), 2u);
    EXPECT_EQ(props.GetPointSize(), 1000u);

    host.AnswerModal<DCloudDisplayProp>([](DCloudDisplayProp& dialog) {
        UserActions::Type(dialog, DCloudDisplayProp::kDrawIncrement, "7");
        UserActions::Click(dialog, IDCANCEL);
    });
    EXPECT_FALSE(props.Edit());
    EXPECT_EQ(props.GetStride(), 2u);
    host.VerifyAllAnswersUsed();
}

TEST(CloudDialogs, ThinningNoLimitsAndModes)
{
    platform::ScriptedUiHost host;
    CloudThinner thinner;
    thinner.SetNoThinning();
    host.AnswerModal<DCloudThinnerProps>([](DCloudThinnerProps& dialog) {
        EXPECT_EQ(dialog.IsDlgButtonChecked(DCloudThinnerProps::kNoLimits), 1u);
        EXPECT_FALSE(UserActions::Control(dialog, DCloudThinnerProps::kMinimum).IsWindowEnabled());
        UserActions::Click(dialog, DCloudThinnerProps::kNoLimits);
        EXPECT_EQ(TextOf(dialog, DCloudThinnerProps::kMinimum), CString("100"));
        EXPECT_EQ(TextOf(dialog, DCloudThinnerProps::kMaximum), CString("20000"));
        EXPECT_TRUE(UserActions::Control(dialog, DCloudThinnerProps::kMaximum).IsWindowEnabled());
        UserActions::Click(dialog, DCloudThinnerProps::kRandom);
        UserActions::Type(dialog, DCloudThinnerProps::kIncrement, "3");
        UserActions::Click(dialog, DCloudThinnerProps::kOk);
    });
    DCloudThinnerProps dialog(thinner);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(thinner.m_nMode, CloudThinner::randomSample);
    EXPECT_EQ(thinner.m_nIncrement, 3u);
    EXPECT_EQ(thinner.m_nMinimum, 100u);
    EXPECT_EQ(thinner.m_nMaximum, 20000u);

    host.AnswerModal<DCloudThinnerProps>([](DCloudThinnerProps& d) {
        UserActions::Click(d, DCloudThinnerProps::kEveryNth);
        UserActions::Click(d, IDCANCEL);
    });
    DCloudThinnerProps cancelled(thinner);
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(thinner.m_nMode, CloudThinner::randomSample);
    host.VerifyAllAnswersUsed();
}

} // namespace
