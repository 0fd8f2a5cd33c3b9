// Sections cut at the sheet edges and their drawings, read back with a reader of the DXF group
// structure written here from the format: code and value lines in pairs, sections, tables, entities.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "hullbay/layer/SK_LayerOutput.h"
#include "hullbay/tests/OutsideDxfReader.h"
#include "hullbay/model/SK_Sheet.h"
#include "objects/Container.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "platform/ui/MessageBoxTypes.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace section_drawing_test
{

// Cuts layer outlines into sections through a shared fixture, lets the layer write DXF drawings
// into a scratch folder, and checks the results three ways: the section objects, the files and the
// objects left in the document's database. A file's text is split into code and value pairs, which
// one pass with a little remembered state turns into a summary that the tests compare. The fixture
// owns the document, the perimeter and the layer, so a test first makes the layer, then sets its
// edges and gaps, and only then writes. The last test has ezdxf read the same kind of drawing, so
// that the format is not judged by the local reader alone.
struct Group {
    int code;
    std::string value;
};

// The file's groups; a code line that is no integer fails the test. Line ends must be CR LF.
std::vector<Group> ReadGroups(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
        // The check above does not stop the function, so the loop has to leave here. Text after
        // the last CR LF is dropped, and groups are still built from the lines before it.
        if (end == std::string::npos)
            break;
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    // With an odd count the loop below leaves out the last line, because a code without a value
    // makes no group.
    EXPECT_EQ(lines.size() % 2, 0u);
    std::vector<Group> groups;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        char* rest = nullptr;
        const long code = std::strtol(lines[i].c_str(), &rest, 10);
        // strtol skips leading blanks, so "  0" gives 0. A line without digits leaves rest at its
        // start, and "10x" leaves "x"; both fail here, yet the group is still added with whatever
        // number was read.
        EXPECT_TRUE(rest != lines[i].c_str() && std::string(rest).find_first_not_of(' ') == std::string::npos)
            << "line " << i + 1 << " is no group code: '" << lines[i] << "'";
        groups.push_back({int(code), lines[i + 1]});
    }
    return groups;
}

// Strips blanks only, not tabs or line ends. Text that is empty or all blanks gives "". For "  EOF
// " first is 2 and the last non-blank is 4, so 3 characters are kept.
std::string Trim(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// What the tests compare of one file. Vectors keep file order, and a value the file lacks keeps
// its default, so an extent of 0 may also mean that none was found.
struct Drawing {
    std::vector<std::string> sections;
    std::vector<std::string> layers;
    std::vector<std::string> header; // variable names in order
    std::vector<std::pair<double, double>> outline;
    std::vector<std::string> handles; // of the entities after the first
    std::vector<std::string> texts;
    // Its size also tells Read whether it is still inside the first polyline.
    std::vector<std::string> entityLayers; // of the polylines after the outline, and the points
    int points = 0;
    double extMin[2] = {0, 0}, extMax[2] = {0, 0};
    bool endsWithEof = false;
};

// Walks the groups once. The current section, header variable and entity stay set until the next
// one replaces them, so each group is understood by what came before it. A malformed line fails
// the test in ReadGroups, but a Drawing is still returned.
Drawing Read(const std::string& path)
{
    const std::vector<Group> groups = ReadGroups(ScratchFolder::Read(path));
    Drawing d;
    std::string section, variable, entity;
    bool inLayerTable = false;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const Group& g = groups[i];
        const std::string value = Trim(g.value);
        // The name is taken from the following group without moving i, so that group is visited
        // next with section already set.
        if (g.code == 0 && value == "SECTION" && i + 1 < groups.size() && groups[i + 1].code == 2) {
            section = Trim(groups[i + 1].value);
            d.sections.push_back(section);
        }
        if (section == "HEADER" && g.code == 9) {
            variable = value;
            d.header.push_back(variable);
        }
        // Code 10 carries x and code 20 carries y. They belong to the variable named by the latest
        // code 9 group.
        if (section == "HEADER" && (variable == "$EXTMIN" || variable == "$EXTMAX") && (g.code == 10 || g.code == 20))
            (variable == "$EXTMIN" ? d.extMin : d.extMax)[g.code == 10 ? 0 : 1] = std::atof(g.value.c_str());
        // The table's own name switches the flag on, and the entries inside it begin with code 0
        // and the same word LAYER. Both checks are needed to tell an entry from the table's
        // heading.
        if (section == "TABLES" && g.code == 2 && value == "LAYER")
            inLayerTable = true;
        if (section == "TABLES" && g.code == 0 && value == "ENDTAB")
            inLayerTable = false;
        // An entry counts only if its name comes directly after it; with another group in between,
        // the layer would be missing from the list.
        if (inLayerTable && g.code == 0 && value == "LAYER" && i + 1 < groups.size() && groups[i + 1].code == 2)
            d.layers.push_back(Trim(groups[i + 1].value));
        if (section == "ENTITIES" && g.code == 0) {
            entity = value;
            d.points += entity == "POINT" ? 1 : 0;
        }
        // Taken untrimmed, unlike the other strings, so blanks around a text would show up in a
        // comparison.
        if (section == "ENTITIES" && entity == "TEXT" && g.code == 1)
            d.texts.push_back(g.value);
        // Vertices and texts are left out, so that the list has one entry for each polyline or
        // point.
        if (section == "ENTITIES" && (entity == "POLYLINE" || entity == "POINT") && g.code == 8)
            d.entityLayers.push_back(value);
        // The handles of vertices, of the polyline's end and of texts are all collected here;
        // those of the polylines themselves are not.
        if (section == "ENTITIES" && g.code == 5 && entity != "POLYLINE")
            d.handles.push_back(value);
        // The first polyline's layer makes the size 1, and the next polyline or point makes it 2,
        // which ends the outline. A code 10 on the POLYLINE itself is ignored, as entity is not
        // yet VERTEX.
        if (section == "ENTITIES" && entity == "VERTEX" && g.code == 10 && d.entityLayers.size() <= 1)
            d.outline.emplace_back(std::atof(g.value.c_str()), 0.0);
        // Completes the pair that the vertex's code 10 added, so x must come before y in the file.
        if (section == "ENTITIES" && entity == "VERTEX" && g.code == 20 && d.entityLayers.size() <= 1)
            d.outline.back().second = std::atof(g.value.c_str());
    }
    d.endsWithEof = !groups.empty() && groups.back().code == 0 && Trim(groups.back().value) == "EOF";
    return d;
}

