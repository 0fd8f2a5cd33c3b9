// The bucket module's run from "Tarnhold Analysis": the main dialog reads the bucket files of a
// folder, right clicks start the frame, cloud and surface picks of a row, and "Analyze" crunches the
// buckets in use into layer point files and perimeter planes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "document/database/CollectionArray.h"
#include "hullbay/KelvorModuleWrapper.h"
#include "hullbay/bucket/SKRV_Bucket.h"
#include "hullbay/dialogs/DKelvorMainDialog.h"
#include "objects/Frame.h"
#include "objects/Plane.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/MessageBeep.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "surfacing/Cloud.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/selection/SelectionPrompts.h"
#include "view/tests/ViewTestJob.h"

namespace bucket_module_run_test
{

using platform::UserActions;

CString Text(const CWnd& dialog, int id)
{
    CString text;
    dialog.GetDlgItemText(id, text);
    return text;
}

class BucketRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetCurrentView(&job.view);
        Transform out;
        out.SetTranslation(Vector(10, 0, 0));
        cut = &AddFrame("Cut", Transform());
        output = &AddFrame("Out", out);
        outer = &AddRing("Scan Outer", 10.0, 0.0);
        inner = &AddRing("Scan Inner", 5.0, 5.0);
    }
    void TearDown() override { SetCurrentView(nullptr); }

    KelvorModuleWrapper& Module() { return *job.document.m_pKelvorModule; }

    Frame& AddFrame(const char* name, const Transform& placement)
    {
        auto* frame = new Frame;
        frame->SetName(name);
        frame->SetTransform(placement);
        job.collection->GetBlobs().Add(frame);
        return *frame;
    }

    // A ring of scan points around the z axis at the height, one every 0.1 inch of arc.
    Cloud& AddRing(const char* name, double radius, double z)
    {
        auto* cloud = new Cloud;
        cloud->SetName(name);
        const int n = int(2 * M_PI * radius / 0.1);
        for (int i = 0; i < n; ++i) {
            const double a = 2 * M_PI * i / n;
            cloud->AddPoint(Vector(radius * std::cos(a), radius * std::sin(a), z));
        }
        job.collection->GetBlobs().Add(cloud);
        return *cloud;
    }

    std::string OutputFile(const std::string& name) const { return home / ("out/" + name); }

    // A path inside the scratch folder, its folders made.
    std::string In(const std::string& name) const
    {
        const std::string path = home / name;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        return path;
    }

    // A bucket file: two layers at offsets 0 and 5 with the elevations 12.5 and 17.5.
    std::string Bucket(const char* bucket, const char* cutFrame, const char* outputFrame, const char* cloud)
    {
        const std::string b = bucket;
        return "Bay,Aft 2\r\nBucket," + b + "\r\nName,Offset,Elevation\r\n" + "L1,0,12.5,x,0.25,0.1,4,x," +
               OutputFile(b + "_L1.txt") + "\r\n" + "L2,5,17.5,x,0.25,0.1,4,x," + OutputFile(b + "_L2.txt") + "\r\n" +
               "Cut Frame," + cutFrame + "\r\nOutput Frame," + outputFrame + "\r\nClouds\r\n" + cloud + "\r\n";
    }

    void WriteBucketFolder()
    {
        ScratchFolder::Write(In("bay/B1.csv"), Bucket("B1", "<select>", "<select>", "<select>"));
        ScratchFolder::Write(In("bay/B2.csv.old"), Bucket("B2", "Cut", "Out", "Scan Outer"));
        // Neither is a bucket file by its name; reading either would stop the folder.
        ScratchFolder::Write(In("bay/notes.CSV"), "");
        ScratchFolder::Write(In("bay/.csv"), "");
        std::filesystem::create_directories(home / "bay/sub.csv");
    }

    // "Tarnhold Analysis", then the folder of B1.csv chosen.
    DKelvorMainDialog& OpenWithFolder()
    {
        job.view.SendMessage(WM_COMMAND, ID_SCRIPT_TARNHOLD_ANALYSIS, 0);
        DKelvorMainDialog* dialog = Module().GetMainDialog();
        EXPECT_NE(dialog, nullptr);
        ui.AnswerFile(In("bay/B1.csv").c_str());
        UserActions::Click(*dialog, IDC_KELVOR_BROWSE_FOLDER);
        return *dialog;
    }

    int RowOf(DKelvorMainDialog& dialog, const char* label)
    {
        for (int row = 0; row < dialog.GetRowCount(); ++row)
            if (dialog.GetRow(row)->label == CString(label))
                return row;
        ADD_FAILURE() << "no row " << label;
        return 0;
    }

    // The list row that shows a bucket row.
    int ListItemOf(DKelvorMainDialog& dialog, int row) { return dialog.GetList().GetItemFromRow(DWORD_PTR(row)); }

    void Pick(const Blob& object) { job.Selection().picks.Add(new BlobRef(object.GetRef())); }

    static std::vector<std::string> Lines(const std::string& path, bool* allCrLf = nullptr)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::vector<std::string> lines;
        std::string line;
        bool crlf = true;
        while (std::getline(text, line)) {
            if (line.empty() || line.back() != '\r')
                crlf = false;
            else
                line.pop_back();
            lines.push_back(line);
        }
        if (allCrLf)
            *allCrLf = crlf;
        return lines;
    }

    static double Number(const std::string& line, const char* format)
    {
        double value = NAN;
        EXPECT_EQ(std::sscanf(line.c_str(), format, &value), 1) << line;
        return value;
    }

    ScratchFolder home{true};
    platform::testing::ScriptedUi ui;
    ViewTestJob job;
    Frame* cut = nullptr;
    Frame* output = nullptr;
    Cloud* outer = nullptr;
    Cloud* inner = nullptr;
};

