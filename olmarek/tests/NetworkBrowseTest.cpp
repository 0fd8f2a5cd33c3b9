// The network browse: devices answer broadcast queries on the browse port, the browse tree lists them
// by kind, keeps the valid ones apart and reports the selected one.
#include "olmarek/net/BrowseQuery.h"
#include "olmarek/net/CBrowseableDevice.h"
#include "olmarek/net/GetMyIP.h"
#include "olmarek/ui/VXBrowseTree.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CWnd.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

using namespace std::chrono_literals;

// Answers with one fixed description of itself. Being constructed is enough to make it answer on
// the browse port and being destroyed ends that, so the tests steer what can be found by the
// lifetime of these objects.
class TestDevice : public CBrowseableDevice
{
public:
    explicit TestDevice(BrowseInfo info) : m_info(std::move(info)) {}
    void GetBrowseInfo(short& category, short& code, CString& kind, UINT& port, BYTE& flag,
                       CString& description) override
    {
        category = m_info.category;
        code = m_info.code;
        kind = m_info.kind;
        port = m_info.port;
        flag = m_info.flag;
        description = m_info.description;
    }

private:
    BrowseInfo m_info;
};

// A UDP port that is free now.
UINT FreeUdpPort()
{
    const int handle = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still 0 here, which lets the system choose one; getsockname then tells which.
    // The socket is closed again so that a device can take the port.
    bind(handle, reinterpret_cast<sockaddr*>(&local), sizeof local);
    socklen_t size = sizeof local;
    getsockname(handle, reinterpret_cast<sockaddr*>(&local), &size);
    close(handle);
    return ntohs(local.sin_port);
}

// Another program on this machine that answers on the same browse port, with its own socket.
class OtherProgram
{
public:
    OtherProgram(UINT port, BrowseInfo info) : m_info(std::move(info))
    {
        // Non-blocking, because AnswerQuery is polled from inside the event loop and must not stop
        // it.
        m_handle = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
        int on = 1;
        // Has to be set before bind, as the device's socket already holds the same port.
        setsockopt(m_handle, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_port = htons(uint16_t(port));
        // The address is left at zero, which means every interface, so broadcasts arrive too. The
        // outcome is kept for the test to check, since a constructor cannot return it.
        bound = bind(m_handle, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0;
    }
    ~OtherProgram() { close(m_handle); }
    // Answers a query that has arrived; false when none has.
    bool AnswerQuery()
    {
        char data[256];
        sockaddr_in from{};
        socklen_t size = sizeof from;
        const ssize_t length = recvfrom(m_handle, data, sizeof data, 0, reinterpret_cast<sockaddr*>(&from), &size);
        // With nothing waiting, recvfrom gives -1, which is passed on as the length, so this
        // relies on ParseQuery finding no query in it.
        const std::optional<unsigned> query = browse_message::ParseQuery(data, int(length));
        if (!query)
            return false;
        // The answer repeats the number of the query, by which the asker tells it from answers to
        // other queries.
        const CString answer = browse_message::Answer(m_info, *query);
        sendto(m_handle, answer.GetString(), std::size_t(answer.GetLength()), 0, reinterpret_cast<sockaddr*>(&from),
               size);
        return true;
    }

    bool bound = false;

private:
    int m_handle = -1;
    BrowseInfo m_info;
};

BrowseInfo Info(short category, short code, const char* kind, UINT port, const char* description)
{
    BrowseInfo info;
    info.category = category;
    info.code = code;
    info.kind = kind;
    info.port = port;
    info.description = description;
    return info;
}

// Sends a query to the browse port at the address and pumps the loop for a while; true when an answer
// came back.
bool AnsweredAt(const CString& address)
{
    const int handle = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    int on = 1;
    // Without this option the system refuses to send to a broadcast address.
    setsockopt(handle, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(uint16_t(CBrowseableDevice::GetBrowsePort()));
    inet_pton(AF_INET, address.GetString(), &to.sin_addr);
    const CString query = browse_message::Query(1);
    sendto(handle, query.GetString(), std::size_t(query.GetLength()), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    char data[512];
    // The device lives in this same program, so the loop must run while the test waits; a blocking
    // recv would keep it from answering. When nothing comes, the full second passes.
    const bool answered = platform::EventLoop::Get().RunUntil(
        [&] { return recv(handle, data, sizeof data, 0) > 0; }, 1s);
    close(handle);
    return answered;
}

class NetworkBrowse : public testing::Test
{
protected:
    void SetUp() override
    {
        // A port of its own, set before any device or query exists, keeps programs on the default
        // browse port out of the results.
        CBrowseableDevice::SetBrowsePort(FreeUdpPort());
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "Parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 400), nullptr, 0));
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 400), &parent, 5253));
    }
    void TearDown() override
    {
        // These settings are static and outlast a test. One filter refers to a local vector of its
        // test, so it must not stay for the next one.
        CBrowseableDevice::SetPeerFilter({});
        CBrowseableDevice::SetOpenToOtherMachines(false);
        CBrowseableDevice::SetBrowsePort(CBrowseableDevice::kDefaultBrowsePort);
    }

    // The lines of the tree, kinds and their devices ("  " before a device), once it holds as many
    // devices as expected or after a while.
    std::vector<std::string> Listed(std::size_t devices, std::chrono::milliseconds wait = 3s)
    {
        // Each kind takes one line as well, so two devices of one kind are complete at 2 + 1 = 3
        // lines. With an empty tree and one device expected, 0 is below 1, so a test for nothing
        // listed waits the whole time.
        platform::EventLoop::Get().RunUntil([&] { return Lines().size() >= devices + Groups(); }, wait);
        return Lines();
    }
    std::size_t Groups() const
    {
        std::size_t count = 0;
        for (HTREEITEM group = tree.GetRootItem(); group; group = tree.GetNextSiblingItem(group))
            ++count;
        return count;
    }
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (HTREEITEM group = tree.GetRootItem(); group; group = tree.GetNextSiblingItem(group)) {
            lines.push_back(tree.GetItemText(group).str());
            for (HTREEITEM item = tree.GetChildItem(group); item; item = tree.GetNextSiblingItem(item))
                lines.push_back("  " + tree.GetItemText(item).str());
        }
        return lines;
    }
    // Looks through the devices only, not the kinds, and compares the text without the two blanks
    // that Lines puts before it. Gives null when there is none.
    HTREEITEM Find(const std::string& text) const
    {
        for (HTREEITEM group = tree.GetRootItem(); group; group = tree.GetNextSiblingItem(group))
            for (HTREEITEM item = tree.GetChildItem(group); item; item = tree.GetNextSiblingItem(item))
                if (tree.GetItemText(item).str() == text)
                    return item;
        return nullptr;
    }
    // The text of a device in the tree: T1 on port 5000 of address A reads "T1 (A:5000)".
    std::string At(const char* description, UINT port) const
    {
        return std::string(description) + " (" + GetMyIP().str() + ":" + std::to_string(port) + ")";
    }