// The rectangle (0, 0) to (10, 6), a point every 1, counter-clockwise from (10, 3) back to (10, 3).
VectorArray SampledRectangle()
{
    // The four runs add 3 + 10 + 6 + 10 + 4 = 33 points. Each corner is added once, by the run
    // that starts there, and only (10, 3) occurs twice.
    VectorArray points;
    for (int y = 3; y < 6; ++y)
        points.Add(Vector(10, y, 0));
    for (int x = 10; x > 0; --x)
        points.Add(Vector(x, 6, 0));
    for (int y = 6; y > 0; --y)
        points.Add(Vector(0, y, 0));
    for (int x = 0; x < 10; ++x)
        points.Add(Vector(x, 0, 0));
    for (int y = 0; y <= 3; ++y)
        points.Add(Vector(10, y, 0));
    return points;
}

class SectionFiles : public ::testing::Test
{
protected:
    // Replaces the layer of an earlier call, so a reference returned before is dead afterwards.
    // The perimeter is overwritten first, because the new layer is given its address.
    SK_LayerOutput& Make(const VectorArray& points)
    {
        perimeter.Copy(points);
        output = std::make_unique<SK_LayerOutput>(
            &document, nullptr, &frame, &name, &perimeter, index, index, count, gapTable, &sheets, q, q, q, q, q, q,
            q, q, false, false, false, false, 0.75, false, false, false, 0.046875, 0.0, 0.0, 0.0, 0.0, 0.0, false,
            false, false, false, 0.125, 0.125, false, false, start, start, pattern, pattern, distance, distance,
            false, false, collection);
        return *output;
    }

    // Sets the size as well as the values, so the list passed in is the whole array.
    static void Edges(GenVec& edges, std::initializer_list<double> values)
    {
        edges.Create(int(values.size()));
        int i = 0;
        for (double v : values)
            edges[i++] = v;
    }

    // Passes the same frame twice. The result is the number of files, named base + "_1.dxf",
    // "_2.dxf" and so on; 0 means that the export was stopped.
    int Write(SK_LayerOutput& layer)
    {
        return layer.WriteSectionFiles(base.c_str(), CStringArray(), Transform(), Transform(), false, 0, 0, 0, 0, 0);
    }

