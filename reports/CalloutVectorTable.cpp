// The vector callout's table and anchor.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "objects/GVector.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "reports/CalloutVector.h"
#include "view/CTView.h"

// Checks each step from the current document to the vector before fetching it, so callers need to
// test just the result for null.
GVector* CalloutVector::FindVector() const
{
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return nullptr;
    CollectionArray& database = document->GetDatabase();
    if (!database.IsValidBlobRef(m_vector))
        return nullptr;
    // A valid group reference is not enough: the blob must be a vector container and the index
    // must lie within it. With 3 vectors, indices 0 to 2 pass and 3 gives null.
    const auto* group = DYNAMIC_DOWNCAST(VectorContainer, database.GetBlob(m_vector));
    int index = m_vector.GetVectorIndex().GetIndex();
    if (!group || index < 0 || index >= group->GetVectors().GetCount())
        return nullptr;
    return database.GetVector(m_vector);
}

// Writes the anchor only when it returns true; otherwise the caller's point is left untouched.
bool CalloutVector::GetAnchor(CPoint* anchor)
{
    GVector* vector = FindVector();
    CTView* view = GetCurrentView();
    if (!vector || !view)
        return false;
    int pixel[2];
    view->WorldToScreen(vector->m_base, pixel);
    *anchor = CPoint(pixel[0], pixel[1]);
    return true;
}

void CalloutVector::RebuildTable()
{
    m_table.Clear();
    m_table.title.Empty();
    // Success here also proves that a document exists and that the vector can be looked up, so the
    // block below uses both without testing them again.
    if (FindVector()) {
        CTDoc* document = GetCurrentDoc();
        CollectionArray& database = document->GetDatabase();
        CString collection, group, name;
        GVector* vector = database.GetVectorNames(m_vector, collection, group, name);
        const VectorContainer* owner = database.GetVectorGroup(m_vector);
        // The separator goes in only after text already present: collection "A" and name "V1"
        // without the group give "A::V1", the name alone gives "V1".
        CString title;
        if (m_showCollection)
            title += collection;
        if (m_showGroup)
            title += (title.IsEmpty() ? "" : "::") + group;
        if (m_showName)
            title += (title.IsEmpty() ? "" : "::") + name;
        m_table.title = title;

        Vector d;
        document->ToWorkingRot(vector->m_vector, d);
        // Pads to ten characters with the document's decimals: at 3 decimals, 1.5 becomes "1.500"
        // behind five spaces.
        auto format = [document](double value) {
            CString text;
            text.Format("%10.*f", document->m_nDecimalPlaces, AdjustDoubleForRounding(value));
            return text;
        };
        // Counts shown rows only, so hidden components leave no gap: with dY off, dZ moves up to
        // row 1.
        UINT row = 0;
        const struct {
            BOOL shown;
            const char* label;
            double value;
        } components[] = {{m_showDX, "dX", d.x}, {m_showDY, "dY", d.y}, {m_showDZ, "dZ", d.z}};
        for (const auto& component : components) {
            if (!component.shown)
                continue;
            m_table.AddTextCell(row, 0, BKWLang.Get(component.label));
            m_table.AddTextCell(row, 1, format(component.value));
            ++row;
        }
        if (m_showMag) {
            double length = vector->GetSignedLength();
            m_table.AddTextCell(row, 0, BKWLang.Get("Mag"));
            m_table.AddTextCell(row, 1, format(length));
            ++row;
            const ColorObVX& scale = owner->GetColorScale();
            const ColorObOpt& limits = scale.GetOptions();
            // A length equal to a limit counts as within tolerance: with limits -0.5 and 0.5, 0.5
            // stays blank and 0.6 shows the plus.
            const char* indicator = length > limits.m_dHighTolerance  ? "  +  "
                                    : length < limits.m_dLowTolerance ? "  -  "
                                                                      : "     ";
            COLORREF background = RGB(255, 255, 255);
            if (scale.IsColorizing()) {
                Vector rgb = scale.GetColor(length);
                // Colour parts are scaled from the range 0 to 1 up to 0 to 255.
                background = RGB(BYTE(rgb.x * 255), BYTE(rgb.y * 255), BYTE(rgb.z * 255));
            }
            m_table.AddColoredTextCell(row, 0, indicator, background);
        }
    }
    // The notes start below whatever rows exist, so they still appear, from row 0, when no vector
    // was found.
    UINT rows = 0, columns = 0;
    m_table.GetDimensions(rows, columns);
    for (INT_PTR i = 0; i < m_textLines.GetSize(); ++i)
        m_table.AddTextCell(rows++, 0, m_textLines[i], -1);
}
