// The job file: saved and reopened jobs, the file's first bytes, and files that must be refused
// without touching the open job.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/CollectionFolder.h"
#include "document/database/CollectionRefFolderItem.h"
#include "document/database/items/CollectionEmbeddedMPs.h"
#include "document/files/EmbeddedFile.h"
#include "document/files/FileLock.h"
#include "document/files/JobFileVersion.h"
#include "document/settings/JobPassword.h"
#include "document/settings/ProgramSensitivitySamples.h"
#include "document/settings/PasswordDialogs.h"
#include "objects/Plane.h"
#include "olmarek/HashGen.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"

namespace {

std::string Utf16(const std::string& text)
{
    std::string wide;
    for (char c : text) {
        wide += c;
        wide += '\0';
    }
    return wide;
}

class JobFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = std::filesystem::temp_directory_path() /
                   ("jobfile-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }
    CString PathOf(const char* name) const { return (m_folder / name).string().c_str(); }
    static std::string ReadBytes(const CString& path)
    {
        std::ifstream in(path.GetString(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void WriteBytes(const CString& path, const std::string& bytes)
    {
        std::ofstream(path.GetString(), std::ios::binary) << bytes;
    }

    // A new job with the password record, saved and let go.
    static void SaveWithRecord(const CString& path, const CString& record)
    {
        CTDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        doc.m_strJobPassword = record;
        ASSERT_TRUE(doc.OnSaveDocument(path));
    }

    platform::ScriptedUiHost m_host;
    std::filesystem::path m_folder;
};

TEST_F(JobFileTest, NewJobHasItsDefaults)
{
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.m_nUnits, 4);
    EXPECT_EQ(doc.m_nDecimalPlaces, 4);
    EXPECT_EQ(doc.m_strReferenceGroupName, "Group");
    EXPECT_EQ(doc.m_strReferenceTargetName, "Target");
    EXPECT_DOUBLE_EQ(doc.GetConfidenceFactor(), 1.0);
    EXPECT_EQ(doc.m_nSensitivitySamples, 1000);
    EXPECT_EQ(doc.m_strNameSeparator, "::");
    EXPECT_EQ(doc.m_strCurrentGroupName, "Main");
    EXPECT_EQ(doc.m_presetViews.GetSize(), 4);
    EXPECT_EQ(doc.m_textBoxes.GetSize(), 8u);
    EXPECT_EQ(doc.m_gridOptions.GetSize(), 5u);
    EXPECT_EQ(doc.GetDatabase().GetSize(), 1u);
    EXPECT_EQ(doc.m_strFileProgramVersion, ProgramVersionText());
    doc.m_bTemperatureCelsius = 1;
    EXPECT_EQ(doc.GetTemperatureUnitName(true), "C");
}

// The file's confidence row is one byte: a row past the table (a damaged or foreign file) reads as the
// default 1-sigma row, label and all, instead of past the table's end.
TEST_F(JobFileTest, AConfidenceRowPastTheTableReadsAsTheDefaultRow)
{
    const CString path = PathOf("rows.dov");
    {
        CTDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        doc.m_nConfidenceIndex = 200;
        ASSERT_TRUE(doc.OnSaveDocument(path));
    }
    CTDoc open;
    ASSERT_TRUE(open.OnOpenDocument(path));
    ASSERT_EQ(open.m_nConfidenceIndex, 200);
    CString label;
    EXPECT_DOUBLE_EQ(open.GetConfidenceFactor(&label), 1.0);
    EXPECT_EQ(label, "68.26% Confidence Interval (1.0 sigma)");
    open.m_nConfidenceIndex = 11;
    EXPECT_DOUBLE_EQ(open.GetConfidenceFactor(&label), 4.0);
    EXPECT_EQ(label, "99.99% Confidence Interval (4.0) sigma");
}

// A job file without collections (no program writes one) opens with a new job's collection, filed in
// the root folder, where the commands that add to the active collection put their objects.
TEST_F(JobFileTest, AJobWithoutCollectionsOpensWithANewJobsCollection)
{
    CTDoc saved;
    ASSERT_TRUE(saved.OnNewDocument());
    saved.GetDatabase().DeleteAll();
    const CString path = PathOf("empty.dov");
    ASSERT_TRUE(saved.OnSaveDocument(path));

    CTDoc reopened;
    // The working frame went with the collections.
    m_host.AnswerMessageBox(IDOK, "Working frame reference invalid!");
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    CollectionArray& database = reopened.GetDatabase();
    ASSERT_EQ(database.GetSize(), 1u);
    EXPECT_EQ(database.GetActiveCollection()->GetName(), "A");
    CollectionRefFolderItem* entry = nullptr;
    EXPECT_TRUE(reopened.GetRootFolder().FindCollectionEntry(database.GetActiveCollectionRef(), entry));
}

// A job read or made in a document that is not the one shown checks its folder tree against its own
// collections: the shown job's other number of collections neither takes entries away nor adds any.
TEST_F(JobFileTest, AJobBesideTheShownJobKeepsItsOwnFolderTree)
{
    const CString path = PathOf("folders.dov");
    {
        CTDoc saved;
        ASSERT_TRUE(saved.OnNewDocument());
        CollectionArray& database = saved.GetDatabase();
        const CollectionRef b = database.FindOrCreateCollection("B");
        const CollectionRef c = database.FindOrCreateCollection("C");
        saved.GetRootFolder().AddItem(new CollectionFolder("Cell"));
        ASSERT_TRUE(saved.GetRootFolder().MoveCollectionToFolder(b, "Cell"));
        ASSERT_TRUE(saved.GetRootFolder().MoveCollectionToFolder(c, "Cell"));
        ASSERT_TRUE(saved.OnSaveDocument(path));
    }
    CTDoc shown;
    ASSERT_TRUE(shown.OnNewDocument());
    ASSERT_EQ(shown.GetDatabase().GetSize(), 1u);
    SetCurrentDoc(&shown);
    CTDoc beside;
    const bool opened = beside.OnOpenDocument(path);
    SetCurrentDoc(nullptr);
    ASSERT_TRUE(opened);

    CollectionFolder& root = beside.GetRootFolder();
    CollectionFolder* cell = nullptr;
    ASSERT_TRUE(root.FindFolderByName("Cell", cell));
    ASSERT_EQ(cell->GetSize(), 2u);
    const char* inCell[] = {"B", "C"};
    for (unsigned long i = 0; i < 2; ++i) {
        auto* entry = dynamic_cast<CollectionRefFolderItem*>(cell->GetAt(i));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(beside.GetDatabase().GetCollection(entry->GetCollectionRef())->GetName(), inCell[i]);
    }
    EXPECT_EQ(root.GetSize(), 3u) << "collection A, \"Default Folder\" and \"Cell\": nothing appended";

    // A new job made beside the shown one files its own collection only.
    SetCurrentDoc(&beside);
    CTDoc fresh;
    const bool made = fresh.OnNewDocument();
    SetCurrentDoc(nullptr);
    ASSERT_TRUE(made);
    CollectionFolder& freshRoot = fresh.GetRootFolder();
    ASSERT_EQ(freshRoot.GetSize(), 2u) << "collection A and \"Default Folder\"";
    auto* entry = dynamic_cast<CollectionRefFolderItem*>(freshRoot.GetAt(0));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetCollectionRef(), fresh.GetDatabase().GetActiveCollectionRef());
}

TEST_F(JobFileTest, SavedJobReopensFieldByField)
{
    CTDoc saved;
    ASSERT_TRUE(saved.OnNewDocument());
    saved.m_nUnits = 2;
    saved.m_nDecimalPlaces = 7;
    saved.m_strReferenceGroupName = "G2";
    saved.m_dUncertaintyTolerance = 0.25;
    saved.m_nJobOptions20[3] = 9;
    saved.m_bTemperatureCelsius = 1;
    saved.m_bPointLabelFlag = 0;
    saved.m_nNextFaceId = 44;
    saved.SetLabelFont("Courier", 14);
    CString path = PathOf("job.dov");
    ASSERT_TRUE(saved.OnSaveDocument(path));

    CTDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    EXPECT_EQ(reopened.GetLoadedVersion(), CTDoc::kJobFileVersion);
    EXPECT_EQ(reopened.m_nUnits, 2);
    EXPECT_EQ(reopened.m_nDecimalPlaces, 7);
    EXPECT_EQ(reopened.m_strReferenceGroupName, "G2");
    EXPECT_DOUBLE_EQ(reopened.m_dUncertaintyTolerance, 0.25);
    EXPECT_EQ(reopened.m_nJobOptions20[3], 9);
    EXPECT_EQ(reopened.m_bTemperatureCelsius, 1);
    EXPECT_EQ(reopened.m_bPointLabelFlag, 1); // always 1 after a read
    EXPECT_EQ(reopened.m_nNextFaceId, 44);
    EXPECT_STREQ(reopened.m_labelFont.lfFaceName, "Courier");
    EXPECT_EQ(reopened.m_labelFont.lfHeight, -14);
    EXPECT_EQ(reopened.m_textBoxes.GetSize(), 8u);
    EXPECT_EQ(reopened.m_presetViews.GetSize(), 4);
    EXPECT_EQ(reopened.GetDatabase().GetSize(), 1u);

    // Saving the reopened job writes the same bytes again (only the log grows).
    reopened.m_bPointLabelFlag = 0;
    CString again = PathOf("again.dov");
    ASSERT_TRUE(reopened.OnSaveDocument(again));
    std::string first = ReadBytes(path), second = ReadBytes(again);
    EXPECT_EQ(first.substr(0, 200), second.substr(0, 200));
}

TEST_F(JobFileTest, FirstBytesFollowTheLayout)
{
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    CString path = PathOf("head.dov");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    std::string bytes = ReadBytes(path);
    ASSERT_GT(bytes.size(), 32u);
    EXPECT_EQ(uint8_t(bytes[0]), 93);                                    // version
    EXPECT_EQ(bytes.substr(1, 4), std::string("\xFF\xFE\xFF\x00", 4));     // no password: empty UTF-16 string
    EXPECT_EQ(bytes.substr(5, 4), std::string("\x01\x00\x00\x00", 4));     // reserved int32 1
    EXPECT_EQ(uint8_t(bytes[9]), 4);                                     // inches
    double radius = 0;
    std::memcpy(&radius, bytes.data() + 10, 8);
    EXPECT_DOUBLE_EQ(radius, 1.0); // icon radius
}

TEST_F(JobFileTest, RefusedFilesLeaveTheOpenJobUntouched)
{
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.m_nDecimalPlaces = 3;
    CString good = PathOf("good.dov");
    ASSERT_TRUE(doc.OnSaveDocument(good));
    std::string bytes = ReadBytes(good);

    CString truncated = PathOf("truncated.dov");
    WriteBytes(truncated, bytes.substr(0, bytes.size() / 2));
    CString corrupted = PathOf("corrupted.dov");
    std::string broken = bytes;
    for (size_t i = 40; i < broken.size(); i += 7)
        broken[i] = char(0xFF);
    WriteBytes(corrupted, broken);

    CTDoc open;
    ASSERT_TRUE(open.OnNewDocument());
    open.m_nDecimalPlaces = 11;
    for (const CString& path : {truncated, corrupted, PathOf("missing.dov")}) {
        m_host.AnswerMessageBox(IDOK, "Unable to read");
        EXPECT_FALSE(open.OnOpenDocument(path)) << path.GetString();
        EXPECT_EQ(open.m_nDecimalPlaces, 11);
        EXPECT_EQ(open.GetDatabase().GetSize(), 1u);
    }
}

TEST_F(JobFileTest, NewerWriterAskedAndNoRefuses)
{
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    CString path = PathOf("newer.dov");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    std::string bytes = ReadBytes(path);
    size_t at = bytes.find(Utf16("VX 2009.07.15"));
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 26, Utf16("VX 2031.01.02"));
    WriteBytes(path, bytes);

    CTDoc open;
    ASSERT_TRUE(open.OnNewDocument());
    open.m_nUnits = 1;
    m_host.AnswerMessageBox(IDNO, "newer version of VX");
    m_host.AnswerMessageBox(IDOK, "Unable to read");
    EXPECT_FALSE(open.OnOpenDocument(path));
    EXPECT_EQ(open.m_nUnits, 1);
    m_host.AnswerMessageBox(IDYES, "newer version of VX");
    EXPECT_TRUE(open.OnOpenDocument(path));
    EXPECT_EQ(open.m_nUnits, 4);
}

// "Set Password..." and "Remove Password" through their commands: the warning declined removes a
// password the job had; "Remove Password" is enabled only while the job has one.
TEST_F(JobFileTest, PasswordCommandsSetDeclineAndRemoveTheRecord)
{
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    const auto removeEnabled = [&doc] {
        struct EnableRecorder : CCmdUI {
            int enabled = -1;
            void Enable(BOOL on) override { enabled = on ? 1 : 0; }
        } ui;
        ui.m_nID = ID_FILE_REMOVE_PASSWORD;
        doc.OnCmdMsg(ID_FILE_REMOVE_PASSWORD, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui.enabled;
    };
    const auto typePassword = [this] {
        m_host.AnswerModal<DSetPassword>([](DSetPassword& d) {
            platform::UserActions::Type(d, IDC_SET_PASSWORD_ENTRY, "pw");
            platform::UserActions::Type(d, IDC_SET_PASSWORD_VERIFY, "pw");
            platform::UserActions::Click(d, IDOK);
        });
    };
    EXPECT_EQ(removeEnabled(), 0);

    typePassword();
    m_host.AnswerMessageBox(IDYES, "You are applying a password to this job file.");
    m_host.AnswerMessageBox(IDOK, "The Job file has been protected with the entered password.");
    doc.OnCmdMsg(ID_FILE_SET_PASSWORD, CN_COMMAND, nullptr, nullptr);
    EXPECT_TRUE(JobPasswordRecordAccepts(doc.m_strJobPassword, HashGen::Execute("pw")));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(removeEnabled(), 1);

    // Declining removes the password the job had, and the job counts as changed; declining again
    // changes nothing.
    for (const bool hadPassword : {true, false}) {
        SCOPED_TRACE(hadPassword ? "with a password" : "without one");
        doc.SetModifiedFlag(FALSE);
        typePassword();
        m_host.AnswerMessageBox(IDNO, "Are you sure you really want to do this?");
        m_host.AnswerMessageBox(IDOK, "User cancelled.  The job file will NOT be password-protected.");
        doc.OnCmdMsg(ID_FILE_SET_PASSWORD, CN_COMMAND, nullptr, nullptr);
        EXPECT_TRUE(doc.m_strJobPassword.IsEmpty());
        EXPECT_EQ(doc.IsModified() != FALSE, hadPassword);
        EXPECT_EQ(removeEnabled(), 0);
    }

    m_host.AnswerMessageBox(IDOK, "This Job file does not have a password");
    doc.OnCmdMsg(ID_FILE_REMOVE_PASSWORD, CN_COMMAND, nullptr, nullptr);

    typePassword();
    m_host.AnswerMessageBox(IDYES, "You are applying a password");
    m_host.AnswerMessageBox(IDOK, "protected with the entered password");
    doc.OnCmdMsg(ID_FILE_SET_PASSWORD, CN_COMMAND, nullptr, nullptr);
    doc.SetModifiedFlag(FALSE);
    m_host.AnswerMessageBox(IDYES, "Are you sure you want to remove the password protection from this Job file?");
    m_host.AnswerMessageBox(IDOK, "Password Protection has been removed from this Job file");
    doc.OnCmdMsg(ID_FILE_REMOVE_PASSWORD, CN_COMMAND, nullptr, nullptr);
    EXPECT_TRUE(doc.m_strJobPassword.IsEmpty());
    EXPECT_TRUE(doc.IsModified());
    m_host.VerifyAllAnswersUsed();
}

TEST_F(JobFileTest, ProtectedJobsOpenOnlyWithTheirPasswordAndAreSavedWithASlowRecord)
{
    const CString digest = HashGen::Execute("pw");
    const struct {
        const char* what;
        CString record;
    } cases[] = {
        {"older program's digest text", digest},
        {"salted SHA-256 record of \"pw\"",
         "#PWH1$000102030405060708090a0b0c0d0e0f$d2f7f39139d39cda123c5d4476edce3682ce32fa02da6c9cdfdd760c2167fd65"},
        {"current record", MakeJobPasswordRecord(digest)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CString path = PathOf("protected.dov");
        SaveWithRecord(path, c.record);

        CTDoc open;
        ASSERT_TRUE(open.OnNewDocument());
        open.m_nDecimalPlaces = 9;
        m_host.AnswerModal<DPassword>([](DPassword& d) {
            platform::UserActions::Type(d, IDC_ENTER_PASSWORD_ENTRY, "wrong");
            platform::UserActions::Click(d, IDOK);
        });
        m_host.AnswerMessageBox(IDOK, "Valid password was not provided");
        m_host.AnswerMessageBox(IDOK, "Unable to read");
        EXPECT_FALSE(open.OnOpenDocument(path));
        EXPECT_EQ(open.m_nDecimalPlaces, 9);

        m_host.AnswerModal<DPassword>([](DPassword& d) {
            platform::UserActions::Type(d, IDC_ENTER_PASSWORD_ENTRY, "pw");
            platform::UserActions::Click(d, IDOK);
        });
        ASSERT_TRUE(open.OnOpenDocument(path));
        EXPECT_FALSE(open.IsModified());
        const CString resaved = PathOf("resaved.dov");
        ASSERT_TRUE(open.OnSaveDocument(resaved));

        // The saved file carries the slow record; its iteration count reads back from it.
        CTDoc reread;
        ASSERT_TRUE(reread.OnNewDocument());
        m_host.AnswerModal<DPassword>([](DPassword& d) {
            platform::UserActions::Type(d, IDC_ENTER_PASSWORD_ENTRY, "pw");
            platform::UserActions::Click(d, IDOK);
        });
        ASSERT_TRUE(reread.OnOpenDocument(resaved));
        EXPECT_EQ(reread.m_strJobPassword.Left(6), CString("#PWK1$"));
        EXPECT_EQ(JobPasswordRecordIterations(reread.m_strJobPassword), kJobPasswordIterations);
        EXPECT_TRUE(JobPasswordRecordAccepts(reread.m_strJobPassword, digest));
    }
}

// An older record is renewed in the file itself at the first open with the right password: the file
// then holds the slow record in its place and every other byte as before; a file another program
// holds is left as it was, with a word to the operator.
TEST_F(JobFileTest, AnOlderPasswordRecordIsRenewedInTheFileAtItsFirstOpen)
{
    const CString digest = HashGen::Execute("pw");
    const auto answer = [this] {
        m_host.AnswerModal<DPassword>([](DPassword& d) {
            d.m_strPassword = "pw";
            d.EndDialog(IDOK);
        });
    };
    for (const CString& older : {digest, CString("#PWH1$000102030405060708090a0b0c0d0e0f$"
                                                 "d2f7f39139d39cda123c5d4476edce3682ce32fa02da6c9cdfdd760c2167fd65")}) {
        SCOPED_TRACE(older.GetString());
        const CString path = PathOf("older.dov");
        SaveWithRecord(path, older);
        const std::string before = ReadBytes(path);
        const std::string oldRecord = "\xFF\xFE\xFF" + std::string(1, char(older.GetLength())) + Utf16(older.str());
        ASSERT_EQ(before.substr(1, oldRecord.size()), oldRecord);

        CTDoc open;
        answer();
        ASSERT_TRUE(open.OnOpenDocument(path));
        EXPECT_FALSE(open.IsModified());
        const std::string after = ReadBytes(path);
        const std::string newRecord = "\xFF\xFE\xFF" + std::string(1, char(open.m_strJobPassword.GetLength())) +
                                      Utf16(open.m_strJobPassword.str());
        EXPECT_EQ(open.m_strJobPassword.Left(6), CString("#PWK1$"));
        EXPECT_EQ(after.substr(0, 1), before.substr(0, 1));
        EXPECT_EQ(after.substr(1, newRecord.size()), newRecord);
        EXPECT_EQ(after.substr(1 + newRecord.size()), before.substr(1 + oldRecord.size()));

        // The renewed file opens with the password, and the older record's text is no password.
        CTDoc again;
        m_host.AnswerModal<DPassword>([&older](DPassword& d) {
            d.m_strPassword = older;
            d.EndDialog(IDOK);
        });
        m_host.AnswerMessageBox(IDOK, "Valid password was not provided");
        m_host.AnswerMessageBox(IDOK, "Unable to read");
        EXPECT_FALSE(again.OnOpenDocument(path));
        answer();
        EXPECT_TRUE(again.OnOpenDocument(path));
        EXPECT_EQ(ReadBytes(path), after);
    }

    // A file another program holds open is not written behind its back.
    const CString path = PathOf("held.dov");
    SaveWithRecord(path, digest);
    const std::string before = ReadBytes(path);
    FileLock other;
    ASSERT_TRUE(other.Lock(path));
    CTDoc open;
    answer();
    m_host.AnswerMessageBox(IDOK, "could not be renewed in the file");
    EXPECT_TRUE(open.OnOpenDocument(path));
    EXPECT_EQ(ReadBytes(path), before);
    m_host.VerifyAllAnswersUsed();
}

// A plane of more corners than can be drawn in reasonable time makes its job one that cannot be
// read: the operator is told why and the open job stays as it was; one of as many as can be drawn
// opens whole.
TEST_F(JobFileTest, APlaneOfMoreCornersThanCanBeDrawnIsRefusedWithItsJob)
{
    for (const std::size_t corners : {Plane::kMaxOutlineCorners, Plane::kMaxOutlineCorners + 1}) {
        SCOPED_TRACE(corners);
        const CString path = PathOf("plane.dov");
        {
            CTDoc doc;
            ASSERT_TRUE(doc.OnNewDocument());
            auto* plane = new Plane;
            for (std::size_t i = 0; i < corners; ++i)
                plane->AddOutlineCorner(double(i % 1000), double(i / 1000));
            doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(plane);
            ASSERT_TRUE(doc.OnSaveDocument(path));
        }
        CTDoc open;
        ASSERT_TRUE(open.OnNewDocument());
        open.m_nDecimalPlaces = 9;
        const bool tooMany = corners > Plane::kMaxOutlineCorners;
        if (tooMany)
            m_host.AnswerMessageBox(IDOK, "is more than can be drawn");
        EXPECT_EQ(open.OnOpenDocument(path), !tooMany);
        EXPECT_EQ(open.m_nDecimalPlaces, tooMany ? 9 : 4);
        if (!tooMany) {
            CollectionBlobs& objects = open.GetDatabase().GetActiveCollection()->GetBlobs();
            const auto* plane = DYNAMIC_DOWNCAST(Plane, objects.GetAt(BlobIndex(int(objects.GetSize()) - 1)));
            ASSERT_NE(plane, nullptr);
            EXPECT_EQ(plane->GetOutline().size(), corners);
            EXPECT_EQ(plane->GetEdgeCount(), int(corners));
        }
        m_host.VerifyAllAnswersUsed();
    }
}

// A job that needs more memory than the program may use is refused in words that say so and how
// much it may use. (A sanitizer build ends the program at a failed allocation: it cannot show this.)
TEST_F(JobFileTest, AJobLargerThanTheMemoryAllowedIsRefusedInWords)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator ends the program where memory runs out";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer's allocator ends the program where memory runs out";
#endif
#endif
    const CString path = PathOf("large.dov");
    {
        CTDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        EmbeddedFile* plan = doc.GetDatabase().GetAt(0)->GetEmbeddedMPs().CreateItem();
        plan->SetName("large.mp");
        std::vector<BYTE> bytes(std::size_t(256) << 20); // that no packing makes smaller
        std::mt19937 noise(7);
        for (BYTE& byte : bytes)
            byte = BYTE(noise());
        plan->SetContent(bytes);
        doc.GetDatabase().GetAt(0)->GetEmbeddedMPs().Add(plan);
        ASSERT_TRUE(doc.OnSaveDocument(path));
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Room for what the program holds now and 64 MB more: less than the job needs.
        std::ifstream status("/proc/self/status");
        std::string line;
        unsigned long long kilobytes = 0;
        while (std::getline(status, line))
            if (line.rfind("VmSize:", 0) == 0)
                kilobytes = std::stoull(line.substr(7));
        const rlimit limit{rlim_t((kilobytes << 10) + (std::size_t(64) << 20)), RLIM_INFINITY};
        if (kilobytes == 0 || ::setrlimit(RLIMIT_AS, &limit) != 0)
            std::_Exit(2);
        platform::ScriptedUiHost host;
        host.AnswerMessageBox(IDOK);
        CTDoc open;
        const bool opened = open.OnOpenDocument(path) != FALSE;
        const std::vector<CString> texts = host.MessageTexts();
        const CString told = "Unable to read \"" + path +
                             "\".\nThe job needs more memory than this program may use: at most " +
                             std::to_string(limit.rlim_cur >> 20).c_str() + " MB.";
        std::_Exit(!opened && texts.size() == 1 && texts[0] == told ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: no limit could be set; 1: the job was not refused in words";
}

TEST_F(JobFileTest, OpenJobFileIsLockedAgainstOtherWriters)
{
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    CString path = PathOf("locked.dov");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_TRUE(doc.IsFileLocked());
    EXPECT_TRUE(FileLock::IsLockedElsewhere(path));

    CTDoc other;
    ASSERT_TRUE(other.OnNewDocument());
    m_host.AnswerMessageBox(IDOK, "open in another program");
    EXPECT_FALSE(other.OnSaveDocument(path));

    CString moved = PathOf("moved.dov");
    ASSERT_TRUE(doc.OnSaveDocument(moved));
    EXPECT_EQ(doc.GetPathName(), moved);
    EXPECT_EQ(doc.GetTitle(), "moved.dov") << "a job saved elsewhere takes the new file's name";
    EXPECT_FALSE(FileLock::IsLockedElsewhere(path));
    EXPECT_TRUE(FileLock::IsLockedElsewhere(moved));
    EXPECT_TRUE(other.OnSaveDocument(path));
}

// A save killed halfway leaves "<job>.<8 hex digits>.tmp" beside the job: opening the job removes
// it, unless another program holds the job (its save may be under way); other files stay.
TEST_F(JobFileTest, AKilledSavesTemporaryFileGoesWhenTheJobIsOpened)
{
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    const CString path = PathOf("job.dov");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    const CString temporary = path + ".0a1b2c3d.tmp";
    WriteBytes(temporary, std::string(4096, 'x'));
    const CString notes[] = {path + ".tmp", path + ".notes.tmp", path + ".0A1B2C3D.tmp", path + ".0a1b2c3d9.tmp"};
    for (const CString& note : notes)
        WriteBytes(note, "notes");

    {
        CTDoc reader;
        ASSERT_TRUE(reader.OnOpenDocument(path));
        EXPECT_TRUE(std::filesystem::exists(temporary.GetString())) << "the job is held elsewhere";
    }

    ASSERT_TRUE(doc.OnSaveDocument(PathOf("other.dov")));
    CTDoc opened;
    ASSERT_TRUE(opened.OnOpenDocument(path));
    EXPECT_FALSE(std::filesystem::exists(temporary.GetString()));
    for (const CString& note : notes)
        EXPECT_TRUE(std::filesystem::exists(note.GetString())) << note.GetString();
}

// Files that are no job files are refused as such, with no password asked: zeros (which read as a
// short job of format 0), text and archives (whose first bytes read as a password record), and a job
// followed by bytes that its format does not hold.
TEST_F(JobFileTest, FilesThatAreNoJobsAreRefusedAsSuch)
{
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    const CString good = PathOf("good.dov");
    ASSERT_TRUE(doc.OnSaveDocument(good));
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"zeros.dov", std::string(65536, '\0'), "It is not a job file, or it is damaged: "},
        {"notes.dov", "Hello, these notes are no job: the wing was measured twice, from the hangar floor and from "
                      "the gantry, and both agree.\n",
         "It is not a job file, or it is damaged."},
        {"archive.dov", std::string("PK\x03\x04\x14\x00\x00\x00\x08\x00", 10) + std::string(300, 'z'),
         "It is not a job file, or it is damaged."},
        {"followed.dov", ReadBytes(good) + "trailing", "It is not a job file, or it is damaged: 8 bytes follow"},
    };
    CTDoc open;
    ASSERT_TRUE(open.OnNewDocument());
    open.m_nDecimalPlaces = 11;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(PathOf(c.name), c.bytes);
        m_host.AnswerMessageBox(IDOK, c.reason);
        EXPECT_FALSE(open.OnOpenDocument(PathOf(c.name)));
        EXPECT_EQ(open.m_nDecimalPlaces, 11);
    }
    m_host.VerifyAllAnswersUsed();
}

// A job of a later format than this program reads is read as far as this layout goes, without a word;
// the rows it adds at the end are not taken for damage.
TEST_F(JobFileTest, AJobOfANewerFormatIsReadAsFarAsThisLayoutGoes)
{
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.m_nDecimalPlaces = 6;
    const CString path = PathOf("newer-format.dov");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    std::string bytes = ReadBytes(path);
    bytes[0] = char(CTDoc::kJobFileVersion + 1);
    WriteBytes(path, bytes + "rows of a later format");

    CTDoc open;
    ASSERT_TRUE(open.OnNewDocument());
    ASSERT_TRUE(open.OnOpenDocument(path));
    EXPECT_EQ(open.m_nDecimalPlaces, 6);
    EXPECT_TRUE(m_host.Prompts().empty());
}

// Row 12's sample count is a count of point computations and stored samples: one beyond what a job
// may ask for is damage, and the open job stays as it was.
TEST_F(JobFileTest, ASampleCountBeyondTheMostIsDamage)
{
    const struct {
        DWORD count;
        bool opens;
    } cases[] = {{DWORD(kMaxSensitivitySamples), true}, {DWORD(kMaxSensitivitySamples) + 1, false},
                 {0x7FFFFFFFu, false}, {0xFFFFFFFFu, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        CTDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        doc.m_nSensitivitySamples = 987654; // bytes 06 12 0F 00, found once in the file
        const CString path = PathOf("samples.dov");
        ASSERT_TRUE(doc.OnSaveDocument(path));
        std::string bytes = ReadBytes(path);
        const std::string marker("\x06\x12\x0F\x00", 4);
        const size_t at = bytes.find(marker);
        ASSERT_NE(at, std::string::npos);
        ASSERT_EQ(bytes.find(marker, at + 1), std::string::npos);
        for (int i = 0; i < 4; ++i)
            bytes[at + size_t(i)] = char((c.count >> (8 * i)) & 0xFF);
        WriteBytes(path, bytes);

        CTDoc open;
        ASSERT_TRUE(open.OnNewDocument());
        open.m_nSensitivitySamples = 5;
        if (!c.opens)
            m_host.AnswerMessageBox(IDOK, "its sensitivity sample count");
        EXPECT_EQ(open.OnOpenDocument(path) != FALSE, c.opens);
        EXPECT_EQ(open.m_nSensitivitySamples, c.opens ? int(c.count) : 5);
    }
    m_host.VerifyAllAnswersUsed();
}

// Row 4's unit of length indexes the five units' names and factors: any other byte is damage, said as
// such, and the open job keeps its unit; each of the five opens as itself.
TEST_F(JobFileTest, AUnitOfLengthThatIsNoneOfTheFiveIsDamage)
{
    const struct {
        BYTE unit;
        bool opens;
    } cases[] = {{0, true}, {2, true}, {4, true}, {5, false}, {6, false}, {255, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.unit));
        CTDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        doc.m_dTargetIconRadius = 0.123456789012345; // row 5, the unit right before it
        const CString path = PathOf("units.dov");
        ASSERT_TRUE(doc.OnSaveDocument(path));
        std::string bytes = ReadBytes(path);
        std::string radius(sizeof(double), '\0');
        std::memcpy(radius.data(), &doc.m_dTargetIconRadius, sizeof(double));
        const size_t at = bytes.find(radius);
        ASSERT_NE(at, std::string::npos);
        ASSERT_GT(at, 0u);
        ASSERT_EQ(BYTE(bytes[at - 1]), doc.m_nUnits);
        bytes[at - 1] = char(c.unit);
        WriteBytes(path, bytes);

        CTDoc open;
        ASSERT_TRUE(open.OnNewDocument());
        open.m_nUnits = 3;
        if (!c.opens)
            m_host.AnswerMessageBox(IDOK, "its unit of length " + std::to_string(c.unit) + " is none of the 5 units");
        EXPECT_EQ(open.OnOpenDocument(path) != FALSE, c.opens);
        EXPECT_EQ(open.m_nUnits, c.opens ? c.unit : 3);
        if (c.opens) {
            EXPECT_NEAR(open.InchesToUnitsFactor(), 0.0254 / CTDoc::m_dMetersPerUnit[c.unit], 1e-12);
        }
    }
    m_host.VerifyAllAnswersUsed();
}

// A save in progress holds its temporary file: it is not taken for the leftover of a killed save.
TEST_F(JobFileTest, ATemporaryFileThatIsHeldIsASaveInProgress)
{
    const CString path = PathOf("job.dov");
    WriteBytes(path, "job");
    const CString temporary = path + ".ffff0000.tmp";
    WriteBytes(temporary, std::string(4096, 'x'));
    FileLock saving;
    ASSERT_TRUE(saving.Lock(temporary));
    CTDoc::RemoveStaleSaveFile(path);
    EXPECT_TRUE(std::filesystem::exists(temporary.GetString()));
    saving.Unlock();
    CTDoc::RemoveStaleSaveFile(path);
    EXPECT_FALSE(std::filesystem::exists(temporary.GetString()));
}

} // namespace