    ScratchFolder folder;
    std::string base = folder / "1_of_2-Shield_0P5000";
    // Holds the answers to message boxes, which a test must give before the call that raises them.
    platform::testing::ScriptedUi ui;
    CTDoc document;
    Transform frame;
    CString name = "Layer";
    VectorArray perimeter;
    int index = 0, count = 2, pattern = 8;
    CString gapTable, collection;
    SK_AvailableMaterials sheets;
    double q = 3.0, start = 0.0, distance = 1.5;
    // Declared last so that it is destroyed first, while the document, frame, perimeter and other
    // members whose addresses it was given still exist.
    std::unique_ptr<SK_LayerOutput> output;
};

TEST_F(SectionFiles, ALayerWithoutConstructionGapsIsOneDrawingOfItsWholePerimeter)
{
    // No corner has a zero coordinate, so the four extents expected below (2, 3, 50 and 40) cannot
    // be mistaken for the defaults of Drawing.
    VectorArray triangle;
    triangle.Add(Vector(50, 20, 0));
    triangle.Add(Vector(2, 40, 0));
    triangle.Add(Vector(10, 3, 0));
    SK_LayerOutput& layer = Make(triangle);
    ASSERT_EQ(Write(layer), 1);
    // Without construction gaps the perimeter is written directly and no section is kept.
    EXPECT_EQ(layer.sections->GetSize(), 0u);
    const Drawing d = Read(base + "_1.dxf");
    EXPECT_EQ(d.sections, (std::vector<std::string>{"HEADER", "TABLES", "BLOCKS", "ENTITIES"}));
    EXPECT_TRUE(d.endsWithEof);
    ASSERT_EQ(d.header.size(), 131u);
    EXPECT_EQ(d.header.front(), "$ACADVER");
    EXPECT_EQ(d.header.back(), "$PSLTSCALE");
    EXPECT_EQ(d.extMin[0], 2.0);
    EXPECT_EQ(d.extMin[1], 3.0);
    EXPECT_EQ(d.extMax[0], 50.0);
    EXPECT_EQ(d.extMax[1], 40.0);
    EXPECT_EQ(d.layers, (std::vector<std::string>{"0", "PERIMETER_0P000", "NAIL_HOLES", "STUD_HOLES", "STUD_CHANNELS",
                                                  "WASHERS_DRILL_THROUGH", "WASHERS_PILOT", "LAP_POINT_1",
                                                  "LAP_POINT_2", "LAP_POINT_3", "LABELS2", "LABELS"}));
    // three vertices, the first repeated, then the end of the polyline: handles 3C to 40; the direction
    // text comes next
    ASSERT_GE(d.handles.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(d.handles.begin(), d.handles.begin() + 6),
              (std::vector<std::string>{"3C", "3D", "3E", "3F", "40", "41"}));
    EXPECT_EQ(d.texts, (std::vector<std::string>{"Top/Fwd"}));
    ASSERT_EQ(d.outline.size(), 4u);
    EXPECT_EQ(d.outline[0], std::make_pair(50.0, 20.0));
    EXPECT_EQ(d.outline[3], std::make_pair(50.0, 20.0));
    const std::string text = ScratchFolder::Read(base + "_1.dxf");
    // The 18 characters are 8 for ENDSEC, 5 for the code line and 5 for EOF, each with its CR LF.
    // Nothing may follow them.
    EXPECT_EQ(text.substr(text.size() - 18), "ENDSEC\r\n  0\r\nEOF\r\n");
}

TEST_F(SectionFiles, NoFileForALayerThatWasNotWorkedOut)
{
    SK_LayerOutput& layer = Make(SampledRectangle());
    layer.ok = false;
    // The section itself is a full outline, which leaves the cleared ok flag as the reason for the
    // refusal. The file is looked for as well, since a false result alone would not show that none
    // was created.
    SK_InverseNestedSection whole(SampledRectangle());
    EXPECT_FALSE(layer.WriteSectionDxf(whole, (base + "_x.dxf").c_str(), CStringArray(), 0, false, Transform(),
                                       Transform(), false, 0, 0, 0, 0, 0));
    EXPECT_FALSE(std::filesystem::exists(base + "_x.dxf"));
}

