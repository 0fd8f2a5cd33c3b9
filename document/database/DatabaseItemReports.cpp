// Report services of every item: the HTML form of its report table, and the GD&T items that share
// its features.
#include "document/database/DatabaseItem.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "gdt/DatumBase.h"
#include "gdt/FeatureCheckBase.h"
#include "platform/core/Arrays.h"
#include "reports/GReportTable.h"
#include "reports/outputs/html/HtmlText.h"

#include <algorithm>

namespace
{
// A list that only lends its features.
class BorrowedFeatures : public BKWObArray<GDTFeatureBase>
{
public:
    ~BorrowedFeatures() override { RemoveAll(); }
};

void GatherFeatures(DatabaseItem& item, BorrowedFeatures& features)
{
    // A datum whose feature is not set yet has none to share.
    if (auto* datum = DYNAMIC_DOWNCAST(DatumBase, &item)) {
        if (datum->GetFeature())
            features.Add(datum->GetFeature());
    } else if (auto* check = DYNAMIC_DOWNCAST(FeatureCheckBase, &item)) {
        for (unsigned long i = 0; i < check->GetFeatures().GetSize(); ++i)
            features.Add(check->GetFeatures().GetAt(i));
    }
}

bool HasFeatureWithIdentifier(FeatureCheckBase& check, const CString& identifier)
{
    for (unsigned long i = 0; i < check.GetFeatures().GetSize(); ++i) {
        if (check.GetFeatures().GetAt(i)->GetIdentifier() == identifier)
            return true;
    }
    return false;
}
} // namespace

void DatabaseItem::WriteHtmlReportTable(CStringArray& lines)
{
    GReportTable table;
    GetReportTable(table);
    CString text;
    // A well-formed block: however many items a page holds, none lies inside another's division. In
    // print the title stays on the page of the table, whose heading rows repeat on every page.
    text.Format("<br><p style=\"break-after: avoid\"><big><strong> %s</strong></big></p><div align=\"left\">\n",
                html::Escape(table.GetTitle()).GetString());
    lines.Add(text);
    UINT rows;
    UINT columns;
    table.GetDimensions(rows, columns);
    text.Format("<table border=\"2\" cellpadding=\"2\" style=\"border-collapse: collapse\" width=\"%d%%\"  "
                "bordercolorlight=\"#0000FF\" bordercolordark=\"#0000FF\">",
                table.widthPercent);
    lines.Add(text);
    const UINT headingRows = std::min(rows, UINT(std::max(0, table.GetHeaderRowCount())));
    for (UINT row = 0; row < rows; ++row) {
        if (row == 0 && headingRows > 0)
            lines.Add("<thead>");
        lines.Add("<tr>");
        for (UINT column = 0; column < columns; ++column) {
            CStringArray cell;
            int span = 1;
            table.GetCellHtml(row, column, cell, span);
            lines.Append(cell);
            if (span > 1)
                column += UINT(span - 1);
        }
        lines.Add("</tr>\n");
        if (row + 1 == headingRows)
            lines.Add("</thead>\n");
    }
    lines.Add("</table>\n</div>\n");
    lines.Add("<p>&nbsp;</p>\n<p>&nbsp;</p>\n");
}

void DatabaseItem::GetReferencingGDTItems(BKWObArray<DatabaseItem>& out)
{
    BorrowedFeatures features;
    GatherFeatures(*this, features);
    CTDoc* doc = GetCurrentDoc();
    if (features.GetSize() == 0 || !doc)
        return;
    CollectionArray& database = doc->GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        Collection* collection = database.GetAt(c);
        CollectionGDTDatums& datums = collection->GetDatums();
        for (unsigned long i = 0; features.GetSize() == 1 && i < datums.GetSize(); ++i) {
            DatumBase* datum = datums.BKWObArray<DatumBase>::GetAt(i);
            if (datum != this && datum->GetFeature() &&
                datum->GetFeature()->GetIdentifier() == features.GetAt(0)->GetIdentifier())
                out.Add(datum);
        }
        CollectionFeatureChecks& checks = collection->GetFeatureChecks();
        for (unsigned long i = 0; i < checks.GetSize(); ++i) {
            FeatureCheckBase* check = checks.BKWObArray<FeatureCheckBase>::GetAt(i);
            if (check == this || check->GetFeatures().GetSize() != features.GetSize())
                continue;
            bool allMatch = true;
            for (unsigned long f = 0; allMatch && f < features.GetSize(); ++f)
                allMatch = HasFeatureWithIdentifier(*check, features.GetAt(f)->GetIdentifier());
            if (allMatch)
                out.Add(check);
        }
    }
}
