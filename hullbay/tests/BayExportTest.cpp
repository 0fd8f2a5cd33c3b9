// The export of a bay's layers: the gap-table lookup, the output folders and the tooling-info file,
// which layers are numbered and processed, and the questions it asks on the way.
#include "document/CTDoc.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/MessageBeep.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionWrapper.h"
#include "hullbay/StrakelModuleWrapper.h"
#include "hullbay/model/SKBay.h"
#include "hullbay/model/SK_Sheet.h"
#include "objects/Frame.h"
#include "platform/paths/AppFolders.h"
#include "platform/ui/MessageBoxTypes.h"
#include "surfacing/Cloud.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

namespace bay_export_test
{

class BayExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Scans has to be the first collection, because the helpers and tests below fetch it with
        // GetAt(0).
        auto* scans = new Collection;
        scans->SetName("Scans");
        document.GetDatabase().AddCollection(scans);
        data = platform::GetAppFolder(platform::AppFolder::Data).GetString();
        std::filesystem::create_directories(data + "Strakel/Gap Tables");
        bay.hull = "QT7";
        bay.bay = "12";
        bay.closureTemperatureText = "70";
        bay.closureTemperature = 70.0;
        bay.tLayerIndex = 0;
        // This is the "3" in names such as "1_of_3", however many layers a test adds. A test that
        // needs another total sets it itself.
        bay.layerCount = 3;
    }

    // The layers are all 0.5 thick, cut at half their thickness and in the same T-layer, so they
    // stack and their cuts lie at 0.25, 0.75 and 1.25. Scans must have points at those heights.
    void AddLayer(int designator, const char* material, const char* kind, const char* type, bool include = true)
    {
        SKLayer layer;
        layer.designator = designator;
        layer.thickness = 0.5;
        layer.cutFraction = 0.5;
        layer.material = material;
        layer.kind = kind;
        layer.type = type;
        layer.include = include;
        layer.tLayerIndex = 0;
        bay.AddLayer(layer);
    }

    // Writes a table with a single line of text and no numbers, for tests in which only the file's
    // name and presence count.
    void GapTable(const char* name) { ScratchFolder::Write(data + "Strakel/Gap Tables/" + name, "table\n"); }

    // One frame at the origin and a square scan around it at each layer's cut height, picked.
    void PickFrameAndScan(std::initializer_list<double> heights = {0.25})
    {
        Collection& scans = *document.GetDatabase().GetAt(0);
        auto* frame = new Frame;
        frame->SetName("T1");
        scans.GetBlobs().Add(frame);
        auto* cloud = new Cloud;
        cloud->SetName("Scan");
        for (const double z : heights)
            for (int i = 0; i < 16; ++i) {
                // s runs from -2 to 1.75, and the four points of each step walk the four sides of
                // a 4 by 4 square. Each side stops one step short of the corner where the next
                // begins, so no corner is added twice.
                const double s = -2.0 + 0.25 * i;
                cloud->AddPoint(Vector(2, s, z));
                cloud->AddPoint(Vector(-s, 2, z));
                cloud->AddPoint(Vector(-2, -s, z));
                cloud->AddPoint(Vector(s, -2, z));
            }
        scans.GetBlobs().Add(cloud);
        document.m_pSelection->picks.Add(new BlobRef(frame->GetRef()));
        document.m_pSelection->picks.Add(new BlobRef(cloud->GetRef()));
    }

    std::string BayFolder() const { return data + "Strakel Output/Hull_QT7/Bay_12/"; }
    std::string ToolingFile() const { return BayFolder() + "Bay 12 Tooling Info.txt"; }

    // The two lines that open every new tooling file. The tests compare whole files against this
    // text, so its spacing and line ends count.
    static constexpr const char* kHeader =
        "DXF File Name, Material, Thickness, X Perimeter Gap, Y Perimeter Gap, Quantity\r\nUnits Are Inches\r\n";

    // The order of these members matters: home and ui are built before the document and destroyed
    // after it, while module and bay are references that reach into the document and so must
    // follow it.
    ScratchFolder home{true};
    std::string data;
    platform::testing::ScriptedUi ui;
    CTDoc document;
    StrakelModuleWrapper& module = *document.m_pStrakelModule;
    SKBay& bay = module.GetBay();
};

// "70.csv" and "70_old.csv" hold the temperature only at their very start and do not count, so the
// lookup gives an empty text until "GapTable_70.csv" is there. No name holds "55", which gives an
// empty text again.
TEST_F(BayExport, TheGapTableIsTheFirstFileHoldingTheTemperatureAfterItsFirstCharacter)
{
    GapTable("70.csv");
    EXPECT_EQ(module.FindGapTableFile("70"), CString());
    GapTable("70_old.csv");
    GapTable("GapTable_70.csv");
    EXPECT_EQ(module.FindGapTableFile("70"), CString((data + "Strakel/Gap Tables/GapTable_70.csv").c_str()));
    EXPECT_EQ(module.FindGapTableFile("55"), CString());
}