TEST_F(SectionFiles, OneCutAcrossXMakesTwoSectionsWithTheirCutCorners)
{
    SK_LayerOutput& layer = Make(SampledRectangle());
    // Three edges bound two columns. The outer ones, -1 and 11, lie outside the outline from 0 to
    // 10, so only 4.5 cuts it; the gap count of 1 set below matches that one inner edge.
    Edges(layer.sheetEdgesX, {-1, 4.5, 11});
    Edges(layer.sheetEdgesY, {-1, 7});
    layer.constructionGapCountX = 1;
    ASSERT_EQ(Write(layer), 2);
    ASSERT_EQ(layer.sections->GetSize(), 2u);
    const SK_InverseNestedSection& first = *layer.sections->GetAt(0);
    std::vector<std::pair<double, double>> points;
    for (INT_PTR i = 0; i < first.GetSize(); ++i)
        points.emplace_back(first[i].x, first[i].y);
    // Counter-clockwise from the upper cut corner. The top run keeps (4, 6) after the corner,
    // while the bottom run goes from (3, 0) straight to (4.5, 0).
    const std::vector<std::pair<double, double>> expected = {
        {4.5, 6}, {4, 6}, {3, 6}, {2, 6}, {1, 6}, {0, 6}, {0, 5}, {0, 4}, {0, 3},
        {0, 2},   {0, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}, {4.5, 0}};
    EXPECT_EQ(points, expected);
    EXPECT_TRUE(first.hasTopRight && first.hasBottomRight);
    EXPECT_EQ(first.topRight.x, 4.5);
    EXPECT_EQ(first.bottomRight.y, 0.0);
    EXPECT_TRUE(first.leftOnPerimeter && first.bottomOnPerimeter && first.topOnPerimeter);
    // The right side is the cut, so it is the one side of this section that is not part of the
    // layer's own outline.
    EXPECT_FALSE(first.rightOnPerimeter);
    const SK_InverseNestedSection& second = *layer.sections->GetAt(1);
    EXPECT_EQ(second[0].x, 10.0);
    EXPECT_EQ(second[0].y, 3.0);
    // The second section ends at (10, 2): the closing (10, 3) of the sampled outline is not
    // repeated in it.
    EXPECT_EQ(second[second.GetSize() - 1].y, 2.0);
    EXPECT_EQ(second.topLeft.x, 4.5);
    EXPECT_EQ(second.bottomLeft.y, 0.0);
    // The drawing closes the outline by writing the first vertex again, hence one more than the
    // section has.
    EXPECT_EQ(Read(base + "_2.dxf").outline.size(), size_t(second.GetSize()) + 1);
    EXPECT_TRUE(std::filesystem::exists(base + "_1.dxf"));
}

TEST_F(SectionFiles, AnInteriorCellGetsItsCornersAndTinySectionsAskFirst)
{
    SK_LayerOutput& layer = Make(SampledRectangle());
    // Four edges each way give nine cells. The middle one, from (3.5, 2.5) to (6.5, 4.5), holds no
    // perimeter point, so its outline can come only from the cut corners.
    Edges(layer.sheetEdgesX, {-1, 3.5, 6.5, 11});
    Edges(layer.sheetEdgesY, {-1, 2.5, 4.5, 7});
    layer.constructionGapCountX = 2;
    layer.constructionGapCountY = 2;
    // Two cells raise the question, and Yes to both lets the export go on.
    ui.AnswerMessageBox(IDYES, "contains only 1 points!");
    ui.AnswerMessageBox(IDYES, "contains only 1 points!");
    const int files = Write(layer);
    EXPECT_EQ(files, int(layer.sections->GetSize()));
    bool middleFound = false;
    for (unsigned long k = 0; k < layer.sections->GetSize(); ++k) {
        const SK_InverseNestedSection& s = *layer.sections->GetAt(k);
        // The corners run counter-clockwise from the top right, so index 0 is (6.5, 4.5) and index
        // 2 the opposite corner, (3.5, 2.5).
        if (s.GetSize() == 4 && s[0].x == 6.5 && s[0].y == 4.5 && s[2].x == 3.5 && s[2].y == 2.5)
            middleFound = true;
    }
    EXPECT_TRUE(middleFound);

    // One answer is enough here, because the first No ends the export. The layer from the first
    // half must not be used after the next Make.
    ui.AnswerMessageBox(IDNO, "contains only 1 points!");
    SK_LayerOutput& again = Make(SampledRectangle());
    Edges(again.sheetEdgesX, {-1, 3.5, 6.5, 11});
    Edges(again.sheetEdgesY, {-1, 2.5, 4.5, 7});
    again.constructionGapCountX = again.constructionGapCountY = 2;
    EXPECT_EQ(Write(again), 0) << "No stops the export";
}

