// File > Import > Custom Formats > "Digital Network Level measurements".
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/InstrumentRef.h"
#include "instruments/devices/level/DigitalLevel.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"

namespace
{
// Asks for a level data file, creates a digital level instrument to own the measurements, and lets
// that instrument read the file. The instrument has to exist before the read, so a failed read
// takes it out of the job again. Both outcomes end in one message box showing the lines that the
// read filled in.
constexpr WORD kDigitalLevelTypeCode = 74;
constexpr WORD kDefaultModelCode = 39;
} // namespace

void CTDoc::ImportLevelMeasurements()
{
    CFileDialog dialog(TRUE, "csv", "*.csv", OFN_ENABLESIZING,
                       "Level Data File (*.csv)|*.csv|All Files (*.*)|*.*||");
    // lpstrTitle holds only a pointer, so this string has to stay alive until DoModal returns.
    const CString title = BKWLang.Get("Level Measurements .csv:  <group>, <target>, <elevation>");
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() != IDOK)
        return;
    AddInstrumentOptions options;
    options.m_typeCode = kDigitalLevelTypeCode;
    options.m_modelCode = kDefaultModelCode;
    InstrumentRef added;
    // The reference is looked up only when AddInstrument reports success; otherwise the pointer is
    // null and the command ends here.
    Instrument* instrument = AddInstrument(options, added, nullptr, nullptr, false) ? GetDatabase().GetInstrument(added) : nullptr;
    if (!instrument)
        return;
    CStringArray lines;
    auto* level = DYNAMIC_DOWNCAST(DigitalLevel, instrument);
    if (level && level->ImportLevelData(dialog.GetPathName(), lines))
        lines.InsertAt(0, BKWLang.Get("New Digital Network Level instrument added to contains the measurements from the file."));
    else
        GetDatabase().RemoveInstrument(instrument->GetRef());
    UpdateTreeAndView();
    CString text;
    StringHelper::ArrayToMultiLineString(lines, text);
    AfxMessageBox(text, MB_OK);
}
