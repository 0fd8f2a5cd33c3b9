// The job's description as a browseable device: what another copy of the program lists for it.
#include "StartedApp.h"
#include "app/remote/BrowseVX.h"
#include "app/remote/ListenForSniffer.h"

#include <gtest/gtest.h>

namespace
{
struct Description {
    short category = -1, code = -1;
    CString kind;
    UINT port = 0;
    BYTE flag = 0xFF;
    CString text;
};

Description Describe(UINT portPassedIn)
{
    BrowseVX device;
    Description d;
    d.port = portPassedIn;
    device.GetBrowseInfo(d.category, d.code, d.kind, d.port, d.flag, d.text);
    return d;
}

TEST(BrowseVX, BeforeAJobAndWithoutASocketItSaysLoadingAndKeepsThePortPassedIn)
{
    SetCurrentDoc(nullptr);
    const Description d = Describe(4321);
    EXPECT_EQ(d.category, 2);
    EXPECT_EQ(d.code, 801);
    EXPECT_EQ(d.kind, "Remote Monitor");
    EXPECT_EQ(d.flag, 0);
    EXPECT_EQ(d.port, 4321u);
    EXPECT_EQ(d.text, "Loading...");
}

class BrowseVXOfAProgram : public StartedApp
{
};

TEST_F(BrowseVXOfAProgram, TheRemoteMonitorServerGivesItsPortAndTheJobItsTitle)
{
    Job().SetTitle("Bracket.dov");
    EXPECT_EQ(Describe(4321).port, 4321u) << "remote viewing is off: no server";

    app.SetRemoteViewable(true);
    ASSERT_NE(app.GetRemoteMonitor(), nullptr);
    CString address;
    UINT listening = 0;
    ASSERT_TRUE(app.GetRemoteMonitor()->GetSockName(address, listening));
    ASSERT_NE(listening, 0u);
    const Description d = Describe(4321);
    EXPECT_EQ(d.port, listening);
    EXPECT_EQ(d.text, "Bracket.dov");
    app.SetRemoteViewable(false);
}
} // namespace
