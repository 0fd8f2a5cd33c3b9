// Reports of a job with 10^5 points: the full HTML report and a workbook of the points' tables,
// each with the process's peak resident memory after the runs.
#include "bench/BenchFiles.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "reports/GReportTable.h"
#include "reports/outputs/excel/Workbook.h"
#include "reports/outputs/html/WebFullReport.h"
#include "reports/outputs/html/WebReportOptions.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
constexpr int kPoints = 100'000;
constexpr int kRowsPerTable = 1000; // the default row limit of report tables

std::string BenchPath(const char* name) { return BenchTempPath(name).string(); }

double PeakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

struct ReportedJob {
    ReportedJob()
    {
        auto* collection = new Collection;
        collection->SetName("Job");
        database.AddCollection(collection);
        auto* group = new Container;
        group->SetName("Scan");
        collection->GetBlobs().Add(group);
        for (int i = 0; i < kPoints; ++i)
            group->AddTarget(Vector(i * 0.001, i * 0.002, i * 0.003), CString(("P" + std::to_string(i)).c_str()), 0.0);
    }
    CollectionArray database;
};

ReportedJob& Job()
{
    static ReportedJob job;
    return job;
}

void BM_FullHtmlReport(benchmark::State& state)
{
    ReportedJob& job = Job();
    const std::string templatePath = BenchPath("template.htm"), output = BenchPath("report.htm");
    std::ofstream(templatePath) << "<html><body>\n@[Contents]\n@[?IncludePoints]@[Points]@[*IncludePoints]\n</body></html>\n";
    WebReportOptions options;
    options.m_nMaxListCount = 0;
    for (auto _ : state) {
        WebFullReport report(job.database.GetAt(0));
        report.SetOptions(&options);
        report.m_bProgress = false;
        if (!report.OpenTemplate(templatePath.c_str()) || !report.OpenOutput(output.c_str()) || !report.Build())
            state.SkipWithError("the report could not be written");
    }
    state.counters["bytes"] = double(std::filesystem::file_size(output));
    state.counters["peak_rss_mb"] = PeakResidentMegabytes();
    std::remove(templatePath.c_str());
    std::remove(output.c_str());
}
BENCHMARK(BM_FullHtmlReport)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WorkbookOfPoints(benchmark::State& state)
{
    const std::string output = BenchPath("points.xlsx");
    for (auto _ : state) {
        Excel::Workbook workbook;
        CString error;
        bool ok = workbook.NewWorkbook(error);
        for (int first = 0; ok && first < kPoints; first += kRowsPerTable) {
            GReportTable table;
            table.AddTextCell(0, 0, "Point");
            table.AddTextCell(0, 1, "X");
            table.AddTextCell(0, 2, "Y");
            table.AddTextCell(0, 3, "Z");
            for (int i = 1; i < kRowsPerTable; ++i) {
                const int point = first + i;
                table.AddTextCell(UINT(i), 0, CString(("P" + std::to_string(point)).c_str()));
                table.AddDoubleCell(UINT(i), 1, point * 0.001);
                table.AddDoubleCell(UINT(i), 2, point * 0.002);
                table.AddDoubleCell(UINT(i), 3, point * 0.003);
            }
            ok = workbook.WriteTable(table, error);
        }
        if (!ok || !workbook.SaveWorkbookAs(output.c_str(), error))
            state.SkipWithError(static_cast<const char*>(error));
    }
    state.counters["bytes"] = double(std::filesystem::file_size(output));
    state.counters["peak_rss_mb"] = PeakResidentMegabytes();
    std::remove(output.c_str());
}
BENCHMARK(BM_WorkbookOfPoints)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
