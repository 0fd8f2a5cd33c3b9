// The instrument link listens where the program's servers do: on loopback, until "Remote Client
// Addresses" names other machines, then on every address.
#include "StartedApp.h"

#include "document/CTDoc.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/Instrument.h"
#include "instruments/InstConnectionListeningSocket.h"
#include "olmarek/net/GetMyIP.h"
#include "platform/settings/SettingsStore.h"

namespace
{

class InstrumentLinkAddress : public StartedApp
{
protected:
    InstrumentLinkAddress()
    {
        ScratchFolder::Write(program / "Instrument Models/Instrument.lst", "3\n6\nOld Tracker\n0 0 0 0\n0\nEND\n");
    }
    // The local address the listening socket of a newly added tracker took, and the host its interface
    // program is told.
    std::pair<CString, CString> AddedTrackerAddresses()
    {
        AddInstrumentOptions options;
        options.m_typeCode = 6;
        Instrument* tracker = GetCurrentDoc()->AddInstrument(options);
        EXPECT_TRUE(tracker);
        if (!tracker)
            return {};
        CString address;
        UINT port = 0;
        EXPECT_TRUE(tracker->GetListeningSocket().GetSockName(address, port));
        return {address, tracker->GetListeningHost()};
    }
};

class InstrumentLinkOpened : public InstrumentLinkAddress
{
protected:
    InstrumentLinkOpened()
    {
        platform::SettingsStore settings(platform::SettingsStore::ApplicationFile("Brackwater", "Veltrane"));
        settings.WriteProfileString("Networking", "Remote Client Addresses", "127.0.0.2");
    }
};

} // namespace

TEST_F(InstrumentLinkAddress, IsLoopbackByDefault)
{
    EXPECT_EQ(AddedTrackerAddresses(), std::make_pair(CString("127.0.0.1"), CString("127.0.0.1")));
}

TEST_F(InstrumentLinkOpened, IsEveryAddressWhenTheSettingsNameOtherMachines)
{
    EXPECT_EQ(AddedTrackerAddresses(), std::make_pair(CString("0.0.0.0"), CString(GetMyIP())));
}
