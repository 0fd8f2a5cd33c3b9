// Users and rights in the started program: the login at start-up, the users file as the program
// reads and writes it, the "Security" page of Edit > "User Options...", and a refused right.
#include "app/security/Security.h"
#include "app/CMainFrame.h"
#include "app/CMonsterPropSheet.h"
#include "app/CTApp.h"
#include "app/security/DLogin.h"
#include "app/security/DSecurityPickType.h"
#include "app/security/DSecurityType.h"
#include "app/security/DUserProp.h"
#include "app/tests/MainFrameFixture.h"
#include "document/CTDoc.h"
#include "document/ProgramRights.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/files/BackupWrapper.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/RelationshipFittingIds.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/Instrument.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"
#include "platform/core/FileSystem.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WinStyles.h"
#include "res/resource.h"
#include "testsupport/app/ServerPorts.h"
#include "testsupport/platform/ScratchFolder.h"
#include "view/CTView.h"

#include <arpa/inet.h>
#include <cstdint>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include "testsupport/app/AddedInstrument.h"
#include "testsupport/app/HiddenMainFrame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{

namespace fs = std::filesystem;
using platform::UserActions;

constexpr const char* kDenied = "I'm sorry.  You do not have a sufficient security clearance";

std::unique_ptr<SecurityType> ClassGranting(const char* name, std::initializer_list<SecurityRight> rights)
{
    auto type = std::make_unique<SecurityType>();
    type->m_strName = name;
    type->SetAll(0);
    for (SecurityRight right : rights)
        type->Set(right, true);
    return type;
}

std::unique_ptr<UserData> UserWith(const char* name, const char* password, std::vector<WORD> classes)
{
    auto user = std::make_unique<UserData>();
    user->m_strName = name;
    user->SetPassword(password);
    user->m_classes = std::move(classes);
    return user;
}

// A program folder, the program's folders and a backup folder of the test's own.
class UsersAndRights : public testing::Test
{
protected:
    UsersAndRights()
    {
        fs::create_directories(program / "Instrument Models");
        ScratchFolder::Write(program / "Instrument Models/Instrument.lst", "END\n");
        ::setenv("VELTRANE_PROGRAM_DIR", program.path().c_str(), 1);
        UseAnyFreeServerPorts();
        fs::create_directories(backup.path());
        platform::SettingsStore(platform::SettingsStore::ApplicationFile("Brackwater", "Veltrane"))
            .WriteProfileString("Directories", "Backup Files", backup.path().c_str());
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    }
    ~UsersAndRights() override { ::unsetenv("VELTRANE_PROGRAM_DIR"); }

    std::string UsersFile() const { return backup / "security.bin"; }
    std::string LoginLog() const { return backup / "security.log"; }

    // Writes the store as the users file.
    void WriteUsersFile(Security& store) const
    {
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            store.Serialize(ar);
            ar.Close();
        }
        ScratchFolder::Write(UsersFile(), std::string(file.Data().begin(), file.Data().end()));
    }
    // A store with auto-login off: "ann" may save and print, "bob" may only measure.
    void WriteTwoUsers() const
    {
        Security store;
        store.m_bAutoLogin = 0;
        store.m_classes.push_back(ClassGranting("Savers", {SecurityRight::SaveJobs}));
        store.m_classes.push_back(ClassGranting("Printers", {SecurityRight::PrintJobs}));
        store.m_classes.push_back(ClassGranting("Admins", {SecurityRight::EditSecurityOptions}));
        store.m_users.push_back(UserWith("ann", "annpw", {0, 1}));
        store.m_users.push_back(UserWith("bob", "bobpw", {}));
        WriteUsersFile(store);
    }
    void AnswerLogin(const char* user, const char* password)
    {
        host.AnswerModal<DLogin>([user, password](DLogin& dialog) {
            // Every question is a fresh dialog, and the password's characters stay hidden.
            for (int id : {IDC_LOGIN_USER, IDC_LOGIN_PASSWORD}) {
                CString text;
                UserActions::Control(dialog, id).GetWindowText(text);
                EXPECT_EQ(text, "") << id;
                EXPECT_TRUE(UserActions::Control(dialog, id).GetStyle() & ES_AUTOHSCROLL) << id;
            }
            EXPECT_FALSE(UserActions::Control(dialog, IDC_LOGIN_USER).GetStyle() & ES_PASSWORD);
            EXPECT_TRUE(UserActions::Control(dialog, IDC_LOGIN_PASSWORD).GetStyle() & ES_PASSWORD);
            UserActions::Type(dialog, IDC_LOGIN_USER, user);
            UserActions::Type(dialog, IDC_LOGIN_PASSWORD, password);
            UserActions::Click(dialog, IDOK);
        });
    }
    void CancelLogin()
    {
        host.AnswerModal<DLogin>([](DLogin& dialog) { UserActions::Click(dialog, IDCANCEL); });
    }
    static int Lines(const std::string& path)
    {
        if (!fs::exists(path))
            return 0;
        const std::string text = ScratchFolder::Read(path);
        return int(std::count(text.begin(), text.end(), '\n'));
    }

    ScratchFolder home{true};
    ScratchFolder program;
    ScratchFolder backup;
    platform::ScriptedUiHost host;
};