TEST_F(BayExport, LayersAreNumberedProcessedAndTheToolingFileIsStartedOrAppendedTo)
{
    GapTable("GapTable_70.csv");
    AddLayer(1, "Shield", "Poly", "Virgin");
    AddLayer(2, "", "", "");                         // blank: neither numbered nor processed
    AddLayer(3, "Shield", "Poly", "Virgin", false); // excluded: numbered only
    // A new sheet is already Shield, Poly, Virgin, so only the thickness must be set to match the
    // layers.
    SK_Sheet sheet;
    sheet.SetThickness(0.5);
    module.GetMaterials().Add(sheet);
    PickFrameAndScan();
    module.m_bUseAdaptiveFilter = false;

    module.CheckFramesAndExport();
    EXPECT_EQ(bay.GetLayer(0).layerNumber, 1);
    // The blank layer keeps 0 and the one after it still gets 3: numbers are not closed up over a
    // gap.
    EXPECT_EQ(bay.GetLayer(1).layerNumber, 0);
    EXPECT_EQ(bay.GetLayer(2).layerNumber, 3);
    // The name holds the layer number, the total, the material and the thickness 0.5 written as
    // "0P5000". The two zeros are the perimeter gaps and the last 1 is the quantity.
    const std::string row = "1_of_3-Shield_0P5000_1.dxf,Shield_Poly_Virgin_0P5000,0.500000,0.000000,0.000000,1\r\n";
    EXPECT_EQ(ScratchFolder::Read(ToolingFile()), kHeader + row);
    EXPECT_TRUE(std::filesystem::is_regular_file(BayFolder() + "1_of_3-Shield_0P5000_1.dxf"));
    EXPECT_TRUE(module.m_bPrintFullText);
    // only the first layer was traced
    CollectionArray& database = document.GetDatabase();
    const CollectionRef filtered = database.FindOrCreateCollection("Strakel Filtered Cloud Points");
    BlobIndex found;
    EXPECT_TRUE(database.GetCollection(filtered)->GetBlobs().FindByName("Layer_1_of_3-Shield_0P5000", found));
    // The third layer has a number but was excluded, so no filtered points may exist for it.
    EXPECT_FALSE(database.GetCollection(filtered)->GetBlobs().FindByName("Layer_3_of_3-Shield_0P5000", found));

    // The "kept" line marks the old content. After Yes it must still stand ahead of the new row;
    // after No the file starts afresh with the heading and one row.
    ScratchFolder::Write(ToolingFile(), std::string(kHeader) + "kept\r\n");
    ui.AnswerMessageBox(IDYES, "already exists.\nWould you like to append to this file?");
    module.CheckFramesAndExport();
    EXPECT_EQ(ScratchFolder::Read(ToolingFile()), std::string(kHeader) + "kept\r\n" + row);

    ui.AnswerMessageBox(IDNO, "already exists.\nWould you like to append to this file?");
    module.CheckFramesAndExport();
    EXPECT_EQ(ScratchFolder::Read(ToolingFile()), kHeader + row);
}

// Picks of objects deleted before Enter (a slot past the end, a collection that is gone) are passed
// over; the export goes on with the picks that remain.
TEST_F(BayExport, PicksDeletedBeforeEnterArePassedOver)
{
    GapTable("GapTable_70.csv");
    AddLayer(1, "Shield", "Poly", "Virgin");
    SK_Sheet sheet;
    sheet.SetThickness(0.5);
    module.GetMaterials().Add(sheet);
    PickFrameAndScan();
    // Scans holds just the frame and the cloud, so slot 9 lies past its end.
    document.m_pSelection->picks.Add(new BlobRef(CollectionIndex(0), BlobIndex(9)));
    document.m_pSelection->picks.Add(new BlobRef(CollectionIndex(4), BlobIndex(0)));
    module.m_bUseAdaptiveFilter = false;

    module.CheckFramesAndExport();
    EXPECT_TRUE(std::filesystem::is_regular_file(BayFolder() + "1_of_3-Shield_0P5000_1.dxf"));
}

