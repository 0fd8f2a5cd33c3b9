// CTDoc: new job items under a default name, from the main menu and the job tree's folders.
#include "document/CTDoc.h"

#include "document/Collection.h"
#include "document/CollectionCharts.h"
#include "document/CollectionCribSheets.h"
#include "document/CollectionReportTemplates.h"
#include "document/CollectionVXDocs.h"
#include "document/VXDoc.h"
#include "reports/VXReport.h"
#include "reports/charts/WiggleData.h"
#include "reports/charts/WiggleOpt.h"

namespace
{
// The pattern with one past the list's count, made unique in the list.
template <class List> CString DefaultName(const List& list, const char* pattern)
{
    // The count gives only a first guess. With "Chart 1" deleted out of three, two remain and the
    // guess is "Chart 3", which is still taken, so MakeUniqueName has to settle the clash.
    CString name;
    name.Format(pattern, int(list.GetSize()) + 1);
    return list.MakeUniqueName(name);
}
} // namespace

void CTDoc::AddChart(Collection& collection)
{
    int type = 0;
    if (!CollectionCharts::ChooseChartType(type))
        return;
    CollectionCharts& charts = collection.GetCharts();
    // Taken before CreateChart, so that the new chart is not counted: with two charts present the
    // name is "Chart 3".
    const CString name = DefaultName(charts, "Chart %d");
    ChartIndex index;
    if (!charts.CreateChart(type, index))
        return;
    Wiggle& chart = *charts.GetAt(index);
    chart.SetName(name);
    // The data goes in before the window opens, sized by the number of values per item that the
    // chart's options ask for.
    chart.GetData().MakeRandom(22, chart.GetOptions().GetValuesPerItem());
    chart.OpenChartWindow();
    UpdateTree();
}

void CTDoc::AddVXDoc(Collection& collection)
{
    CollectionVXDocs& documents = collection.GetVXDocs();
    auto* document = new VXDoc;
    // Named before it is added, so the count behind the default name covers only the earlier
    // documents.
    document->SetName(DefaultName(documents, "VXDoc %d"));
    documents.Add(document);
    UpdateTree();
    document->OpenInNotepad();
}

void CTDoc::AddReport(Collection& collection)
{
    CollectionReportTemplates& templates = collection.GetReportTemplates();
    auto* report = new VXReport;
    report->SetName(DefaultName(templates, "VXReport %d"));
    templates.Add(report);
    UpdateTree();
    report->ShowProperties();
}

void CTDoc::AddCribSheet(Collection& collection)
{
    CollectionCribSheets& sheets = collection.GetCribSheets();
    auto* sheet = new CribSheet;
    sheet->SetName(DefaultName(sheets, "CribSheet %d"));
    sheets.Add(sheet);
    // Comes before UpdateTree, so the tree is refreshed with whatever name the renaming leaves.
    sheet->Rename();
    UpdateTree();
    sheet->ShowProperties();
}