TEST_F(UsersAndRights, WithoutAUsersFileNobodyLogsInAndEveryRightIsGranted)
{
    CTApp app;
    HiddenMainFrame mainFrame(app);
    ASSERT_TRUE(app.InitInstance());
    for (int right = 0; right < kSecurityRightCount; ++right)
        EXPECT_TRUE(HasRight(SecurityRight(right))) << right;
    EXPECT_FALSE(fs::exists(UsersFile()));
    app.ExitInstance();
}

TEST_F(UsersAndRights, AutoLoginSkipsTheLoginEvenWithUsersDefined)
{
    Security store;
    store.m_users.push_back(UserWith("ann", "pw", {}));
    WriteUsersFile(store);
    CTApp app;
    HiddenMainFrame mainFrame(app);
    ASSERT_TRUE(app.InitInstance());
    EXPECT_TRUE(HasRight(SecurityRight::BundleAdjust));
    EXPECT_EQ(app.GetSecurity().m_nCurrentUser, -1);
    app.ExitInstance();
}

TEST_F(UsersAndRights, AWrongPasswordIsAskedAgainAndTheUserGetsTheUnionOfItsClasses)
{
    WriteTwoUsers();
    AnswerLogin("ann", "wrong");
    host.AnswerMessageBox(IDOK, "Invalid Login.  Please try again or contact the system administrator...");
    AnswerLogin("ANN", "annpw");
    CTApp app;
    HiddenMainFrame mainFrame(app);
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(app.GetSecurity().m_nCurrentUser, 0);
    EXPECT_TRUE(HasRight(SecurityRight::SaveJobs));
    EXPECT_TRUE(HasRight(SecurityRight::PrintJobs));
    EXPECT_FALSE(HasRight(SecurityRight::Measure));
    EXPECT_FALSE(HasRight(SecurityRight::EditSecurityOptions));
    // One line per successful login, naming the user as typed in the store.
    ASSERT_EQ(Lines(LoginLog()), 1);
    const std::string log = ScratchFolder::Read(LoginLog());
    EXPECT_EQ(log.front(), '(');
    EXPECT_NE(log.find(")  Login User: ann\n"), std::string::npos) << log;
    app.ExitInstance();
    host.VerifyAllAnswersUsed();
}

TEST_F(UsersAndRights, ACancelledLoginEndsTheStartUp)
{
    Security store;
    store.m_bAutoLogin = 0; // and no users: no login can succeed
    WriteUsersFile(store);
    AnswerLogin("anyone", "");
    host.AnswerMessageBox(IDOK, "Invalid Login.");
    CancelLogin();
    CTApp app;
    HiddenMainFrame mainFrame(app);
    EXPECT_FALSE(app.InitInstance());
    app.ExitInstance();
    EXPECT_EQ(Lines(LoginLog()), 0);
    host.VerifyAllAnswersUsed();
}