TEST_F(BucketRun, TheMainDialogShowsTheProgramIconAsItsSmallIcon)
{
    job.view.SendMessage(WM_COMMAND, ID_SCRIPT_TARNHOLD_ANALYSIS, 0);
    DKelvorMainDialog* dialog = Module().GetMainDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(dialog->GetIcon(FALSE)), std::uintptr_t(IDR_MAINFRAME));
    EXPECT_EQ(dialog->GetIcon(TRUE), nullptr);
}

TEST_F(BucketRun, TheFolderGivesOneCheckedRowPerBucketFileWithItsResolvedNames)
{
    WriteBucketFolder();
    DKelvorMainDialog& dialog = OpenWithFolder();
    EXPECT_EQ(Text(dialog, IDC_KELVOR_BAY_FOLDER), CString((home / "bay").c_str()) + "\\");
    ASSERT_EQ(dialog.GetRowCount(), 2);
    ASSERT_EQ(Module().GetBay().GetBucketCount(), 2);
    EXPECT_EQ(Module().GetBay().name, CString("Aft 2"));
    ASSERT_EQ(dialog.GetList().GetItemCount(), 2);
    const int b2 = RowOf(dialog, "B2");
    EXPECT_EQ(Module().GetBay().GetBucket(b2).name, CString("B2")) << "row and bucket index agree";
    const int item = ListItemOf(dialog, b2);
    const char* texts[] = {"B2", "Aft 2", "B2.csv", "Cut", "Scan Outer", "", "Out"};
    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(dialog.GetList().GetItemText(item, column), CString(texts[column])) << column;
    for (int row = 0; row < 2; ++row)
        EXPECT_TRUE(dialog.GetList().GetCheck(ListItemOf(dialog, row)));
    EXPECT_EQ(dialog.GetList().GetItemText(ListItemOf(dialog, RowOf(dialog, "B1")), 3), CString("<select>"));

    // The folder chosen again gives the same rows over the same buckets, not more buckets.
    ui.AnswerFile(In("bay/B1.csv").c_str());
    UserActions::Click(dialog, IDC_KELVOR_BROWSE_FOLDER);
    EXPECT_EQ(dialog.GetRowCount(), 2);
    ASSERT_EQ(Module().GetBay().GetBucketCount(), 2);
    EXPECT_EQ(Module().GetBay().GetBucket(RowOf(dialog, "B2")).name, CString("B2"));

    // A new start of the module empties the bay; cancelling a dialog closes it.
    UserActions::PressKey(dialog, VK_ESCAPE);
    EXPECT_EQ(Module().GetMainDialog(), nullptr);
    job.view.SendMessage(WM_COMMAND, ID_SCRIPT_TARNHOLD_ANALYSIS, 0);
    EXPECT_EQ(Module().GetBay().GetBucketCount(), 0);
    ASSERT_NE(Module().GetMainDialog(), nullptr);
    EXPECT_EQ(Module().GetMainDialog()->GetRowCount(), 0);
}