TEST_F(SectionFiles, TheWholeLayerShowsAsAPlaneAndItsExpansionGapsAsStripsAcrossIt)
{
    SK_LayerOutput& layer = Make(SampledRectangle());
    layer.expansionGapsEnabled = true;
    layer.expansionGapCountX = 1;
    layer.expansionGapWidthX = 0.5;
    Edges(layer.expansionGapsX, {4.0, 12.0}); // the second lies beyond the section
    Edges(layer.sheetCentresX, {2.0, 7.0});
    Edges(layer.sheetCentresY, {3.0});
    ASSERT_EQ(Write(layer), 1);
    const Drawing d = Read(base + "_1.dxf");
    // The perimeter must come first, since the outline is read from the first polyline. A single
    // GAP entry shows that one strip was drawn for the two positions given.
    EXPECT_EQ(d.entityLayers, (std::vector<std::string>{"PERIMETER_0P000", "GAP_0P5000"}));
    EXPECT_EQ(std::count(d.layers.begin(), d.layers.end(), "GAP_0P5000"), 1);
    EXPECT_EQ(std::count(d.texts.begin(), d.texts.end(), "QT-R"), 1) << "the label lines are empty";
    EXPECT_EQ(d.texts.back(), "Top/Fwd");

    CollectionArray& database = document.GetDatabase();
    BlobIndex found;
    Collection* perimeters = database.GetCollection(database.FindOrCreateCollection("Strakel Perimeters"));
    ASSERT_TRUE(perimeters->GetBlobs().FindByName("Layer1_Section0_Perimeter", found));
    const auto* outline = dynamic_cast<Plane*>(perimeters->GetBlobs().GetAt(found));
    ASSERT_NE(outline, nullptr);
    // The plane has the 33 sampled points as they are, without the extra closing vertex that a
    // drawing gets.
    EXPECT_EQ(outline->GetOutline().size(), std::size_t(SampledRectangle().GetSize()));
    EXPECT_FALSE(outline->AreFacesShown());
    Collection* gaps = database.GetCollection(database.FindOrCreateCollection("Strakel Expansion Gaps"));
    ASSERT_TRUE(gaps->GetBlobs().FindByName("Layer1_Section0_XExp_1_GAP_0P5000", found));
    const auto* strip = dynamic_cast<Plane*>(gaps->GetBlobs().GetAt(found));
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->GetOutline().size(), 4u);
    // The gap is centred on 4.0 and 0.5 wide, so its right side is at 4.0 + 0.25 = 4.25.
    EXPECT_EQ(strip->GetOutline()[0].x, 4.25);
    EXPECT_EQ(strip->GetOutline()[0].y, -0.3125); // the bottom at 4.25, extended
    // The strip reaches 0.3125 past the outline at both ends: from 0 down to -0.3125 and from 6 up
    // to 6.3125.
    EXPECT_EQ(strip->GetOutline()[1].y, 6.3125);
    EXPECT_TRUE(strip->AreFacesShown());
    EXPECT_FALSE(gaps->GetBlobs().FindByName("Layer1_Section0_XExp_2_GAP_0P5000", found));
}