// The servers start only once the operator has logged in: a client that connects while the login is
// asked finds no server, so nothing runs with rights nobody was given.
TEST_F(UsersAndRights, NoServerTakesAClientWhileTheLoginIsAsked)
{
    WriteTwoUsers();
    int ports[2] = {};
    for (int& port : ports) {
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), length), 0);
        ASSERT_EQ(::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length), 0);
        port = ntohs(address.sin_port);
        ::close(probe);
    }
    {
        platform::SettingsStore settings(platform::SettingsStore::ApplicationFile("Brackwater", "Veltrane"));
        settings.WriteProfileInt("Networking", "SDK Port", ports[0]);
        settings.WriteProfileInt("Networking", "Portal Port", ports[1]);
    }
    const auto accepts = [](int port) {
        const int client = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(std::uint16_t(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool connected = ::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(client);
        return connected;
    };
    host.AnswerModal<DLogin>([&](DLogin& dialog) {
        for (int port : ports)
            EXPECT_FALSE(accepts(port)) << port;
        UserActions::Type(dialog, IDC_LOGIN_USER, "ann");
        UserActions::Type(dialog, IDC_LOGIN_PASSWORD, "annpw");
        UserActions::Click(dialog, IDOK);
    });
    CTApp app;
    HiddenMainFrame mainFrame(app);
    ASSERT_TRUE(app.InitInstance());
    for (int port : ports)
        EXPECT_TRUE(accepts(port)) << port;
    app.ExitInstance();
    host.VerifyAllAnswersUsed();
}

TEST_F(UsersAndRights, ADamagedUsersFileIsNamedAndTheProgramDoesNotStart)
{
    const std::string cases[] = {std::string("\0\0\0\0", 4), std::string("\0\1\0\0\0\xFF\xFF", 7),
                                 std::string(5u << 20, '\0')};
    for (const std::string& bytes : cases) {
        ScratchFolder::Write(UsersFile(), bytes);
        host.AnswerMessageBox(IDOK, CString("The users file ") + UsersFile().c_str() + " cannot be read");
        CTApp app;
        HiddenMainFrame mainFrame(app);
        EXPECT_FALSE(app.InitInstance());
        EXPECT_TRUE(app.GetSecurity().IsGranted(SecurityRight::SaveJobs)); // nothing half-read
        EXPECT_TRUE(app.GetSecurity().m_classes.empty());
        app.ExitInstance();
    }
    host.VerifyAllAnswersUsed();
}

TEST_F(UsersAndRights, APlainPasswordOfAnOldFileIsReplacedByAVerifierAtOnce)
{
    // Store version 0, auto-login off, no classes, one version-0 user with a plain password.
    const char file[] = "\0\0\0\0\0\0\0\1\0\xFF\xFF\0\0\x08\0UserData\0\x03"
                        "ann\x06"
                        "secret\0\0";
    ScratchFolder::Write(UsersFile(), std::string(file, sizeof file - 1));
    AnswerLogin("ann", "secret");
    CTApp app;
    HiddenMainFrame mainFrame(app);
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(app.GetSecurity().m_nCurrentUser, 0);
    const std::string rewritten = ScratchFolder::Read(UsersFile());
    EXPECT_EQ(rewritten.find("secret"), std::string::npos);
    EXPECT_EQ(rewritten.find(std::string("s\0e\0c\0r\0e\0t\0", 12)), std::string::npos);
    app.ExitInstance();
    host.VerifyAllAnswersUsed();
}

// The started program with its main window and view, logged in as the test says.
class SecurityPage : public UsersAndRights
{
protected:
    void Start()
    {
        ASSERT_TRUE(app.InitInstance());
        LoadMainFrameOnJob(frame, GetCurrentDoc());
        app.m_pMainWnd = &frame;
    }
    void TearDown() override
    {
        app.m_pMainWnd = nullptr;
        frame.DestroyWindow();
        app.ExitInstance();
        host.VerifyAllAnswersUsed();
    }
    CTView& View() { return *dynamic_cast<CTView*>(frame.GetActiveView()); }
    // Edit > "User Options..." opened on the security place; the script acts in the sheet.
    void Options(std::function<void(CMonsterPropSheet&)> script)
    {
        host.AnswerModal<CMonsterPropSheet>(std::move(script));
        View().OpenUserOptions(CMonsterPropSheet::security);
    }
    static std::vector<CString> Lines(CWnd& page, int id)
    {
        auto* list = dynamic_cast<CListBox*>(&UserActions::Control(page, id));
        std::vector<CString> lines;
        for (int i = 0; list && i < list->GetCount(); ++i) {
            CString line;
            list->GetText(i, line);
            lines.push_back(line);
        }
        return lines;
    }
    Security& Store() { return app.GetSecurity(); }

    CTApp app;
    HiddenMainFrame startupFrame{app};
    CMainFrame frame;
};

TEST_F(SecurityPage, EditingUsersAndClassesActsAtOnceAndOkWritesTheFile)
{
    Start();
    Options([this](CMonsterPropSheet& sheet) {
        CWnd& page = *sheet.GetActivePage();
        ASSERT_EQ(&page, &sheet.m_security);
        host.AnswerModal<DUserProp>([](DUserProp& dialog) { UserActions::Click(dialog, IDCANCEL); });
        UserActions::Click(page, IDC_SECURITY_NEW_USER); // cancelled: an empty user stays
        EXPECT_EQ(Lines(page, IDC_SECURITY_USERS), std::vector<CString>{""});

        host.AnswerModal<DSecurityType>([](DSecurityType& dialog) {
            UserActions::Type(dialog, IDC_SECURITY_CLASS_NAME, "Operators");
            UserActions::Click(dialog, IDC_RIGHT_MEASURE); // off
            UserActions::Click(dialog, IDOK);
        });
        UserActions::Click(page, IDC_SECURITY_NEW_CLASS);
        EXPECT_EQ(Lines(page, IDC_SECURITY_CLASSES), std::vector<CString>{"Operators"});

        for (int i = 0; i < 2; ++i) { // the same class twice: the second leaves the list as it is
            host.AnswerModal<DSecurityPickType>([](DSecurityPickType& dialog) {
                UserActions::Select(dialog, IDC_SECURITY_PICK_CLASSES, 0);
                UserActions::Click(dialog, IDOK);
            });
            UserActions::Click(page, IDC_SECURITY_ADD_USER_CLASS);
            EXPECT_EQ(Lines(page, IDC_SECURITY_USER_CLASSES), std::vector<CString>{"Operators"});
        }

        host.AnswerModal<DUserProp>([](DUserProp& dialog) {
            UserActions::Type(dialog, IDC_USER_NAME, "carl");
            UserActions::Type(dialog, IDC_USER_PASSWORD, "pw1");
            UserActions::Type(dialog, IDC_USER_CONFIRM, "pw2");
            UserActions::Click(dialog, IDOK);
        });
        host.AnswerMessageBox(IDOK, "Password mismatch.  Try again.");
        UserActions::Click(page, IDC_SECURITY_EDIT_USER); // nothing changes
        EXPECT_EQ(Lines(page, IDC_SECURITY_USERS), std::vector<CString>{""});

        host.AnswerModal<DUserProp>([](DUserProp& dialog) {
            UserActions::Type(dialog, IDC_USER_NAME, "carl");
            UserActions::Type(dialog, IDC_USER_PASSWORD, "pw1");
            UserActions::Type(dialog, IDC_USER_CONFIRM, "pw1");
            UserActions::Click(dialog, IDOK);
        });
        UserActions::Click(page, IDC_SECURITY_EDIT_USER);
        EXPECT_EQ(Lines(page, IDC_SECURITY_USERS), std::vector<CString>{"carl"});

        UserActions::Click(page, IDC_SECURITY_AUTO_LOGIN); // off, at once
        EXPECT_EQ(Store().m_bAutoLogin, 0);
        UserActions::Click(sheet, IDOK);
    });
    ASSERT_EQ(Store().m_users.size(), 1u);
    EXPECT_EQ(Store().FindUser("carl", "pw1"), 0);
    EXPECT_FALSE(Store().m_classes[0]->IsGranted(SecurityRight::Measure));
    EXPECT_TRUE(Store().m_classes[0]->IsGranted(SecurityRight::SaveJobs));

    // The file holds what the page made.
    Security read;
    const std::string bytes = ScratchFolder::Read(UsersFile());
    CMemFile file(reinterpret_cast<const BYTE*>(bytes.data()), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    read.Serialize(ar);
    EXPECT_EQ(read.m_bAutoLogin, 0);
    ASSERT_EQ(read.m_users.size(), 1u);
    EXPECT_EQ(read.m_users[0]->m_strName, "carl");
    EXPECT_EQ(read.m_users[0]->m_classes, std::vector<WORD>{0});
    EXPECT_EQ(read.FindUser("carl", "pw1"), 0);
}

TEST_F(SecurityPage, ACancelledSheetKeepsThePagesChangesInMemoryButWritesNothing)
{
    Start();
    Options([](CMonsterPropSheet& sheet) {
        UserActions::Click(*sheet.GetActivePage(), IDC_SECURITY_AUTO_LOGIN);
        UserActions::Click(sheet, IDCANCEL);
    });
    EXPECT_EQ(Store().m_bAutoLogin, 0);
    EXPECT_FALSE(fs::exists(UsersFile()));
}

TEST_F(SecurityPage, RemovingUsersKeepsTheLoggedInUserAndRefusesTheLastOne)
{
    Security store;
    store.m_bAutoLogin = 0;
    store.m_classes.push_back(ClassGranting("Admins", {SecurityRight::EditSecurityOptions}));
    for (const char* name : {"a", "b", "c"})
        store.m_users.push_back(UserWith(name, name, {0}));
    WriteUsersFile(store);
    AnswerLogin("c", "c");
    Start();
    Options([this](CMonsterPropSheet& sheet) {
        CWnd& page = *sheet.GetActivePage();
        UserActions::Select(page, IDC_SECURITY_USERS, 0);
        UserActions::Click(page, IDC_SECURITY_REMOVE_USER);
        EXPECT_EQ(Store().m_nCurrentUser, 1); // still "c"
        UserActions::Select(page, IDC_SECURITY_USERS, 1);
        AnswerLogin("b", "b"); // removing the logged-in user asks at once
        UserActions::Click(page, IDC_SECURITY_REMOVE_USER);
        EXPECT_EQ(Store().m_nCurrentUser, 0); // "b" logged in again
        host.AnswerMessageBox(IDOK, "Cannot delete the last user!");
        UserActions::Click(page, IDC_SECURITY_REMOVE_USER);
        EXPECT_EQ(Lines(page, IDC_SECURITY_USERS), std::vector<CString>{"b"});
        UserActions::Click(sheet, IDCANCEL);
    });
}

TEST_F(SecurityPage, RemovingAClassRenumbersEveryUsersListAndTheListsFollowEachEdit)
{
    Security store;
    store.m_bAutoLogin = 0;
    store.m_classes.push_back(ClassGranting("Admins", {SecurityRight::EditSecurityOptions}));
    store.m_classes.push_back(ClassGranting("Savers", {SecurityRight::SaveJobs}));
    store.m_classes.push_back(ClassGranting("Printers", {SecurityRight::PrintJobs}));
    store.m_users.push_back(UserWith("ann", "a", {2, 1, 0}));
    store.m_users.push_back(UserWith("bob", "b", {1, 2}));
    WriteUsersFile(store);
    AnswerLogin("ann", "a");
    Start();
    Options([this](CMonsterPropSheet& sheet) {
        CWnd& page = *sheet.GetActivePage();
        EXPECT_EQ(Lines(page, IDC_SECURITY_USER_CLASSES), (std::vector<CString>{"Printers", "Savers", "Admins"}));
        UserActions::Select(page, IDC_SECURITY_CLASSES, 1);
        UserActions::Click(page, IDC_SECURITY_REMOVE_CLASS); // both users lose "Savers"
        EXPECT_EQ(Lines(page, IDC_SECURITY_CLASSES), (std::vector<CString>{"Admins", "Printers"}));
        EXPECT_EQ(Lines(page, IDC_SECURITY_USER_CLASSES), (std::vector<CString>{"Printers", "Admins"}));
        EXPECT_EQ(Store().m_users[0]->m_classes, (std::vector<WORD>{1, 0}));
        EXPECT_EQ(Store().m_users[1]->m_classes, (std::vector<WORD>{1}));

        host.AnswerModal<DSecurityType>([](DSecurityType& dialog) {
            UserActions::Type(dialog, IDC_SECURITY_CLASS_NAME, "Printing");
            UserActions::Click(dialog, IDOK);
        });
        UserActions::Select(page, IDC_SECURITY_CLASSES, 1);
        UserActions::Click(page, IDC_SECURITY_EDIT_CLASS);
        EXPECT_EQ(Lines(page, IDC_SECURITY_USER_CLASSES), (std::vector<CString>{"Printing", "Admins"}));

        UserActions::Select(page, IDC_SECURITY_USERS, 1);
        EXPECT_EQ(Lines(page, IDC_SECURITY_USER_CLASSES), std::vector<CString>{"Printing"});
        UserActions::Click(page, IDC_SECURITY_REMOVE_USER_CLASS); // nothing selected in the list: nothing
        EXPECT_EQ(Store().m_users[1]->m_classes, (std::vector<WORD>{1}));
        UserActions::Select(page, IDC_SECURITY_USER_CLASSES, 0);
        UserActions::Click(page, IDC_SECURITY_REMOVE_USER_CLASS);
        EXPECT_TRUE(Lines(page, IDC_SECURITY_USER_CLASSES).empty());
        EXPECT_TRUE(Store().m_users[1]->m_classes.empty());

        // "Login Now" asks at once; bob now has no class and so no right.
        AnswerLogin("bob", "b");
        UserActions::Click(page, IDC_SECURITY_LOGIN_NOW);
        EXPECT_EQ(Store().m_nCurrentUser, 1);
        EXPECT_FALSE(Store().IsGranted(SecurityRight::PrintJobs));
        UserActions::Click(sheet, IDCANCEL);
    });
}

TEST_F(SecurityPage, WithoutTheRightThePageIsLeftOutAndAMissingRightIsRefused)
{
    WriteTwoUsers();
    AnswerLogin("bob", "bobpw");
    Start();
    Options([](CMonsterPropSheet& sheet) {
        EXPECT_EQ(sheet.GetPageCount(), 9);
        EXPECT_EQ(sheet.GetActivePage(), &sheet.m_viewProp);
        UserActions::Click(sheet, IDCANCEL);
    });
    // Saving needs "Save Jobs": refused, nothing written.
    const std::string job = home / "job.dov";
    host.AnswerMessageBox(IDOK, kDenied);
    EXPECT_FALSE(GetCurrentDoc()->OnSaveDocument(job.c_str()));
    EXPECT_FALSE(fs::exists(job));
}

TEST_F(SecurityPage, CopyingNeedsOnlyTheCopyRightButThePointToPointCopyNeedsTheMoveRight)
{
    Security store;
    store.m_bAutoLogin = 0;
    store.m_classes.push_back(ClassGranting("Copiers", {SecurityRight::CopyObjects}));
    store.m_users.push_back(UserWith("cy", "cypw", {0}));
    WriteUsersFile(store);
    AnswerLogin("cy", "cypw");
    Start();
    CTDoc& job = *GetCurrentDoc();
    // Ctrl+C's "Copy Then Transform" and the mirror copy run.
    for (UINT command : {ID_EDIT_COPY_THEN_TRANSFORM, ID_EDIT_MIRROR_COPY}) {
        View().SendMessage(WM_COMMAND, command, 0);
        EXPECT_TRUE(job.m_pSelection->IsActive()) << command;
        View().CancelSelection();
    }
    // Copy Objects > "Translate by Point to Point Delta" and the moves are refused.
    for (UINT command : {ID_EDIT_COPY_POINT_TO_POINT_DELTA, ID_EDIT_MIRROR_MOVE, ID_EDIT_MOVE_ENTER_TRANSFORMATION}) {
        host.AnswerMessageBox(IDOK, kDenied);
        View().SendMessage(WM_COMMAND, command, 0);
        EXPECT_FALSE(job.m_pSelection->IsActive()) << command;
    }
    host.VerifyAllAnswersUsed();
}

TEST_F(SecurityPage, CommandsNeedingAMissingRightAreRefusedAndDoNothing)
{
    WriteTwoUsers();
    AnswerLogin("bob", "bobpw"); // no class: no right at all
    Start();
    CTDoc& job = *GetCurrentDoc();
    // Move, copy and mirror-move commands start no selection.
    for (UINT command :
         {ID_EDIT_MOVE_ENTER_TRANSFORMATION, ID_EDIT_COPY_THEN_TRANSFORM, ID_EDIT_MIRROR_MOVE,
          ID_EDIT_COPY_POINT_TO_POINT_DELTA, ID_EDIT_MOVE_DRAG, ID_EDIT_MOVE_POINT_TO_POINT_DELTA,
          ID_EDIT_MOVE_INSTRUMENT_UPDATES, ID_EDIT_MOVE_6D_INSTRUMENT_UPDATES,
          ID_EDIT_MOVE_6D_MULTIPLE_INSTRUMENT_UPDATES, ID_EDIT_MOVE_GUIDE_6D, ID_EDIT_MOVE_FRAME_TO_FRAME,
          ID_RELATIONSHIP_MOVE_OBJECTS}) {
        host.AnswerMessageBox(IDOK, kDenied);
        View().SendMessage(WM_COMMAND, command, 0);
        EXPECT_FALSE(job.m_pSelection->IsActive()) << command;
    }
    // Mirror copy, scaling and relocating need no right.
    for (UINT command : {ID_EDIT_MIRROR_COPY, ID_EDIT_SCALE_OBJECTS, ID_EDIT_RELOCATE_OBJECTS}) {
        View().SendMessage(WM_COMMAND, command, 0);
        EXPECT_TRUE(job.m_pSelection->IsActive()) << command;
        View().CancelSelection();
    }
    // Plans do not run; nothing is asked before the refusal.
    host.AnswerMessageBox(IDOK, kDenied);
    EXPECT_FALSE(job.RunMPFile("", 0));
    EXPECT_EQ(app.GetCurrentMP(), nullptr);
    host.VerifyAllAnswersUsed();
}

// A restore point is a save of the job: without the right to save jobs none is taken.
TEST_F(SecurityPage, WithoutTheSaveRightNoRestorePointIsTaken)
{
    WriteTwoUsers();
    AnswerLogin("bob", "bobpw");
    Start();
    host.AnswerMessageBox(IDOK, kDenied);
    View().SendMessage(WM_COMMAND, ID_EDIT_CREATE_RESTORE_POINT, 0);
    EXPECT_EQ(app.GetBackups().GetRestorePoints().m_points.GetSize(), 0u);
    for (const auto& entry : std::filesystem::directory_iterator(app.GetBackupDir().str()))
        EXPECT_NE(entry.path().extension(), ".dov") << entry.path() << " was written";
    host.VerifyAllAnswersUsed();
}

} // namespace

namespace
{
// Without "Measure" an added instrument is in the job but not linked: it has no listening socket.
class MeasureRight : public SecurityPage
{
protected:
    MeasureRight()
    {
        ScratchFolder::Write(program / "Instrument Models/Instrument.lst",
                             "10\n39\nStand\n0\n3\n6\nOld Tracker\n0 0 0 0\n0\nEND\n");
    }
    UINT AddedInstrumentPort()
    {
        AddInstrumentOptions options;
        options.m_typeCode = 6;
        Instrument* instrument = AddedInstrument(*GetCurrentDoc(), options);
        return instrument ? instrument->GetListeningPort() : UINT(-1);
    }
};

TEST_F(MeasureRight, WithTheRightTheInstrumentListens)
{
    Start();
    EXPECT_NE(AddedInstrumentPort(), 0u);
}

TEST_F(MeasureRight, WithoutItTheInstrumentIsAddedButNotLinked)
{
    WriteTwoUsers();
    AnswerLogin("ann", "annpw"); // saves and prints, does not measure
    Start();
    EXPECT_EQ(AddedInstrumentPort(), 0u);
    EXPECT_EQ(GetCurrentDoc()->GetDatabase().GetActiveCollection()->GetInstruments().GetSize(), 1u);
}
} // namespace
