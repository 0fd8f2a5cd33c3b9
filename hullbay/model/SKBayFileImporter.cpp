/*
 * Turns the lines of a bay configuration into header values and layers of an SKBay.
 * ReadConfiguration guards ReadBayFile against file exceptions; the work runs strictly forward,
 * header first and then rows, and each value goes into the bay at once, so nothing is rolled back.
 * Closure rows add no layer, and washer rows are summed and handed to the next layer that is kept.
 * Waiting messages are handled before each row, and a set StopNow ends the read. MakeSingleCutBay
 * needs no file and builds its bay in code.
 */
#include "hullbay/model/SKBayFileImporter.h"

#include "hullbay/model/HullBayText.h"
#include "hullbay/model/SKBay.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/StopNow.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "platform/core/CStdioFile.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CWinApp.h"

#include <climits>
#include <ctime>

namespace
{

constexpr int kHeaderLines = 20;

bool IsName(const CString& item, const char* name)
{
    return StringHelper::NameCompare(item, name) != FALSE;
}

} // namespace

namespace
{
bool ReadBayFile(const CString& path, SKBay& bay);
} // namespace

// A file that fails while it is read (a folder, a device error) ends the read as a failure.
bool SKBayFileImporter::ReadConfiguration(const CString& path, SKBay& bay)
{
    try {
        return ReadBayFile(path, bay);
    } catch (const CFileException&) {
        return false;
    }
}

namespace
{
bool ReadBayFile(const CString& path, SKBay& bay)
{
    CStdioFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeText))
        return false;
    BKWProgress progress(BKWLang.Get("Reading Bay Data..."));
    progress.SetMsg(BKWLang.Get(""));

    CString line;
    for (int number = 1; number <= kHeaderLines; ++number) {
        if (!file.ReadString(line))
            return false;
        // Item 2 is the value. The label in item 1 is not looked at, so a header line counts by
        // its position alone.
        const CString value = hullbay::CsvItem(line, 2);
        switch (number) {
        case 1:
            bay.SetHull(value);
            break;
        case 3:
            bay.SetHullSuffix(value);
            break;
        case 4:
            bay.SetBayPrefix(value);
            break;
        case 7:
            bay.SetBay(value);
            break;
        case 18:
            bay.SetClosureTemperatureText(value);
            bay.SetClosureTemperature(hullbay::LeadingNumber(value));
            break;
        default:
            break;
        }
    }
    for (int number = 21; number <= 22; ++number)
        if (!file.ReadString(line))
            return false;

    // Thickness of the washer rows gathered since the last kept layer.
    double washers = 0.0;
    long row = 0;
    while (file.ReadString(line)) {
        ProcessWaitingMessages();
        if (StopNow)
            return false;
        progress.Update(++row, 0);
        SKLayer layer;
        const CString designator = hullbay::CsvItem(line, 1);
        // This comes before the Closure test, so a bad designator fails the read even on a row
        // that would be dropped.
        if (!StringHelper::IsValidNumString(designator)) {
            CString message;
            message.Format("Format Error\nLayer designator '%s' is not a valid number.", designator.GetString());
            AfxMessageBox(message, MB_ICONERROR);
            return false;
        }
        layer.designator = hullbay::LeadingInteger(designator);
        layer.thickness = hullbay::LeadingNumber(hullbay::CsvItem(line, 2));
        layer.cutFraction = hullbay::LeadingNumber(hullbay::CsvItem(line, 3));
        const CString include = hullbay::CsvItem(line, 4);
        layer.include = include.FindOneOf("Nn") < 0;
        layer.material = hullbay::CsvItem(line, 5);
        layer.kind = hullbay::CsvItem(line, 6);
        layer.type = hullbay::CsvItem(line, 7);
        // Leaves before the washer sum is touched, so washers ahead of a closure row carry over to
        // the layer after it.
        if (IsName(layer.type, "Closure"))
            continue;
        const bool washer = IsName(layer.kind, "Washer");
        if (washers > 0.0 && !washer) {
            layer.washerThickness = washers;
            washers = 0.0;
        }
        if (washer) {
            washers += layer.thickness;
            continue;
        }
        const int tLayer = hullbay::LeadingInteger(hullbay::CsvItem(line, 8));
        // The file counts from 1 and the index from 0. INT_MIN stays as it is, because subtracting
        // 1 from it would overflow.
        layer.tLayerIndex = tLayer == INT_MIN ? INT_MIN : tLayer - 1;
        const auto bevel = [&](int side) { return hullbay::LeadingNumber(hullbay::CsvItem(line, 9 + side)); };
        layer.SetBevelA(bevel(0));
        layer.SetBevelB(bevel(1));
        layer.SetBevelC(bevel(2));
        layer.SetBevelD(bevel(3));
        const auto bar = [&](int side) { return IsName(hullbay::CsvItem(line, 13 + side), "TRUE"); };
        layer.SetBackingBarA(bar(0));
        layer.SetBackingBarB(bar(1));
        layer.SetBackingBarC(bar(2));
        layer.SetBackingBarD(bar(3));
        bay.SetTLayerIndex(layer.tLayerIndex);
        // Adds at most one per kept row and compares the designator with the count so far, not
        // with the previous designator. It must run before AddLayer, or the test for an empty bay
        // would fail on the first row.
        if (bay.GetLayerCount() == 0 || layer.designator > bay.GetLayerCountFromDesignators())
            bay.SetLayerCountFromDesignators(bay.GetLayerCountFromDesignators() + 1);
        bay.AddLayer(layer);
    }
    progress.Kill();
    return true;
}
} // namespace

bool SKBayFileImporter::MakeSingleCutBay(SKBay& bay)
{
    SKLayer layer;
    layer.thickness = 0.0;
    layer.tLayerIndex = 0;
    layer.kind = "Kind_NA";
    layer.type = "Type_NA";
    layer.material = "Matl_NA";
    bay.AddLayer(layer);
    bay.SetHull("@Single Cut Layers");
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    // Six two-digit fields and five separators make 17 characters, well within the buffer.
    std::strftime(text, sizeof text, "%m_%d_%y %H_%M_%S", &local);
    bay.SetBay(text);
    bay.SetTLayerIndex(0);
    bay.SetSingleCut(true);
    return true;
}