TEST_F(BucketRun, AFolderWhoseBucketFileCannotBeReadGivesNoFolderText)
{
    ScratchFolder::Write(In("bay/B1.csv"), "Bay,Aft 2\r\nBucket,B1\r\n"); // ends before its frames
    DKelvorMainDialog& dialog = OpenWithFolder();
    EXPECT_EQ(Text(dialog, IDC_KELVOR_BAY_FOLDER), CString());
    EXPECT_EQ(dialog.GetList().GetItemCount(), 0);
    // A cancelled chooser gives no folder either.
    ui.AnswerFile(std::vector<CString>{});
    UserActions::Click(dialog, IDC_KELVOR_BROWSE_FOLDER);
    EXPECT_EQ(Text(dialog, IDC_KELVOR_BAY_FOLDER), CString());
    UserActions::PressKey(dialog, VK_ESCAPE);
}

TEST_F(BucketRun, RightClicksStartThePicksOfTheRowUnderTheEditedLabel)
{
    WriteBucketFolder();
    DKelvorMainDialog& dialog = OpenWithFolder();
    const int b1 = RowOf(dialog, "B1");
    dialog.GetList().EndLabelEditByOperator(ListItemOf(dialog, b1), "Fore");
    EXPECT_EQ(dialog.GetRow(b1)->label, CString("Fore"));

    for (int column : {0, 1, 2}) {
        dialog.GetList().RightClickByOperator(ListItemOf(dialog, b1), column);
        EXPECT_EQ(job.Selection().mode, SelectionMode::None) << column;
    }

    // Cut frame: one frame pick; the bay prompts stay English whatever language is loaded.
    ScratchFolder::Write(In("language.txt"), "Select Cut Frame for Bay Section %s\tSchnittrahmen %s\n");
    ASSERT_TRUE(BKWLang.LoadLanguage(In("language.txt").c_str()));
    dialog.GetList().RightClickByOperator(ListItemOf(dialog, b1), 3);
    BKWLang.Unload();
    ASSERT_EQ(job.Selection().mode, SelectionMode::KelvorModuleTarnholdFrame);
    EXPECT_EQ(SelectionPrompts[354][0].m_text, CString("Select Cut Frame for Bay Section Fore"));
    EXPECT_EQ(Module().GetBay().GetBucket(b1).cutFrameName, CString("Invalid"));
    Transform raised;
    raised.SetTranslation(Vector(0, 0, 1));
    cut->SetTransform(raised);
    Pick(*cut);
    job.view.AdvanceSelection(1);
    EXPECT_EQ(job.Selection().mode, SelectionMode::None);
    SKRV_Bucket& bucket = Module().GetBay().GetBucket(b1);
    EXPECT_EQ(bucket.cutFrameName, CString("Cut"));
    EXPECT_NEAR(bucket.GetLayer(1).frame.GetTranslation().z, 6.0, 1e-12) << "the layers are placed on the frame";
    EXPECT_EQ(dialog.GetList().GetItemText(ListItemOf(dialog, b1), 3), CString("Cut"));

    // Output frame: the same mode, into the other field, the layers stay.
    dialog.GetList().RightClickByOperator(ListItemOf(dialog, b1), 6);
    EXPECT_EQ(SelectionPrompts[354][0].m_text, CString("Select Output Frame for Bay Section Fore"));
    Pick(*output);
    job.view.AdvanceSelection(1);
    EXPECT_EQ(bucket.outputFrameName, CString("Out"));
    EXPECT_NEAR(bucket.outputFrame.GetTranslation().x, 10.0, 1e-12);
    EXPECT_EQ(bucket.cutFrameName, CString("Cut"));
    EXPECT_NEAR(bucket.GetLayer(1).frame.GetTranslation().z, 6.0, 1e-12);
    EXPECT_EQ(dialog.GetList().GetItemText(ListItemOf(dialog, b1), 6), CString("Out"));

    // Clouds: Enter without a pick keeps the mode; the picks replace the file's names.
    dialog.GetList().RightClickByOperator(ListItemOf(dialog, b1), 4);
    ASSERT_EQ(job.Selection().mode, SelectionMode::KelvorModuleTarnholdClouds);
    EXPECT_EQ(SelectionPrompts[355][0].m_text, CString("Select Scan Clouds for Bay Section Fore (ENTER when done)"));
    EXPECT_EQ(bucket.cloudNames.GetSize(), 0);
    ui.AnswerMessageBox(IDOK, "You must select at least 1 Point Cloud.\nESC to abort.");
    job.view.FinishSelection();
    EXPECT_EQ(job.Selection().mode, SelectionMode::KelvorModuleTarnholdClouds);
    Pick(*outer);
    Pick(*inner);
    job.view.FinishSelection();
    EXPECT_EQ(job.Selection().mode, SelectionMode::None);
    ASSERT_EQ(bucket.clouds.GetSize(), 2u);
    ASSERT_EQ(bucket.cloudNames.GetSize(), 2);
    EXPECT_EQ(bucket.cloudNames[1], CString("Scan Inner"));
    EXPECT_EQ(dialog.GetList().GetItemText(ListItemOf(dialog, b1), 4), CString("Scan Outer, Scan Inner"));

    // Surfaces: without a pick the mode stays with its message.
    dialog.GetList().RightClickByOperator(ListItemOf(dialog, b1), 5);
    ASSERT_EQ(job.Selection().mode, SelectionMode::KelvorModuleTarnholdSurfaces);
    EXPECT_EQ(SelectionPrompts[356][0].m_text, CString("Select Surfaces for Bay Section Fore (ENTER when done)"));
    ui.AnswerMessageBox(IDOK, "You must select at least 1 Trimmed Surface.\nESC to abort.");
    job.view.FinishSelection();
    EXPECT_EQ(job.Selection().mode, SelectionMode::KelvorModuleTarnholdSurfaces);
    job.document.EndSelectionMode();

    // Without an active view a right click does nothing.
    SetCurrentView(nullptr);
    dialog.GetList().RightClickByOperator(ListItemOf(dialog, b1), 3);
    EXPECT_EQ(bucket.cutFrameName, CString("Cut"));
    UserActions::PressKey(dialog, VK_ESCAPE);
}

