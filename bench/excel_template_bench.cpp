// A report template of 2,000 planes sent to a workbook (the report's tables one after the other, each
// fitting its columns), against a peer that writes the same cells with libxlsxwriter in one pass,
// fitting each column once from a packed array of its widest text.
#include "bench/BenchFiles.h"
#include "bench/SilentPlanJob.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionReportTemplates.h"
#include "objects/Plane.h"
#include "olmarek/Transform.h"
#include "reports/GReportTable.h"
#include "reports/ReportItem.h"
#include "reports/VXReport.h"

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace excel_template_bench
{
constexpr int kObjects = 2000;

// Built once and shared by both benchmarks. It holds the same 2,000 tables twice: as a report
// whose items point at the planes, and as plain strings that the peer writes without touching the
// report classes.
struct PlanesJob : SilentPlanJob {
    PlanesJob()
    {
        document.GetDatabase().CreateDefaultCollection();
        Collection& collection = *document.GetDatabase().GetActiveCollection();
        report.SetOwnerList(&collection.GetReportTemplates());
        report.SetName("Planes");
        report.GetOutput().m_nKind = ReportOutput::ExcelFile;
        for (int i = 0; i < kObjects; ++i) {
            auto* plane = new Plane;
            plane->SetName(("Plane " + std::to_string(i)).c_str());
            Transform placement;
            // Plane 3 gets the origin (30, 1.5, 0.25) and the normal (0, 0.03, 1). The tilt
            // repeats every seven planes but the origin does not, and the i + 1 keeps plane 0 from
            // dividing by zero.
            placement.Set(Vector(i * 10.0, i * 0.5, 1.0 / (i + 1)), Vector(0, 0.01 * (i % 7), 1));
            plane->SetTransform(placement);
            collection.GetBlobs().Add(plane);
            report.GetInstructions().Add(new ReportItem(plane));
            GReportTable table;
            plane->GetReportTable(table);
            tables.push_back(Cells(table));
        }
    }
    // The table's title and cell texts, row by row, in plain containers for the peer.
    static std::vector<std::vector<std::string>> Cells(GReportTable& table)
    {
        UINT rows = 0, columns = 0;
        table.GetDimensions(rows, columns);
        // The title goes in as a first row of one cell, so a table of R rows gives R + 1 entries.
        // The peer relies on that place to tell the title from the cells.
        std::vector<std::vector<std::string>> cells{{table.GetTitle().GetString()}};
        for (UINT r = 0; r < rows; ++r) {
            cells.emplace_back();
            for (UINT c = 0; c < columns; ++c) {
                // GetCellText fills these two for each cell. They are dropped here, so the peer
                // writes every cell singly and unformatted.
                int span = 1;
                bool outOfTolerance = false;
                cells.back().push_back(table.GetCellText(r, c, span, outOfTolerance).GetString());
            }
        }
        return cells;
    }

    VXReport report;
    std::vector<std::vector<std::vector<std::string>>> tables;
};

PlanesJob& Planes()
{
    // Built on the first call. Both benchmarks call this before their loop, which keeps the
    // building out of either timing.
    static PlanesJob job;
    return job;
}

void BM_ExcelTemplateOf2000Objects(benchmark::State& state)
{
    PlanesJob& job = Planes();
    const std::string output = BenchTempPath("planes.xlsx").string();
    job.report.GetOutput().m_strFile = output.c_str();
    for (auto _ : state)
        if (!job.report.Generate(1, 0))
            state.SkipWithError("the workbook could not be written");
    std::remove(output.c_str());
}
BENCHMARK(BM_ExcelTemplateOf2000Objects)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PeerWorkbookOf2000Tables(benchmark::State& state)
{
    PlanesJob& job = Planes();
    const std::string output = BenchTempPath("peer.xlsx").string();
    for (auto _ : state) {
        lxw_workbook* workbook = workbook_new(output.c_str());
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
        // Every table goes on the same sheet, so there is one width for each column index, taken
        // over all the tables.
        std::vector<size_t> widest;
        lxw_row_t row = 0;
        for (const auto& table : job.tables) {
            for (const auto& cells : table) {
                for (size_t c = 0; c < cells.size(); ++c) {
                    worksheet_write_string(sheet, row, lxw_col_t(c), cells[c].c_str(), nullptr);
                    if (widest.size() <= c)
                        widest.resize(c + 1, 0);
                    // The title is told apart by its address, as the table's first row. A long
                    // title therefore does not widen column 0.
                    if (&cells != &table.front())
                        widest[c] = std::max(widest[c], cells[c].size());
                }
                ++row;
            }
        }
        // A widest text of 10 bytes gives a width of 10 * 1.1 + 2 = 13.
        for (size_t c = 0; c < widest.size(); ++c)
            worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), double(widest[c]) * 1.1 + 2.0, nullptr);
        // Closing is what assembles and writes the file, and it also frees the workbook, so it
        // belongs inside the timed loop.
        if (workbook_close(workbook) != LXW_NO_ERROR)
            state.SkipWithError("the peer's workbook could not be written");
    }
    std::remove(output.c_str());
}
BENCHMARK(BM_PeerWorkbookOf2000Tables)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace excel_template_bench
