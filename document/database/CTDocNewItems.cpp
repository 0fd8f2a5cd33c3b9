// CTDoc: new job items under a default name, from the main menu and the job tree's folders.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/items/CollectionCharts.h"
#include "document/database/items/CollectionCribSheets.h"
#include "document/database/items/CollectionDynamicReports.h"
#include "document/database/items/CollectionReportTemplates.h"
#include "document/database/items/CollectionReports.h"
#include "document/database/items/CollectionVXDocs.h"
#include "document/files/VXDoc.h"
#include "reports/VXReport.h"
#include "reports/VXReportDoc.h"
#include "reports/charts/WiggleData.h"
#include "reports/charts/WiggleOpt.h"

namespace
{
// The pattern with one past the list's count, made unique in the list.
template <class List> CString DefaultName(const List& list, const char* pattern)
{
    CString name;
    name.Format(pattern, int(list.GetSize()) + 1);
    return list.MakeUniqueName(name);
}

// A new item of the list under its default name.
template <class Item, class List> Item& AddNamed(List& list, const char* pattern)
{
    auto* item = new Item;
    item->SetName(DefaultName(list, pattern));
    list.Add(item);
    return *item;
}
} // namespace

void CTDoc::AddChart(Collection& collection)
{
    int type = 0;
    if (!CollectionCharts::ChooseChartType(type))
        return;
    CollectionCharts& charts = collection.GetCharts();
    const CString name = DefaultName(charts, "Chart %d");
    ChartIndex index;
    if (!charts.CreateChart(type, index))
        return;
    Wiggle& chart = *charts.GetAt(index);
    chart.SetName(name);
    chart.GetData().MakeRandom(22, chart.GetOptions().GetValuesPerItem());
    UpdateTree();
    chart.OpenChartWindow();
}

void CTDoc::AddVXDoc(Collection& collection)
{
    VXDoc& document = AddNamed<VXDoc>(collection.GetVXDocs(), "VXDoc %d");
    UpdateTree();
    document.Open();
}

void CTDoc::AddVXReportDoc(Collection& collection)
{
    VXReportDoc& report = AddNamed<VXReportDoc>(collection.GetReports(), "VXReportDoc %d");
    UpdateTree();
    report.Show(); // nothing when its window is open already
}

void CTDoc::AddReport(Collection& collection)
{
    VXReport& report = AddNamed<VXReport>(collection.GetReportTemplates(), "VXReport %d");
    UpdateTree();
    report.ShowProperties();
}

void CTDoc::AddDynamicReport(Collection& collection)
{
    VXDynamicReport& report = AddNamed<VXDynamicReport>(collection.GetDynamicReports(), "VXDynamicReport %d");
    UpdateTree();
    report.ShowProperties();
}

void CTDoc::AddCribSheet(Collection& collection)
{
    // The operator may rename the sheet before it joins the list; it is added in any case.
    CollectionCribSheets& sheets = collection.GetCribSheets();
    auto* sheet = new CribSheet;
    sheet->SetName(DefaultName(sheets, "CribSheet %d"));
    sheet->Rename();
    sheets.Add(sheet);
    UpdateTree();
    sheet->ShowProperties();
}