TEST_F(BayExport, ALayerWithoutMatchingSheetsAsksAndNoStopsTheExport)
{
    GapTable("GapTable_70.csv");
    AddLayer(1, "Fiberboard", "Board", "Virgin"); // no warning for fiberboard
    AddLayer(2, "Shield", "Poly", "Virgin");
    AddLayer(3, "Shield", "Poly", "Virgin");
    SK_Sheet thicker;
    // Prints as 0.500000 like the layer's thickness but is not equal to 0.5, and sheets are
    // matched exactly, so no layer finds a sheet.
    thicker.SetThickness(0.5000001);
    module.GetMaterials().Add(thicker);
    PickFrameAndScan({0.25, 0.75, 1.25});
    module.m_bUseAdaptiveFilter = false;
    // The first layer has no sheet either, but fiberboard raises no question, so the only answer
    // prepared here is the one for layer 2.
    ui.AnswerMessageBox(IDNO, "WARNING -- NO available materials found for layer 2 matching:\nMaterial = 'Shield', "
                              "Kind = 'Poly', Type = 'Virgin', Thickness = 0.500000 inches");
    module.CheckFramesAndExport();
    CollectionArray& database = document.GetDatabase();
    const CollectionRef filtered = database.FindOrCreateCollection("Strakel Filtered Cloud Points");
    BlobIndex found;
    // Layer 2 was filtered before its question was asked, so its points exist although the answer
    // was No.
    EXPECT_TRUE(database.GetCollection(filtered)->GetBlobs().FindByName("Layer_2_of_3-Shield_0P5000", found));
    EXPECT_FALSE(database.GetCollection(filtered)->GetBlobs().FindByName("Layer_3_of_3-Shield_0P5000", found))
        << "the export stopped at the second layer";
}

// Taken as plain path parts, "../../escape" and ".." would climb out of the output folder. The
// folder made must still start with the usual "Hull_" path and hold no step upwards.
TEST_F(BayExport, ConfigurationTextsCannotLeadTheOutputOutOfItsFolder)
{
    GapTable("GapTable_70.csv");
    bay.hull = "../../escape";
    bay.bay = "..";
    CString folder;
    ASSERT_TRUE(module.CreateOutputFolders(bay.hull, bay.bay, folder));
    const std::string made = folder.GetString();
    // rfind with position 0 can match only at the start, so this is a test for the leading path.
    EXPECT_EQ(made.rfind(data + "Strakel Output/Hull_", 0), 0u) << made;
    EXPECT_EQ(made.find("/../"), std::string::npos) << made;
    EXPECT_TRUE(std::filesystem::is_directory(made));
}

TEST_F(BayExport, AFilterThatFindsNoPerimeterStopsTheExport)
{
    GapTable("GapTable_70.csv");
    AddLayer(1, "Shield", "Poly", "Virgin");
    auto* frame = new Frame;
    frame->SetName("T1");
    document.GetDatabase().GetAt(0)->GetBlobs().Add(frame);
    document.m_pSelection->picks.Add(new BlobRef(frame->GetRef()));
    // The tooling file is started before the layer is filtered, so it holds its heading and no row
    // when the export ends.
    module.CheckFramesAndExport(); // no scan: the filter has no start
    EXPECT_EQ(ScratchFolder::Read(ToolingFile()), kHeader) << "the file keeps what was written";
}