TEST_F(BucketRun, AnalyzeWritesTheLayerFilesOfTheBucketsInUseWithTheBucketHeader)
{
    WriteBucketFolder();
    DKelvorMainDialog& dialog = OpenWithFolder();
    const int b1 = RowOf(dialog, "B1");
    const int b2 = RowOf(dialog, "B2");
    dialog.GetList().EndLabelEditByOperator(ListItemOf(dialog, b2), "Renamed");

    dialog.GetList().RightClickByOperator(ListItemOf(dialog, b2), 4);
    Pick(*outer);
    Pick(*inner);
    job.view.FinishSelection();

    // B1 is left out: greyed, and no file of it is written.
    dialog.GetList().ToggleCheckByOperator(ListItemOf(dialog, b1));
    EXPECT_EQ(dialog.GetRow(b1)->use, 0);
    COLORREF text = 0, background = 0;
    CFont* font = nullptr;
    dialog.GetList().GetItemCustomDrawSpecs(b1, 0, text, background, font);
    EXPECT_EQ(text, DKelvorMainDialog::kUnusedText);
    EXPECT_EQ(background, DKelvorMainDialog::kBackground);
    dialog.GetList().GetItemCustomDrawSpecs(b2, 0, text, background, font);
    EXPECT_NE(text, DKelvorMainDialog::kUnusedText);

    // The menu command and a pick, given while the crunch runs, only beep: the bay and the picks
    // stay as the crunch reads them.
    int beeps = 0;
    auto player = platform::SetBeepPlayer([&](UINT type) { beeps += type == MB_ICONEXCLAMATION; });
    bool triedDuringCrunch = false;
    platform::EventLoop::Get().PostTask([&] {
        triedDuringCrunch = Module().IsCrunching();
        job.view.SendMessage(WM_COMMAND, ID_SCRIPT_TARNHOLD_ANALYSIS, 0);
        dialog.GetList().RightClickByOperator(ListItemOf(dialog, b2), 4);
    });
    UserActions::Click(dialog, IDC_KELVOR_ANALYZE);
    platform::SetBeepPlayer(player);
    EXPECT_TRUE(triedDuringCrunch);
    EXPECT_EQ(beeps, 2);
    EXPECT_FALSE(Module().IsCrunching());
    EXPECT_EQ(Module().GetMainDialog(), nullptr) << "the dialog ends";
    EXPECT_FALSE(std::filesystem::exists(OutputFile("B1_L1.txt")));

    // Layer 1 sees the outer ring (radius 10) at z 0, layer 2 the inner one (radius 5) at z 5; the
    // output frame sits at x = 10, so the outer ring spans x -20..0 and the inner one -15..-5.
    struct Expected {
        const char* file;
        double elevation, minX, maxX, radius;
    };
    const Expected layers[] = {{"B2_L1.txt", 12.5, -20.0, 0.0, 10.0}, {"B2_L2.txt", 17.5, -15.0, -5.0, 5.0}};
    for (const Expected& layer : layers) {
        SCOPED_TRACE(layer.file);
        bool crlf = false;
        const std::vector<std::string> lines = Lines(OutputFile(layer.file), &crlf);
        EXPECT_TRUE(crlf) << "Windows line ends";
        ASSERT_GT(lines.size(), 30u);
        EXPECT_EQ(lines[0], "//Header Bucket B2") << "the bucket's name, not the row label";
        EXPECT_EQ(lines[1], "//Units Are Inches");
        EXPECT_NEAR(Number(lines[2], "Max X = %lf"), 0.0, 1e-5);
        EXPECT_NEAR(Number(lines[3], "Min X = %lf"), -20.0, 1e-5);
        EXPECT_NEAR(Number(lines[4], "Max Y = %lf"), 10.0, 1e-3);
        EXPECT_NEAR(Number(lines[5], "Min Y = %lf"), -10.0, 1e-3);
        EXPECT_NEAR(Number(lines[6], "X Extent = %lf"), 20.0, 1e-5) << "over every layer of the bucket";
        EXPECT_NEAR(Number(lines[7], "Y Extent = %lf"), 20.0, 2e-3);
        EXPECT_EQ(lines[8], "");
        EXPECT_EQ(lines[9], "//Header Layer");
        EXPECT_EQ(lines[10], "//Units Are Inches");
        EXPECT_EQ(lines[11].rfind("//Start Time: ", 0), 0u) << lines[11];
        EXPECT_EQ(lines[11].size(), std::string("//Start Time: 12/28/26 19:50:00").size());
        EXPECT_EQ(lines[12].rfind("//Finish Time: ", 0), 0u) << lines[12];
        int count = 0;
        ASSERT_EQ(std::sscanf(lines[13].c_str(), "//%d Points", &count), 1) << lines[13];
        // the walk takes every other scan point, which may pass by the far end of the inner ring
        EXPECT_NEAR(Number(lines[14], "//Max X = %lf"), layer.maxX, 2e-3);
        EXPECT_NEAR(Number(lines[15], "//Min X = %lf"), layer.minX, 2e-3);
        EXPECT_NEAR(Number(lines[16], "//Max Y = %lf"), layer.radius, 1e-2);
        EXPECT_NEAR(Number(lines[17], "//Min Y = %lf"), -layer.radius, 1e-2);
        EXPECT_EQ(lines[18], "//    X          Y          Z  ");
        ASSERT_EQ(lines.size(), 19u + unsigned(count));
        EXPECT_GT(count, 100);
        for (int i = 0; i < count; ++i) {
            double x = 0, y = 0, z = 0;
            ASSERT_EQ(std::sscanf(lines[19 + i].c_str(), "%lf, %lf, %lf", &x, &y, &z), 3) << lines[19 + i];
            EXPECT_NEAR(std::hypot(x + 10.0, y), layer.radius, 1e-5) << "in the output frame";
            EXPECT_EQ(z, layer.elevation) << "the layer's elevation, not the point's height";
        }
    }

    // One outline plane per layer, in the layer's frame, named by bucket and layer.
    CollectionArray& database = job.document.GetDatabase();
    Collection* perimeters = database.GetCollection(database.FindOrCreateCollection("Tarnhold Perimeters"));
    BlobIndex found;
    ASSERT_TRUE(perimeters->GetBlobs().FindByName("Bucket_B2_Layer_L2_Elevation_2_of_2", found));
    auto* plane = dynamic_cast<Plane*>(perimeters->GetBlobs().GetAt(found));
    ASSERT_NE(plane, nullptr);
    EXPECT_NEAR(plane->GetTransform().GetTranslation().z, 5.0, 1e-12);
    ASSERT_GT(plane->GetOutline().size(), 100u);
    for (const Vector2D& corner : plane->GetOutline())
        EXPECT_NEAR(std::hypot(corner.x, corner.y), 5.0, 1e-5) << "layer-frame coordinates";
    EXPECT_TRUE(perimeters->GetBlobs().FindByName("Bucket_B2_Layer_L1_Elevation_1_of_2", found));
    EXPECT_GT(Module().GetBay().GetBucket(b2).GetLayer(0).points.GetSize(), 100) << "the layer keeps its points";
}

