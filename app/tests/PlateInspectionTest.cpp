// The main job: the shipped inspection plan run headless on a plate whose deviations the simulator's part
// description states; what the measured job holds is checked against them.
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/measuring/CollectionInstruments.h"
#include "gdt/FeatureCheckRef.h"
#include "gdt/GDTCheckBase.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentListWrapper.h"
#include "objects/Cylinder.h"
#include "platform/ui/MessageBoxTypes.h"
#include "reports/outputs/excel/Workbook.h"
#include "reports/outputs/excel/WorkbookAddress.h"
#include "testsupport/app/BuiltProgram.h"
#include "testsupport/app/ServerPorts.h"
#include "testsupport/platform/CommandOutput.h"
#include "testsupport/platform/HtmlReader.h"
#include "testsupport/platform/MainWindowOnDocument.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace
{

namespace fs = std::filesystem;

// The program folder the build made (the program, the simulator and the shipped data), above this test.
fs::path ProgramFolder()
{
    const std::string program = BuiltProgram();
    return program.empty() ? fs::path() : fs::path(program).parent_path();
}

struct Bore {
    const char* name;
    double x, y;       // nominal axis, mm
    double size;       // radius as made minus nominal, mm
    double dx, dy;     // axis as made minus nominal, mm
};

// The plate as made: bores of 12 mm with these deviations, datum faces with a little form error. The
// position tolerance is 0.1 at maximum material condition (12 mm): H1 passes only with its bonus of
// 0.03, H3 fails.
const Bore kBores[] = {{"Bore H1", 40, 35, 0.015, 0.045, -0.030},
                       {"Bore H2", 160, 35, 0.000, -0.040, 0.020},
                       {"Bore H3", 40, 115, 0.000, 0.000, 0.060},
                       {"Bore H4", 160, 115, 0.010, -0.015, -0.030}};
constexpr double kFlatnessOfA = 0.01;

class PlateInspection : public testing::Test
{
protected:
    PlateInspection()
    {
        UseAnyFreeServerPorts();
        for (const char* file : {"inspection.dov", "inspection.mp", "checks page template.htm"})
            fs::copy_file(ProgramFolder() / "inspection" / file, fs::path(job.path()) / file);
        std::string part = "plane A 0 0 0 0 0 1 form " + std::to_string(kFlatnessOfA) + "\nplane B 0 0 0 -1 0 0 form 0.005\n"
                           "plane C 0 0 0 0 -1 0 form 0.005\ncapture 3\n";
        for (const Bore& bore : kBores)
            part += "cylinder " + std::string(bore.name + 5) + " " + std::to_string(bore.x) + " " +
                    std::to_string(bore.y) + " 0 0 0 1 radius 6 size " + std::to_string(bore.size) +
                    " position " + std::to_string(bore.dx) + " " + std::to_string(bore.dy) + " 0\n";
        ScratchFolder::Write(job / "part.txt", part);
        ScratchFolder::Write(job / "placement.txt", "unit mm\nrotation 5 -3 120\ntranslation -1800 900 250\n"
                                                    "noise 0.001\nseed 3\npart part.txt\n");
    }

    // The plan run headless on the job in its folder, started from another folder, the simulator placed by
    // the file; the program's exit code.
    int Run(const std::string& placement)
    {
        const std::string command = "cd '" + start.path() + "' && XYZ_SIMULATOR_PLACEMENT_FILE='" + placement +
                                    "' '" + (ProgramFolder() / "veltrane").string() + "' --headless '" +
                                    job / "inspection.dov" + "' /MP '" + job / "inspection.mp" +
                                    "' /DEV:INTERFACEPROGRAM=xyz_simulator >'" + job / "out.txt" +
                                    "' 2>'" + job / "err.txt" + "'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    ScratchFolder home{true};
    ScratchFolder job;
    ScratchFolder start;
};

} // namespace

TEST_F(PlateInspection, TheMeasuredJobShowsThePartAsMade)
{
    ASSERT_FALSE(ProgramFolder().empty()) << "the program is not built";
    ASSERT_EQ(Run(job / "placement.txt"), 0) << ScratchFolder::Read(job / "err.txt");
    for (const char* written :
         {"Inspection Result.dov", "Inspection Report.htm", "Inspection Report.xlsx", "Inspection Checks.htm"})
        EXPECT_TRUE(fs::is_regular_file(job / written)) << written;
    EXPECT_TRUE(fs::is_empty(start.path())) << "nothing lands in the folder the program started in";

    CTApp app;
    CTDoc measured;
    MainWindowOnDocument shown(app, measured);
    ASSERT_TRUE(measured.OnOpenDocument((job / "Inspection Result.dov").c_str()));
    Collection& collection = *measured.GetDatabase().GetActiveCollection();

    // The tracker is located where the simulator stands.
    ASSERT_EQ(collection.GetInstruments().GetSize(), 1u);
    Vector translation, angles;
    collection.GetInstruments().GetAt(InstrumentIndex(0))->GetPlacement().GetTranslationRotation(translation, angles);
    EXPECT_NEAR(translation.Distance(Vector(-1800, 900, 250)), 0.0, 0.03);
    EXPECT_NEAR(angles.Distance(Vector(5, -3, 120)), 0.0, 1e-3);

    // Each bore's fitted diameter and axis are the made ones, within the noise.
    for (const Bore& bore : kBores) {
        BlobRef found;
        ASSERT_TRUE(measured.FindObjectInActiveCollection(bore.name, Cylinder::GetThisClass(), found)) << bore.name;
        auto* cylinder = dynamic_cast<Cylinder*>(measured.GetDatabase().GetBlob(found));
        Vector axis, centre;
        ASSERT_TRUE(cylinder->GetDirection(axis) && cylinder->GetCenter(centre));
        EXPECT_NEAR(cylinder->m_diameter, 12.0 + 2 * bore.size, 0.003) << bore.name;
        const Vector atTop = centre - axis * (centre.z / axis.z);
        EXPECT_NEAR(atTop.x, bore.x + bore.dx, 0.003) << bore.name;
        EXPECT_NEAR(atTop.y, bore.y + bore.dy, 0.003) << bore.name;
    }

    // The checks, evaluated again from the stored measurements: flatness within the form error made,
    // each bore's diameter as made and its position twice its axis offset, judged with its bonus.
    auto check = [&](const std::string& name) -> GDTCheckBase* {
        FeatureCheckRef found;
        EXPECT_TRUE(collection.GetFeatureChecks().FindByName(name.c_str(), found)) << name;
        auto* gdt =
            dynamic_cast<GDTCheckBase*>(collection.GetFeatureChecks().GetAt(found.GetFeatureCheckIndex()));
        if (gdt)
            gdt->Evaluate();
        return gdt;
    };
    GDTCheckBase* flatness = check("Flatness A");
    ASSERT_TRUE(flatness);
    EXPECT_EQ(flatness->GetStatus(), FeatureCheckBase::passed);
    EXPECT_GT(flatness->GetMeasuredValue(), 0.0);
    EXPECT_LT(flatness->GetMeasuredValue(), kFlatnessOfA + 0.004);
    for (const Bore& bore : kBores) {
        GDTCheckBase* diameter = check("Diameter " + std::string(bore.name + 5));
        ASSERT_TRUE(diameter);
        EXPECT_NEAR(diameter->GetMeasuredValue(), 12.0 + 2 * bore.size, 0.003) << bore.name;
        GDTCheckBase* position = check("Position " + std::string(bore.name + 5));
        ASSERT_TRUE(position);
        EXPECT_NEAR(position->GetMeasuredValue(), 2 * std::hypot(bore.dx, bore.dy), 0.008) << bore.name;
        const bool inZone = 2 * std::hypot(bore.dx, bore.dy) <= 0.1 + 2 * bore.size;
        EXPECT_EQ(position->GetStatus(), inZone ? FeatureCheckBase::passed : FeatureCheckBase::failed) << bore.name;
    }
}

// An operator measures the part again: the plan run on its measured job adds a second tracker, which is
// located on this run's measurements of the tooling balls; its bores measured into the groups the checks hold
// are fitted under new names, and the checks judge the part as made, as the new fits do.
TEST_F(PlateInspection, TheMeasuredJobMeasuredAgainJudgesThePartAlike)
{
    ASSERT_FALSE(ProgramFolder().empty()) << "the program is not built";
    ASSERT_EQ(Run(job / "placement.txt"), 0) << ScratchFolder::Read(job / "err.txt");
    fs::rename(job / "inspection.dov", job / "template.dov");
    fs::copy_file(job / "Inspection Result.dov", job / "inspection.dov");
    ASSERT_EQ(Run(job / "placement.txt"), 0) << ScratchFolder::Read(job / "err.txt");

    CTApp app;
    CTDoc measured;
    MainWindowOnDocument shown(app, measured);
    ASSERT_TRUE(measured.OnOpenDocument((job / "Inspection Result.dov").c_str()));
    Collection& collection = *measured.GetDatabase().GetActiveCollection();
    ASSERT_EQ(collection.GetInstruments().GetSize(), 2u);
    for (int i = 0; i < 2; ++i) {
        Vector translation, angles;
        collection.GetInstruments().GetAt(InstrumentIndex(i))->GetPlacement().GetTranslationRotation(translation,
                                                                                                     angles);
        EXPECT_NEAR(translation.Distance(Vector(-1800, 900, 250)), 0.0, 0.03) << "tracker " << i;
    }
    auto evaluated = [&](const std::string& name) -> GDTCheckBase* {
        FeatureCheckRef found;
        EXPECT_TRUE(collection.GetFeatureChecks().FindByName(name.c_str(), found)) << name;
        auto* gdt = dynamic_cast<GDTCheckBase*>(collection.GetFeatureChecks().GetAt(found.GetFeatureCheckIndex()));
        if (gdt)
            gdt->Evaluate();
        return gdt;
    };
    // The page's row of a check: name, type, tolerance, zone, value, out of tolerance, verdict.
    const std::string page = ScratchFolder::Read(job / "Inspection Checks.htm");
    auto pageRow = [&](const std::string& name) {
        std::vector<std::string> cells;
        const std::size_t start = page.find("<tr><td>" + name + "</td>");
        if (start == std::string::npos)
            return cells;
        const std::string line = page.substr(start, page.find("</tr>", start) - start);
        for (std::size_t at = line.find("<td>"); at != std::string::npos; at = line.find("<td>", at + 4))
            cells.push_back(line.substr(at + 4, line.find("</td>", at) - at - 4));
        return cells;
    };
    for (size_t b = 0; b < std::size(kBores); ++b) {
        const Bore& bore = kBores[b];
        const std::string refitted = "Bore H" + std::to_string(b + 5);
        BlobRef found;
        ASSERT_TRUE(measured.FindObjectInActiveCollection(refitted.c_str(), Cylinder::GetThisClass(), found))
            << refitted;
        const double fitted = dynamic_cast<Cylinder*>(measured.GetDatabase().GetBlob(found))->m_diameter;
        EXPECT_NEAR(fitted, 12.0 + 2 * bore.size, 0.003) << refitted;
        GDTCheckBase* diameter = evaluated("Diameter " + std::string(bore.name + 5));
        ASSERT_TRUE(diameter);
        EXPECT_NEAR(diameter->GetMeasuredValue(), fitted, 0.003) << bore.name;
        const std::vector<std::string> row = pageRow("Diameter " + std::string(bore.name + 5));
        ASSERT_EQ(row.size(), 7u) << bore.name;
        const double shown = std::stod(row[4]);
        EXPECT_NEAR(shown, fitted, 0.003) << bore.name;
        EXPECT_EQ(row[6], shown >= 12.0 && shown <= 12.06 ? "PASSED" : "FAILED") << bore.name;
        GDTCheckBase* position = evaluated("Position " + std::string(bore.name + 5));
        ASSERT_TRUE(position);
        EXPECT_NEAR(position->GetMeasuredValue(), 2 * std::hypot(bore.dx, bore.dy), 0.008) << bore.name;
    }
}

// The workbook's sheet and the HTML page of the checks give each check's tolerance, value and verdict as the
// measured job's own evaluation gives them.
TEST_F(PlateInspection, TheReportsCarryEveryCheckWithItsToleranceValueAndVerdict)
{
    ASSERT_FALSE(ProgramFolder().empty()) << "the program is not built";
    ASSERT_EQ(Run(job / "placement.txt"), 0) << ScratchFolder::Read(job / "err.txt");
    CTApp app;
    ASSERT_TRUE(app.GetInstrumentList().Load((ProgramFolder().string() + "/").c_str(), true));
    CTDoc measured;
    MainWindowOnDocument shown(app, measured);
    ASSERT_TRUE(measured.OnOpenDocument((job / "Inspection Result.dov").c_str()));
    CollectionFeatureChecks& checks = measured.GetDatabase().GetActiveCollection()->GetFeatureChecks();
    ASSERT_EQ(checks.GetSize(), 9u);

    Excel::Workbook workbook;
    CString error;
    ASSERT_TRUE(workbook.OpenWorkbook((job / "Inspection Report.xlsx").c_str(), error)) << error.GetString();
    auto cell = [&](const std::string& at) {
        workbook.SetCursor(Excel::WorkbookAddress(("GD&T Checks!" + at).c_str()));
        Excel::CellValue value;
        EXPECT_TRUE(workbook.ReadValue(value, error)) << at << ": " << error.GetString();
        return value;
    };
    const char* titles[] = {"Check", "Type", "Tolerance", "Zone with Bonus", "Value", "Out of Tolerance", "Result"};
    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(cell(std::string(1, char('A' + column)) + "1").text, titles[column]);
    const std::string page = ScratchFolder::Read(job / "Inspection Checks.htm");
    EXPECT_NE(page.find("VX Filename"), std::string::npos) << "the page carries the job's system information";
    EXPECT_NE(page.find("Inspection Result.dov"), std::string::npos) << "the reports name the saved job";
    const std::string report = ScratchFolder::Read(job / "Inspection Report.htm");
    EXPECT_NE(report.find("Inspection Result"), std::string::npos);
    // The tracker's model, as the program's list of models names it.
    const std::size_t model = report.find("Instrument 0     Model:  ");
    ASSERT_NE(model, std::string::npos);
    EXPECT_NE(report[model + 25], '<') << report.substr(model, 80);
    for (unsigned long i = 0; i < checks.GetSize(); ++i) {
        auto* check = dynamic_cast<GDTCheckBase*>(checks.GetAt(FeatureCheckIndex(int(i))));
        ASSERT_TRUE(check);
        check->Evaluate();
        CString type, upper, lower;
        check->GetTypeName(type);
        check->GetToleranceText(upper, lower);
        const std::string name = check->GetName().GetString();
        const char* verdict = check->GetStatus() == FeatureCheckBase::passed ? "PASSED" : "FAILED";
        if (name == "Position H3") {
            EXPECT_STREQ(verdict, "FAILED") << "its axis lies beyond its zone";
        }
        const std::string row = std::to_string(i + 2);
        EXPECT_EQ(cell("A" + row).text, name.c_str());
        EXPECT_EQ(cell("B" + row).text, type);
        EXPECT_EQ(cell("C" + row).text, upper.Trim());
        // A position's zone grows with its bore's size beyond 12.000 (the summary's "with bonus"); the
        // distance out of tolerance is 0 within and the excess beyond.
        const bool position = name.rfind("Position ", 0) == 0;
        const double excess = std::max(0.0, check->GetOutOfTolerance());
        const double zone = check->GetMeasuredValue() - 2 * check->GetOutOfTolerance();
        const Excel::CellValue zoneCell = cell("D" + row);
        if (position) {
            EXPECT_EQ(zoneCell.kind, Excel::CellValue::Number) << name;
            EXPECT_NEAR(zoneCell.number, zone, 1e-9) << name;
            EXPECT_GE(zoneCell.number, 0.1 - 1e-9) << name;
        } else {
            EXPECT_NE(zoneCell.kind, Excel::CellValue::Number) << name;
        }
        const Excel::CellValue value = cell("E" + row);
        EXPECT_EQ(value.kind, Excel::CellValue::Number) << name;
        EXPECT_NEAR(value.number, check->GetMeasuredValue(), 1e-9) << name;
        const Excel::CellValue out = cell("F" + row);
        EXPECT_EQ(out.kind, Excel::CellValue::Number) << name;
        EXPECT_NEAR(out.number, excess, 1e-9) << name;
        EXPECT_EQ(out.number > 0.0, check->GetStatus() != FeatureCheckBase::passed) << name;
        EXPECT_EQ(cell("G" + row).text, verdict) << name;

        // The page's row, read cell by cell.
        const std::size_t start = page.find("<tr><td>" + name + "</td>");
        ASSERT_NE(start, std::string::npos) << name;
        const std::string line = page.substr(start, page.find("</tr>", start) - start);
        std::vector<std::string> cells;
        for (std::size_t at = line.find("<td>"); at != std::string::npos; at = line.find("<td>", at + 4))
            cells.push_back(line.substr(at + 4, line.find("</td>", at) - at - 4));
        ASSERT_EQ(cells.size(), 7u) << line;
        EXPECT_EQ(cells[1], type.GetString()) << name;
        EXPECT_EQ(cells[2], upper.Trim().GetString()) << name;
        if (position) {
            EXPECT_NEAR(std::stod(cells[3]), zone, 1e-5) << name;
        } else {
            EXPECT_EQ(cells[3], "") << name;
        }
        EXPECT_NEAR(std::stod(cells[4]), check->GetMeasuredValue(), 1e-5) << name;
        EXPECT_NEAR(std::stod(cells[5]), excess, 1e-5) << name;
        EXPECT_EQ(cells[6], verdict) << name;
    }
}

// The measured job turned into inches, and that inch job saved and opened again: every check gives the
// part's own values in inches and the verdicts of the millimetre job.
TEST_F(PlateInspection, TheMeasuredJobInInchesJudgesThePartAlike)
{
    ASSERT_FALSE(ProgramFolder().empty()) << "the program is not built";
    ASSERT_EQ(Run(job / "placement.txt"), 0) << ScratchFolder::Read(job / "err.txt");
    CTApp app;
    // The tracker finds its model in the program's list, as when the program opens the job.
    ASSERT_TRUE(app.GetInstrumentList().Load((ProgramFolder().string() + "/").c_str(), true));
    platform::testing::ScriptedUi ui;
    struct Verdict {
        double value;
        FeatureCheckBase::FeatureCheckStatus status;
    };
    auto judge = [](CTDoc& doc) {
        std::map<std::string, Verdict> verdicts;
        CollectionFeatureChecks& checks = doc.GetDatabase().GetActiveCollection()->GetFeatureChecks();
        for (unsigned long i = 0; i < checks.GetSize(); ++i) {
            auto* check = dynamic_cast<GDTCheckBase*>(checks.GetAt(FeatureCheckIndex(int(i))));
            check->Evaluate();
            verdicts[check->GetName().GetString()] = {check->GetMeasuredValue(), check->GetStatus()};
        }
        return verdicts;
    };
    CTDoc measured;
    MainWindowOnDocument shown(app, measured);
    ASSERT_TRUE(measured.OnOpenDocument((job / "Inspection Result.dov").c_str()));
    const std::map<std::string, Verdict> millimetres = judge(measured);
    ASSERT_EQ(millimetres.size(), 9u);
    EXPECT_EQ(millimetres.at("Position H3").status, FeatureCheckBase::failed);
    EXPECT_EQ(millimetres.at("Position H1").status, FeatureCheckBase::passed) << "on its bonus";

    ui.AnswerMessageBox(IDYES, "from Millimeters to Inches");
    ASSERT_TRUE(measured.ConvertModelUnits(4));
    auto expectSame = [&](const std::map<std::string, Verdict>& inches, const char* what) {
        ASSERT_EQ(inches.size(), millimetres.size()) << what;
        for (const auto& [name, verdict] : millimetres) {
            EXPECT_EQ(inches.at(name).status, verdict.status) << what << ": " << name;
            EXPECT_NEAR(inches.at(name).value * 25.4, verdict.value, 1e-6) << what << ": " << name;
        }
    };
    expectSame(judge(measured), "turned into inches");
    const std::string inchJob = job / "inches.dov";
    ASSERT_TRUE(measured.SaveTo(inchJob.c_str()));
    CTDoc opened;
    MainWindowOnDocument shownOpened(app, opened);
    ASSERT_TRUE(opened.OnOpenDocument(inchJob.c_str()));
    expectSame(judge(opened), "saved and opened");
}

TEST_F(PlateInspection, ASimulatorThatCannotStartEndsTheRunWithTheReason)
{
    ASSERT_FALSE(ProgramFolder().empty()) << "the program is not built";
    EXPECT_EQ(Run(job / "no such placement.txt"), 4);
    const std::string errors = ScratchFolder::Read(job / "err.txt");
    EXPECT_NE(errors.find("The instrument interface ended before it was ready."), std::string::npos) << errors;
    EXPECT_NE(errors.find("the plan stopped before step"), std::string::npos) << errors;
    EXPECT_FALSE(fs::exists(job / "Inspection Result.dov"));
}

// The job's files as their readers see them: every page closes each element it opens, the checks' page
// heads its table with a heading row that repeats in print, the workbook's features sheet prints at a
// readable size, and no two files of the folder have names that differ only in letter case.
TEST_F(PlateInspection, TheReportsReadWholeInTheirReaders)
{
    ASSERT_FALSE(ProgramFolder().empty()) << "the program is not built";
    ASSERT_EQ(Run(job / "placement.txt"), 0) << ScratchFolder::Read(job / "err.txt");
    std::map<std::string, std::string> lowered;
    for (const fs::directory_entry& entry : fs::directory_iterator(job.path())) {
        const std::string name = entry.path().filename().string();
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        const auto [other, added] = lowered.emplace(lower, name);
        EXPECT_TRUE(added) << name << " and " << other->second;
    }
    for (const char* page : {"Inspection Report.htm", "Inspection Checks.htm"}) {
        const ReadHtml read = ReadHtmlFile(job / page);
        EXPECT_EQ(read.fault, "") << page;
        EXPECT_GE(read.tags.count("thead"), 1u) << page;
    }
    if (std::system("/usr/bin/python3 -c 'import openpyxl' 2>/dev/null") != 0)
        GTEST_SKIP() << "python3-openpyxl is not installed";
    // The features sheet across a landscape page, one page wide: the scale that fitting its columns
    // (in the spreadsheet's pixels) to the page's printable width gives its 11-point font.
    ScratchFolder::Write(job / "scale.py", R"(import sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1])['Sheet1']
setup = sheet.page_setup
pixels = 0
for column in range(1, sheet.max_column + 1):
    width = sheet.column_dimensions[openpyxl.utils.get_column_letter(column)].width or 8.43
    pixels += int(width * 7 + 0.5) + 5
printable = ((11 if setup.orientation == 'landscape' else 8.5) - 2 * 0.7) * 96
print(setup.orientation, sheet.sheet_properties.pageSetUpPr.fitToPage, setup.fitToWidth or 1,
      '%.1f' % (11 * min(1, printable / pixels)))
)");
    std::istringstream seen(
        CommandOutput("/usr/bin/python3 '" + job / "scale.py" + "' '" + job / "Inspection Report.xlsx" + "'"));
    std::string orientation, fit, wide;
    double points = 0;
    ASSERT_TRUE(seen >> orientation >> fit >> wide >> points) << seen.str();
    EXPECT_EQ(orientation, "landscape");
    EXPECT_EQ(fit + " " + wide, "True 1") << "one page wide";
    EXPECT_GE(points, 9.0) << "the sheet's text as printed, in points";
}