TEST_F(SectionFiles, ASingleCutHasNoLabelsAndLapPointsNeedATiltedNextFrame)
{
    SK_LayerOutput& layer = Make(SampledRectangle());
    layer.singleCut = true;
    Transform top, tilted;
    tilted.SetRotation(Vector(1, 0, 0), 10.0); // about the x axis, degrees
    SK_InverseNestedSection whole(SampledRectangle());
    // Both frames are the same object here, while the later call differs only in the second frame
    // and the file name. The lap points therefore depend on the tilt.
    ASSERT_TRUE(layer.WriteSectionDxf(whole, (base + "_p.dxf").c_str(), CStringArray(), 0, false, top, top, true, 0,
                                      0, 0, 0, 0));
    Drawing d = Read(base + "_p.dxf");
    EXPECT_TRUE(d.texts.empty());
    EXPECT_EQ(d.points, 0) << "parallel frames: no lap points";

    ASSERT_TRUE(layer.WriteSectionDxf(whole, (base + "_t.dxf").c_str(), CStringArray(), 0, false, top, tilted, true,
                                      0, 0, 0, 0, 0));
    d = Read(base + "_t.dxf");
    EXPECT_EQ(d.points, 3);
    EXPECT_EQ(d.entityLayers,
              (std::vector<std::string>{"PERIMETER_0P000", "LAP_POINT_1", "LAP_POINT_2", "LAP_POINT_3"}));
    CollectionArray& database = document.GetDatabase();
    Collection* laps = database.GetCollection(database.FindOrCreateCollection("Strakel Lap Points"));
    BlobIndex found;
    ASSERT_TRUE(laps->GetBlobs().FindByName("Lap Points_Layer1_Section0", found));
    const auto* group = dynamic_cast<Container*>(laps->GetBlobs().GetAt(found));
    ASSERT_NE(group, nullptr);
    // The group holds four targets, although the drawing has only three points.
    ASSERT_EQ(group->GetTargets().GetSize(), 4u);
    EXPECT_EQ(group->GetTargets().GetAt(2)->GetName(), CString("Lap Pt. XY"));
    // every lap point lies in the tilted plane: z = y tan 10 degrees there
    for (unsigned long i = 0; i < 4; ++i) {
        const Vector& p = *group->GetTargets().GetAt(i)->GetPosition();
        // Turning about the x axis leaves y = 0 at height 0 and raises the rest in proportion: at
        // y = 6 the plane is at 6 x 0.1763, about 1.058.
        EXPECT_NEAR(p.z, p.y * std::tan(10.0 * M_PI / 180.0), 1e-9) << i;
    }
}

} // namespace section_drawing_test

namespace section_drawing_test
{

using outside_dxf_reader::LinesStartingWith;
using outside_dxf_reader::ReadWithEzdxf;

TEST_F(SectionFiles, AnOutsideReaderReadsTheDrawingWithItsLayersOutlineGapsAndLabels)
{
    SK_LayerOutput& layer = Make(SampledRectangle());
    layer.expansionGapsEnabled = true;
    layer.expansionGapCountX = 1;
    layer.expansionGapWidthX = 0.5;
    Edges(layer.expansionGapsX, {4.0, 12.0});
    Edges(layer.sheetCentresX, {2.0, 7.0});
    Edges(layer.sheetCentresY, {3.0});
    ASSERT_EQ(Write(layer), 1);
    const std::string found = ReadWithEzdxf(base + "_1.dxf");
    // The script imports ezdxf outside its try block, and the pipe includes the error stream, so a
    // missing module arrives as a traceback. None of its lines starts with "error", so without
    // this check the next one would pass.
    ASSERT_EQ(found.find("No module named"), std::string::npos) << "python3-ezdxf is not installed";
    EXPECT_TRUE(LinesStartingWith(found, "error").empty()) << found;

    const std::vector<std::string> layers = LinesStartingWith(found, "layer ");
    // Looks for these names only, in any order; the exact list for a drawing without gaps is
    // compared in the first test.
    for (const char* name : {"layer 0", "layer PERIMETER_0P000", "layer NAIL_HOLES", "layer LABELS", "layer GAP_0P5000"})
        EXPECT_NE(std::find(layers.begin(), layers.end(), name), layers.end()) << name;
    const std::vector<std::string> polylines = LinesStartingWith(found, "POLYLINE");
    EXPECT_EQ(polylines, (std::vector<std::string>{"POLYLINE PERIMETER_0P000", "POLYLINE GAP_0P5000"}));
    // The outline: every perimeter point and the first again.
    const std::vector<std::string> vertices = LinesStartingWith(found, "vertex");
    const VectorArray ring = SampledRectangle();
    // The vertex lines of both polylines are in one list, the outline's first. This guards the
    // indexing below, which reads the first 33.
    ASSERT_GT(vertices.size(), std::size_t(ring.GetSize()));
    for (int i = 0; i < int(ring.GetSize()); ++i) {
        // A stream's default number format gives the same text as the script's %g, for example
        // "vertex 10 3", so the lines can be compared as strings.
        std::ostringstream expected;
        expected << "vertex " << ring[i].x << " " << ring[i].y;
        EXPECT_EQ(vertices[std::size_t(i)], expected.str()) << i;
    }
    const std::vector<std::string> texts = LinesStartingWith(found, "text ");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "text Top/Fwd"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "text QT-R"), texts.end());
}

} // namespace section_drawing_test
