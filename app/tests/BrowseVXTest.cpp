// The job's description as a browseable device: what another copy of the program lists for it.
#include "app/remote/BrowseVX.h"
#include "document/CTDoc.h"
#include "platform/net/CAsyncSocket.h"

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

Description Describe(const CAsyncSocket& server, UINT portPassedIn)
{
    BrowseVX device(server);
    Description d;
    d.port = portPassedIn;
    device.GetBrowseInfo(d.category, d.code, d.kind, d.port, d.flag, d.text);
    return d;
}
} // namespace

TEST(BrowseVX, BeforeAJobAndWithoutASocketItSaysLoadingAndKeepsThePortPassedIn)
{
    SetCurrentDoc(nullptr);
    CAsyncSocket closed;
    const Description d = Describe(closed, 4321);
    EXPECT_EQ(d.category, 2);
    EXPECT_EQ(d.code, 801);
    EXPECT_EQ(d.kind, "Remote Monitor");
    EXPECT_EQ(d.flag, 0);
    EXPECT_EQ(d.port, 4321u);
    EXPECT_EQ(d.text, "Loading...");
}

TEST(BrowseVX, AListeningServerGivesItsPortAndTheJobItsTitle)
{
    CAsyncSocket server;
    ASSERT_TRUE(server.Create(0, SOCK_STREAM, FD_ALL_EVENTS, "127.0.0.1"));
    ASSERT_TRUE(server.Listen());
    CString address;
    UINT listening = 0;
    ASSERT_TRUE(server.GetSockName(address, listening));
    ASSERT_NE(listening, 0u);

    CTDoc job;
    job.SetTitle("Bracket.dov");
    SetCurrentDoc(&job);
    const Description d = Describe(server, 4321);
    SetCurrentDoc(nullptr);
    EXPECT_EQ(d.port, listening);
    EXPECT_EQ(d.text, "Bracket.dov");
}