    // Declared before the tree, so the child window is destroyed before its parent.
    CWnd parent;
    VXBrowseTree tree;
};

TEST_F(NetworkBrowse, ListsValidDevicesSelectsThePresetOneAndAllOnRefreshAll)
{
    TestDevice job(Info(2, 801, "Remote Monitor", 800, "Bracket.dov"));
    TestDevice tracker(Info(5, 120, "Tracker", 5000, "T1"));
    ASSERT_TRUE(CBrowseableDevice::IsAnswering());

    // The job has code 801 while 800 is asked for and is still valid, so the two codes need not be
    // equal. The tracker is of another category and must be left out.
    tree.Initialize(2, 800, GetMyIP(), "Bracket.dov");
    EXPECT_EQ(Listed(1), (std::vector<std::string>{"Remote Monitor", "  " + At("Bracket.dov", 800)}));
    CString host, name;
    UINT port = 0;
    // Nothing has called SelectItem yet: the address and name given to Initialize made the
    // selection when the device was listed.
    ASSERT_TRUE(tree.GetResult(host, port, name)) << "the preset job is selected";
    EXPECT_EQ(host, GetMyIP());
    EXPECT_EQ(port, 800u);
    EXPECT_EQ(name, "Bracket.dov");

    tree.RefreshAll();
    const std::vector<std::string> all = Listed(2);
    // Two kinds with one device each make four lines.
    EXPECT_EQ(all.size(), 4u);
    // Searched for rather than compared as a whole, so the test does not depend on the order of
    // the kinds.
    EXPECT_NE(std::find(all.begin(), all.end(), "  " + At("T1", 5000)), all.end());
    tree.SelectItem(Find(At("T1", 5000)));
    EXPECT_FALSE(tree.GetResult(host, port, name)) << "a device of another kind is not valid";
    tree.SelectItem(tree.GetRootItem());
    EXPECT_FALSE(tree.GetResult(host, port, name)) << "a kind is no device";

    tree.RefreshFiltered();
    // The four old lines would satisfy Listed at once, so two lines here also mean that the
    // refresh emptied the tree before asking again.
    EXPECT_EQ(Listed(1).size(), 2u);
}

