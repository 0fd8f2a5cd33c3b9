/*
 * Lists the instruments of the active collection as lines of text in a grid of one wide column.
 * The sheet is not sized beforehand: each row is appended just before it is written, and the row
 * number returned by the append is where the next text goes. An instrument takes a name, a
 * position, a rotation and a measurement count, followed by an empty row.
 */
#include "reports/sheets/CRepViewI.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/Transform.h"

IMPLEMENT_DYNCREATE(CRepViewI, CRepView)

CRepViewI::CRepViewI()
{
    m_formatIndex = InstrumentsFormat;
    m_sheetName = Translated("Instruments");
}

void CRepViewI::OnInitialUpdate()
{
    CRepView::OnInitialUpdate();
    BuildSheet();
}

// Shrinks the grid to one row before filling, so a rebuild does not append to the old list.
// Read-only is lifted for the writing and set again last.
void CRepViewI::BuildSheet()
{
    SetReadOnly(false);
    LockUpdate(true);
    SetupPageHeaderFooter();
    SetRowCount(1);
    SetColCount(1);
    SetColWidth(1, 500);
    SetStyleRange(CGXRange().SetCols(1, 1), CGXStyle().SetHorizontalAlignment(CGXStyle::AlignLeft));
    SetCurrentCell(1, 1);
    FillInstruments();
    LockUpdate(false);
    RedrawCells();
    SetReadOnly(true);
}

void CRepViewI::FillInstruments()
{
    // This row is appended even when there is no collection; the title goes to header row 0 and
    // does not use it.
    ROWCOL row = AppendRows(1);
    SetValueRange(CGXRange(0, 1), Translated("Instruments"));
    CTDoc* doc = GetDocument();
    Collection* collection = doc ? doc->GetDatabase().GetActiveCollection() : nullptr;
    if (collection) {
        CollectionInstruments& instruments = collection->GetInstruments();
        for (unsigned long i = 0; i < instruments.GetSize(); ++i) {
            Instrument& instrument = instruments[i];
            SetValueRange(CGXRange(row, 1), instrument.GetFullName());
            row = AppendRows(1);

            // The collection was reached through the document, so the document is not null here.
            // The inverse comes first in the product, taking the placement from world into working
            // coordinates: with parallel axes, a working frame at X = 100 and an instrument at X =
            // 150 give X = 50.
            const Transform working = doc->GetWorkingTransformInverse() * instrument.GetPlacement();
            const Vector position = working.GetTranslation();
            Vector rotation;
            working.GetRotation(rotation);
            const auto adjusted = [](double value) { return AdjustDoubleForRounding(value); };
            CString text;
            // Each number takes two arguments, its decimals and then its value, and they must stay
            // in the order of the format.
            text.Format("      %s %.*f   %s %.*f   %s %.*f", Translated("Position  X =").GetString(), m_decimals,
                        adjusted(position.x), Translated("Y =").GetString(), m_decimals, adjusted(position.y),
                        Translated("Z =").GetString(), m_decimals, adjusted(position.z));
            SetValueRange(CGXRange(row, 1), text);
            row = AppendRows(1);
            text.Format("      %s %.*f   %s %.*f   %s %.*f  %s", Translated("Rotation  Rx =").GetString(), m_decimals,
                        adjusted(rotation.x), Translated("Ry =").GetString(), m_decimals, adjusted(rotation.y),
                        Translated("Rz =").GetString(), m_decimals, adjusted(rotation.z),
                        Translated("(XYZ fixed angle)").GetString());
            SetValueRange(CGXRange(row, 1), text);
            row = AppendRows(1);

            // The live-reading record heads the array and is no measurement.
            const unsigned long records = instrument.GetMeasurements().GetSize();
            // The check for zero keeps the unsigned subtraction from wrapping; 5 records give 4,
            // none give 0.
            text.Format("      %s %d", Translated("Measurement Count =").GetString(), int(records > 0 ? records - 1 : 0));
            SetValueRange(CGXRange(row, 1), text);
            // This row's number is dropped on purpose of spacing: it stays empty, and the next
            // append supplies the row for the following name.
            AppendRows(1);
            row = AppendRows(1);
        }
    }
    RestoreColumnWidths();
}