// Runs the export from scan to drawings with numbers that can be followed by hand. The width 40
// falls between the 30 and 50 of the table row, and the checks then follow the one gap through the
// tooling rows, the two drawings and the document's collections.
TEST_F(BayExport, ASyntheticBayIsLaidOutInTwoSheetsWithItsGapAndNailsAndDrawnInTwoFiles)
{
    // Gap table: a 40 wide layer gets one X expansion gap 0.5 wide; 20 high, none along Y.
    ScratchFolder::Write(data + "Strakel/Gap Tables/GapTable_70.csv", "a\nb\nc\n30,50,0.5,1,0\n");
    // Although excluded, this layer still lies under the second one, whose cut is therefore at 0.5
    // + 0.25 = 0.75, the height of the scan below.
    AddLayer(1, "Shield", "Poly", "Virgin", false); // the first layer is numbered but not laid out here
    AddLayer(2, "Shield", "Poly", "Virgin");
    bay.layerCount = 2;
    SK_Sheet sheet; // 30 x 24: two sheets end to end cover the 40 x 20 layer
    sheet.SetThickness(0.5);
    // One sheet of 30 is too short for the width 40, two give 60, and 24 covers the height 20, so
    // exactly two pieces are expected.
    sheet.SetBigDimension(30);
    sheet.SetSmallDimension(24);
    module.GetMaterials().Add(sheet);
    module.m_bUseAdaptiveFilter = false;
    module.m_bPrintFullText = true;

    // A scanned layer 40 by 20 around the frame, its sides leaning a little, a point every 0.25.
    Collection& scans = *document.GetDatabase().GetAt(0);
    auto* frame = new Frame;
    frame->SetName("T1");
    scans.GetBlobs().Add(frame);
    auto* cloud = new Cloud;
    cloud->SetName("Scan");
    // 160 steps of 0.25 make the length 40: the lower side runs from x = -20 to 19.75 and the
    // upper one back from 20 to -19.75.
    for (int i = 0; i < 160; ++i) {
        const double x = -20.0 + 0.25 * i;
        cloud->AddPoint(Vector(x, -10, 0.75));
        cloud->AddPoint(Vector(-x, 10, 0.75));
    }
    for (int i = 0; i < 80; ++i) {
        const double y = -10.0 + 0.25 * i;
        // The right side stands at x = 20 at the bottom and leans in to about 19.9 at the top; the
        // next line mirrors it on the left. The outline is thus not an exact rectangle.
        cloud->AddPoint(Vector(20.0 - 0.005 * (y + 10), y, 0.75));
        cloud->AddPoint(Vector(-20.0 + 0.005 * (10 - y), -y, 0.75));
    }
    scans.GetBlobs().Add(cloud);
    document.m_pSelection->picks.Add(new BlobRef(frame->GetRef()));
    document.m_pSelection->picks.Add(new BlobRef(cloud->GetRef()));

    // The analysis started again while the export runs only beeps: no dialog, the picks stay.
    int beeps = 0;
    // Counts only beeps of the exclamation type. The former player is kept and put back after the
    // export, because this one refers to a local of the test.
    auto player = platform::SetBeepPlayer([&](UINT type) { beeps += type == MB_ICONEXCLAMATION; });
    bool triedDuringExport = false;
    // Posted before the export starts, the task runs when the export lets the event loop work, so
    // StartAnalysis is called from inside it. The flag proves that this really happened; without
    // it, a task that ran too late could go unnoticed.
    platform::EventLoop::Get().PostTask([&] {
        triedDuringExport = module.IsExporting();
        module.StartAnalysis();
    });
    module.CheckFramesAndExport();
    platform::SetBeepPlayer(player);
    EXPECT_TRUE(triedDuringExport);
    EXPECT_EQ(beeps, 1);
    EXPECT_FALSE(module.IsExporting());

    const std::string tooling = ScratchFolder::Read(ToolingFile());
    // Each of the two pieces has its own file and its own row, told apart by the final _1 and _2.
    EXPECT_EQ(tooling, std::string(kHeader) +
                           "2_of_2-Shield_0P5000_1.dxf,Shield_Poly_Virgin_0P5000,0.500000,0.000000,0.000000,1\r\n"
                           "2_of_2-Shield_0P5000_2.dxf,Shield_Poly_Virgin_0P5000,0.500000,0.000000,0.000000,1\r\n");
    const std::string left = ScratchFolder::Read(BayFolder() + "2_of_2-Shield_0P5000_1.dxf");
    const std::string right = ScratchFolder::Read(BayFolder() + "2_of_2-Shield_0P5000_2.dxf");
    // the gap lies at x = 5 (the middle, moved by the second layer's stagger step), in the right sheet
    EXPECT_EQ(left.find("GAP_0P5000\r\n 62\r\n     3\r\n 66"), std::string::npos);
    EXPECT_NE(right.find("GAP_0P5000\r\n 62\r\n     3\r\n 66"), std::string::npos);
    for (const std::string* drawing : {&left, &right}) {
        // The ending is 18 characters long, 8 for "ENDSEC", 5 for "  0" and 5 for "EOF", each with
        // its line end, so nothing may follow it.
        EXPECT_EQ(drawing->substr(drawing->size() - 18), "ENDSEC\r\n  0\r\nEOF\r\n");
        EXPECT_NE(drawing->find("  1\r\nX\r\n"), std::string::npos) << "nail marks";
        // Either text will do, so the check does not depend on which of the two a piece carries.
        EXPECT_TRUE(drawing->find("LABELS2\r\n 10") != std::string::npos ||
                    drawing->find("\r\nQT-R\r\n") != std::string::npos)
            << "the three-line label or the hull text";
        EXPECT_NE(drawing->find("\r\nTop/Fwd\r\n"), std::string::npos);
    }
    CollectionArray& database = document.GetDatabase();
    Collection* gaps = database.GetCollection(database.FindOrCreateCollection("Strakel Expansion Gaps"));
    BlobIndex found;
    // The name places the gap in section 2 of layer 2, which agrees with its being drawn only in
    // the right sheet.
    EXPECT_TRUE(gaps->GetBlobs().FindByName("Layer2_Section2_XExp_1_GAP_0P5000", found));
    Collection* lines = database.GetCollection(database.FindOrCreateCollection("Strakel Construction Gaps"));
    EXPECT_TRUE(lines->GetBlobs().FindByName("Layer2_XConst_1", found));
}

} // namespace bay_export_test