TEST_F(NetworkBrowse, EveryKindIsValidForAnyCategoryAndCode)
{
    TestDevice tracker(Info(5, 120, "Tracker", 5000, "T1"));
    // With both wildcards the tracker, which the test above treats as not valid, can be chosen and
    // gives a result.
    tree.Initialize(VXBrowseTree::kAnyCategory, VXBrowseTree::kAnyCode);
    ASSERT_EQ(Listed(1), (std::vector<std::string>{"Tracker", "  " + At("T1", 5000)}));
    tree.SelectItem(Find(At("T1", 5000)));
    CString host, name;
    UINT port = 0;
    EXPECT_TRUE(tree.GetResult(host, port, name));
    EXPECT_EQ(port, 5000u);
}

TEST_F(NetworkBrowse, ProgramsSharingTheBrowsePortAllAnswer)
{
    TestDevice job(Info(2, 801, "Remote Monitor", 800, "Mine.dov"));
    OtherProgram other(CBrowseableDevice::GetBrowsePort(), Info(2, 801, "Remote Monitor", 41000, "Theirs.dov"));
    ASSERT_TRUE(other.bound);
    tree.Initialize(2, 800);
    // The other program has no part in the event loop, so it is polled here until the tree's query
    // reaches it. The loop keeps running meanwhile, which lets this program's own device answer
    // the same broadcast.
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return other.AnswerQuery(); }, 3s));
    EXPECT_EQ(Listed(2),
              (std::vector<std::string>{"Remote Monitor", "  " + At("Mine.dov", 800), "  " + At("Theirs.dov", 41000)}));
}

TEST_F(NetworkBrowse, DevicesThatAreGoneOrMayNotAnswerAreNotListed)
{
    auto job = std::make_unique<TestDevice>(Info(2, 801, "Remote Monitor", 800, "Gone.dov"));
    // Destroying the only device must take it off the port at once, before the tree asks.
    job.reset();
    EXPECT_FALSE(CBrowseableDevice::IsAnswering()) << "no device, no answers";
    tree.Initialize(VXBrowseTree::kAnyCategory, VXBrowseTree::kAnyCode);
    EXPECT_TRUE(Listed(1, 300ms).empty());

    TestDevice refused(Info(2, 801, "Remote Monitor", 800, "Private.dov"));
    std::vector<std::string> asked;
    // Called with the address of the asker; returning false withholds the answer. The addresses
    // are noted because an empty tree alone could also mean that no query arrived.
    CBrowseableDevice::SetPeerFilter([&](const CString& address) {
        asked.push_back(address.str());
        return false;
    });
    tree.RefreshAll();
    EXPECT_TRUE(Listed(1, 500ms).empty());
    EXPECT_FALSE(asked.empty()) << "the query reached the device, which did not answer";
}

