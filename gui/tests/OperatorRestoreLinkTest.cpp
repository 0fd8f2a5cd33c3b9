// Undo to a restore point with a tracker whose interface program is connected: the restored job's
// tracker is connected again, and one that the restore point does not hold is named to the operator.
#include "document/files/BackupWrapper.h"
#include "gui/tests/OperatorDesk.h"
#include "instruments/AddInstrumentOptions.h"
#include "testsupport/app/AddedInstrument.h"

namespace {

class OperatorRestoreLink : public operatordesk::OperatorDesk {
protected:
    OperatorRestoreLink() : OperatorDesk("P1 1 2 3\n") {}

    void Start()
    {
        OperatorDesk::Start();
        AfxGetApp()->WriteProfileString("Interface Programs", "VX Laser Trackers.exe", "tracker_simulator");
    }
    void SaveAs(const std::string& path)
    {
        operatordesk::ChooseInFileDialog(path);
        Choose(ID_FILE_SAVE_AS);
    }
    // A tracker added to the job and its interface program started and connected.
    Instrument* ConnectedTracker()
    {
        AddInstrumentOptions options;
        options.m_typeCode = 6;
        Instrument* tracker = AddedInstrument(*GetCurrentDoc(), options, nullptr, nullptr, true);
        if (!tracker)
            return nullptr;
        tracker->LaunchInterface(true, false, CString());
        return SettleUntil([tracker] { return tracker->IsInterfaceConnected(); }) ? tracker : nullptr;
    }
    unsigned NewestRestorePoint() { return unsigned(app.GetBackups().GetRestorePoints().m_points.GetSize() - 1); }
};

TEST_F(OperatorRestoreLink, TheRestoredTrackerIsConnectedAgain)
{
    ASSERT_FALSE(BuiltSimulator().empty()) << "the simulator is not built beside the program";
    Start();
    ASSERT_NE(ConnectedTracker(), nullptr) << messages.join("|").toStdString();
    SaveAs(home / "tracked.dov");
    Choose(ID_EDIT_CREATE_RESTORE_POINT);
    unsigned point = NewestRestorePoint();
    messages.clear();

    ASSERT_TRUE(app.GetBackups().RestoreRestorePoint(point));
    Settle();
    Instrument* restored = Tracker();
    ASSERT_NE(restored, nullptr);
    EXPECT_TRUE(SettleUntil([restored] { return restored->IsInterfaceConnected(); }))
        << "the restored tracker is connected again " << messages.join("|").toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    EXPECT_EQ(GetCurrentDoc()->GetPathName(), CString((home / "tracked.dov").c_str()));
}

TEST_F(OperatorRestoreLink, ATrackerTheRestorePointDoesNotHoldIsNamed)
{
    ASSERT_FALSE(BuiltSimulator().empty()) << "the simulator is not built beside the program";
    Start();
    SaveAs(home / "untracked.dov");
    Choose(ID_EDIT_CREATE_RESTORE_POINT); // before the tracker came
    unsigned point = NewestRestorePoint();
    Instrument* tracker = ConnectedTracker();
    ASSERT_NE(tracker, nullptr) << messages.join("|").toStdString();
    const QString name = QString::fromLocal8Bit(tracker->GetName().GetString());
    messages.clear();

    ASSERT_TRUE(app.GetBackups().RestoreRestorePoint(point));
    Settle();
    EXPECT_EQ(Tracker(), nullptr);
    ASSERT_EQ(messages.size(), 1) << messages.join("|").toStdString();
    EXPECT_TRUE(messages.front().startsWith("The restore point does not hold this instrument")) << messages.front().toStdString();
    EXPECT_TRUE(messages.front().endsWith(name)) << messages.front().toStdString();
}

} // namespace
