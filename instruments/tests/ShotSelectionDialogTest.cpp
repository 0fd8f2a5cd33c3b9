// "Shot Selection": one row per offered shot, and on OK the caller's list holds exactly the chosen
// shots in row order; Cancel leaves it alone.
#include "instruments/Measurement.h"
#include "instruments/MeasurementRef.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/dialogs/DShotSelDlg.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/UserActions.h"

#include <gtest/gtest.h>

#include <vector>

namespace shot_selection_dialog_test
{

class ShotSelection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        job.host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        XYZDevice& tracker = job.AddTracker();
        // Three records without report values; the second one disabled (once all are stored: a new
        // record of a point disables the earlier ones).
        Measurement* records[3];
        for (Measurement*& record : records) {
            record = new Measurement;
            offered.push_back(MeasurementRef(tracker.GetRef(), tracker.AddMeasurement(record, false)));
        }
        for (int i = 0; i < 3; ++i)
            records[i]->SetActive(i != 1);
    }
    BKWObArray<MeasurementRef> Offer() const
    {
        BKWObArray<MeasurementRef> shots;
        for (const MeasurementRef& shot : offered)
            shots.Add(shot);
        return shots;
    }

    InstrumentTestJob job;
    std::vector<MeasurementRef> offered;
};

TEST_F(ShotSelection, RowsShowEachShotWithZerosWhenItsClassHasNoValues)
{
    BKWObArray<MeasurementRef> shots = Offer();
    std::vector<CString> rows;
    job.host.AnswerModal<DShotSelDlg>([&](DShotSelDlg& dialog) {
        auto* list = static_cast<CListBox*>(dialog.GetDlgItem(DShotSelDlg::IDC_SHOTS));
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->GetCount(); ++i) {
            CString row;
            list->GetText(i, row);
            rows.push_back(row);
            EXPECT_FALSE(list->GetSel(i)) << "row " << i << " preselected";
        }
        platform::UserActions::Click(dialog, IDCANCEL);
    });
    DShotSelDlg dialog;
    dialog.m_pShots = &shots;
    dialog.m_pDoc = &job.doc;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Active text in 5, the three numbers in 9 with 4 decimals, the time in 20, then the user.
    const CString zeros = "     0.0000     0.0000     0.0000                      ";
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], "  Yes" + zeros);
    EXPECT_EQ(rows[1], "   No" + zeros);
    EXPECT_EQ(rows[2], "  Yes" + zeros);
}

TEST_F(ShotSelection, OkKeepsTheChosenShotsInRowOrderAndCancelKeepsTheList)
{
    struct Case {
        const char* what;
        std::vector<int> chosen; // rows selected, in the order they are clicked
        UINT button;
        std::vector<size_t> kept; // indices into the offered shots
    };
    const Case cases[] = {
        {"two rows chosen last first", {2, 0}, IDOK, {0, 2}},
        {"no row chosen", {}, IDOK, {}},
        {"every row chosen", {1, 0, 2}, IDOK, {0, 1, 2}},
        {"cancelled", {1}, IDCANCEL, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BKWObArray<MeasurementRef> shots = Offer();
        job.host.AnswerModal<DShotSelDlg>([&c](DShotSelDlg& dialog) {
            auto* list = static_cast<CListBox*>(dialog.GetDlgItem(DShotSelDlg::IDC_SHOTS));
            ASSERT_NE(list, nullptr);
            for (int row : c.chosen)
                list->SetSel(row);
            platform::UserActions::Click(dialog, c.button);
        });
        DShotSelDlg dialog;
        dialog.m_pShots = &shots;
        dialog.m_pDoc = &job.doc;
        EXPECT_EQ(dialog.DoModal(), INT_PTR(c.button));
        ASSERT_EQ(shots.GetSize(), c.kept.size());
        for (size_t i = 0; i < c.kept.size(); ++i)
            EXPECT_TRUE(shots[(unsigned long)i] == offered[c.kept[i]]) << "shot " << i;
    }
    job.host.VerifyAllAnswersUsed();
}

} // namespace shot_selection_dialog_test