TEST(BrowseMessage, AnswersReadBackAndMalformedOnesAreRefused)
{
    // The port and the flag have the largest values they may take, 65535 and 255, and both texts
    // have line breaks, which would otherwise look like the ends of fields.
    BrowseInfo info = Info(2, 801, "Remote\nMonitor", 65535, "Job\r\nTitle");
    info.flag = 255;
    const CString answer = browse_message::Answer(info, 7);
    EXPECT_FALSE(browse_message::ParseAnswer(answer.GetString(), answer.GetLength(), 6))
        << "an answer to another query";
    const std::optional<BrowseInfo> read = browse_message::ParseAnswer(answer.GetString(), answer.GetLength(), 7);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->category, 2);
    EXPECT_EQ(read->code, 801);
    EXPECT_EQ(read->kind, "Remote Monitor") << "line breaks become blanks";
    EXPECT_EQ(read->port, 65535u);
    EXPECT_EQ(read->flag, 255);
    // The CR and the LF each become a blank, hence two.
    EXPECT_EQ(read->description, "Job  Title");

    const std::string longText(2000, 'x');
    // Two texts of 2000 characters force a cut, and the query number is the largest of 32 bits and
    // so has the most digits. The cut answer must still parse, so the shortening has to leave its
    // lines whole.
    const CString cut = browse_message::Answer(Info(1, 1, longText.c_str(), 1, longText.c_str()), 4294967295u);
    EXPECT_LE(cut.GetLength(), browse_message::kMaxDatagram) << "an answer always fits one datagram";
    EXPECT_TRUE(browse_message::ParseAnswer(cut.GetString(), cut.GetLength(), 4294967295u));

    // Each text breaks one rule: it is empty, its last line is not ended, it has the head of a
    // query, the name is missing, the category is no number, the port is above 65535, the flag
    // above 255, the code too large for a short, the port negative, or a line follows the name.
    for (const char* bad :
         {"", "VXBROWSE/1 DEVICE 1\n2\n801\nKind\n800\n0\nName", "VXBROWSE/1 QUERY 1\n2\n801\nKind\n800\n0\nName\n",
          "VXBROWSE/1 DEVICE 1\n2\n801\nKind\n800\n0\n", "VXBROWSE/1 DEVICE 1\nx\n801\nKind\n800\n0\nName\n",
          "VXBROWSE/1 DEVICE 1\n2\n801\nKind\n65536\n0\nName\n", "VXBROWSE/1 DEVICE 1\n2\n801\nKind\n800\n256\nName\n",
          "VXBROWSE/1 DEVICE 1\n2\n99999\nKind\n800\n0\nName\n", "VXBROWSE/1 DEVICE 1\n2\n801\nKind\n-1\n0\nName\n",
          "VXBROWSE/1 DEVICE 1\n2\n801\nKind\n800\n0\nName\nmore\n"})
        EXPECT_FALSE(browse_message::ParseAnswer(bad, int(std::strlen(bad)), 1)) << bad;
    // Parsed as an answer to query 0, so that a missing number cannot pass for zero.
    const char* const noNumber = "VXBROWSE/1 DEVICE\n2\n801\nKind\n800\n0\nName\n";
    EXPECT_FALSE(browse_message::ParseAnswer(noNumber, int(std::strlen(noNumber)), 0));

    const CString query = browse_message::Query(42);
    EXPECT_EQ(browse_message::ParseQuery(query.GetString(), query.GetLength()), 42u);
    // Besides an empty text these have no number, no line end, letters for the number, a number
    // beyond 32 bits, and the head of an answer.
    for (const char* bad : {"", "VXBROWSE/1 QUERY\n", "VXBROWSE/1 QUERY 42", "VXBROWSE/1 QUERY x\n",
                            "VXBROWSE/1 QUERY 99999999999\n", "VXBROWSE/1 DEVICE 42\n"})
        EXPECT_FALSE(browse_message::ParseQuery(bad, int(std::strlen(bad)))) << bad;
}

TEST_F(NetworkBrowse, OnlyQueriesFromThisMachineArriveUntilThePortIsOpenedToOthers)
{
    TestDevice tracker(Info(5, 120, "Tracker", 5000, "T1"));
    ASSERT_TRUE(CBrowseableDevice::IsAnswering());
    // The broadcast address of the loopback network, which does not leave the machine.
    EXPECT_TRUE(AnsweredAt("127.255.255.255"));
    // Without another address the query below would go to loopback and be answered, so there would
    // be nothing to tell apart.
    if (GetMyIP() == "127.0.0.1")
        GTEST_SKIP() << "this machine has no other address";
    // The query stays inside the machine but is addressed to another interface, and a socket bound
    // to loopback does not receive it.
    EXPECT_FALSE(AnsweredAt(GetMyIP())) << "the port is taken on loopback only";

    // Changed while the device exists, so the port has to be taken anew; the check after it makes
    // sure that this worked before a query is sent.
    CBrowseableDevice::SetOpenToOtherMachines(true);
    ASSERT_TRUE(CBrowseableDevice::IsAnswering());
    EXPECT_TRUE(AnsweredAt(GetMyIP()));
}

} // namespace

namespace
{

// The addresses of the machine's interfaces are its own: every address of the loopback network and the
// one GetMyIP finds. A documentation address, one just past the loopback network and a name that begins
// like the loopback address are not.
TEST(MyAddress, KnowsTheMachinesOwnAddresses)
{
    const struct {
        CString address;
        bool mine;
    } cases[] = {{"127.0.0.1", true},        {GetMyIP(), true},          {"127.0.0.2", true},
                 {"127.255.255.254", true},  {"128.0.0.1", false},       {"192.0.2.44", false},
                 {"127.0.0.1.example", false}, {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsMyAddress(c.address), c.mine) << c.address.GetString();
}

} // namespace