TEST_F(BucketRun, CrunchStopsAtALayerFileThatCannotBeWrittenAndOutsideTheBayWritesNothing)
{
    KelvorModuleWrapper& module = Module();
    EXPECT_TRUE(module.CrunchBucket(3)) << "no such bucket: nothing to do";

    SKRV_Bucket bucket(&job.document);
    SKRV_Layer layer;
    layer.outputFile = (home / "blocked/L1.txt").c_str();
    bucket.AddLayer(layer);
    bucket.clouds.Add(outer->GetRef());
    ScratchFolder::Write(home / "blocked", "a file where the folder should be");
    module.GetBay().AddBucket(bucket);
    EXPECT_FALSE(module.CrunchBucket(0));
}

TEST_F(BucketRun, AFilterThatFindsNoPerimeterStopsTheCrunchWithTheFileAsFarAsWritten)
{
    SKRV_Bucket bucket(&job.document);
    SKRV_Layer layer;
    layer.name = "L1";
    layer.zOffset = 50.0; // no scan points up there
    layer.outputFile = OutputFile("empty_L1.txt").c_str();
    bucket.AddLayer(layer);
    layer.name = "L2";
    layer.zOffset = 0.0;
    layer.outputFile = OutputFile("empty_L2.txt").c_str();
    bucket.AddLayer(layer);
    bucket.clouds.Add(outer->GetRef());
    bucket.PlaceLayers(Transform());
    Module().GetBay().AddBucket(bucket);

    EXPECT_FALSE(Module().CrunchBucket(0));
    const std::vector<std::string> lines = Lines(OutputFile("empty_L1.txt"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "//Units Are Inches");
    EXPECT_EQ(lines[1].rfind("//Start Time: ", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(OutputFile("empty_L2.txt"))) << "later layers are not processed";
}

TEST_F(BucketRun, TwoLayersWritingOneFileLeaveTheSecondLayerUnderTwoHeaders)
{
    SKRV_Bucket bucket(&job.document);
    bucket.name = "Twice";
    SKRV_Layer layer;
    layer.zOffset = 0.0;
    layer.outputFile = OutputFile("shared.txt").c_str();
    layer.name = "L1";
    layer.elevation = 1.0;
    bucket.AddLayer(layer);
    layer.name = "L2";
    layer.elevation = 2.0;
    bucket.AddLayer(layer);
    bucket.clouds.Add(outer->GetRef());
    bucket.PlaceLayers(Transform());
    Module().GetBay().AddBucket(bucket);

    ASSERT_TRUE(Module().CrunchBucket(0));
    const std::vector<std::string> lines = Lines(OutputFile("shared.txt"));
    ASSERT_GT(lines.size(), 40u);
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(lines[10 * pass], "//Header Bucket Twice") << pass;
        EXPECT_EQ(lines[10 * pass + 9], "//Header Layer") << pass;
    }
    EXPECT_EQ(lines[20], "//Units Are Inches");
    double x = 0, y = 0, z = 0;
    ASSERT_EQ(std::sscanf(lines.back().c_str(), "%lf, %lf, %lf", &x, &y, &z), 3);
    EXPECT_EQ(z, 2.0) << "only the second layer's points remain";
}

TEST_F(BucketRun, TheArchiveSectionRoundTripsItsSettings)
{
    KelvorModuleWrapper stored(&job.document);
    EXPECT_EQ(stored.m_dValue1, 0.4);
    stored.m_dValue1 = 1.5;
    stored.m_dSpatialMultiplier = 0.5;
    stored.m_bFlag = true;
    stored.m_dValue4 = 30.0;
    stored.m_strFolder = "C:\\bays\\";
    CMemFile memory;
    {
        CArchive out(&memory, CArchive::store);
        stored.Serialize(out);
    }
    memory.SeekToBegin();
    CArchive in(&memory, CArchive::load);
    KelvorModuleWrapper read(&job.document);
    read.Serialize(in);
    EXPECT_EQ(read.m_dValue1, 1.5);
    EXPECT_EQ(read.m_dValue2, 0.1);
    EXPECT_EQ(read.m_dSpatialMultiplier, 0.5);
    EXPECT_TRUE(read.m_bFlag);
    EXPECT_EQ(read.m_dValue4, 30.0);
    EXPECT_EQ(read.m_strFolder, CString("C:\\bays\\"));
}

TEST(BucketFilterParameters, OkCopiesTheThreeValuesBackAndTheCaptionNamesTheLayer)
{
    platform::testing::ScriptedUi ui;
    DKelvorLAFParams dialog("L1");
    dialog.m_dDistanceIncrement = 0.25;
    dialog.m_dFilterHeight = 0.1;
    dialog.m_dSearchCubeSize = 4.0;
    ui.AnswerModal<DKelvorLAFParams>([](DKelvorLAFParams& shown) {
        CString caption;
        shown.GetWindowText(caption);
        EXPECT_EQ(caption, CString("L1 Plane Filter Parameters"));
        EXPECT_EQ(Text(shown, IDC_KELVOR_SEARCH_CUBE_SIZE).Find("4"), 0);
        UserActions::Type(shown, IDC_KELVOR_FILTER_HEIGHT, "0.3");
        UserActions::Click(shown, IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_dFilterHeight, 0.3);
    EXPECT_EQ(dialog.m_dDistanceIncrement, 0.25);
}

} // namespace bucket_module_run_test
