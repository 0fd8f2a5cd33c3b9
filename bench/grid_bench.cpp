// The grid model with 100 000 rows: filling it with texts and numbers, sorting it by a numeric
// column, and exporting it as text and as a workbook.
#include "bench/BenchFiles.h"
#include "controls/grid/CGridControl.h"
#include "controls/grid/GridControlExporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>

namespace {
constexpr ROWCOL kRows = 100'000;
// Cell rows and columns are numbered from 1 here: column 1 holds a text name and columns 2 to 6
// hold numbers, so a filled grid has 100,000 names and 500,000 numbers.
constexpr ROWCOL kCols = 6;

void Fill(CGridControl& grid)
{
    grid.SetRowCount(kRows);
    grid.SetColCount(kCols);
    // The fixed seed repeats the same values on each call, so the benchmarks work on equal grids.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-5000.0, 5000.0);
    for (ROWCOL r = 1; r <= kRows; ++r) {
        CString name;
        name.Format("P%lu", static_cast<unsigned long>(r));
        grid.SetCellText(r, 1, name);
        for (ROWCOL c = 2; c <= kCols; ++c)
            grid.SetCellDouble(r, c, coordinate(random), 4);
    }
}

void BM_GridFill(benchmark::State& state)
{
    for (auto _ : state) {
        CGridControl grid;
        Fill(grid);
        benchmark::DoNotOptimize(grid.GetRowCount());
    }
}
BENCHMARK(BM_GridFill)->Unit(benchmark::kMillisecond);

void BM_GridSort(benchmark::State& state)
{
    CGridControl grid;
    Fill(grid);
    // The grid isn't refilled between rounds, so each sort starts from the order the last one
    // left. The column runs 2, 3, 4, 5, 6, then 2 again, skipping the names.
    ROWCOL col = 2;
    for (auto _ : state) {
        grid.SortByColumn(col);
        col = col == kCols ? 2 : col + 1; // each round sorts a column not yet in order
    }
}
BENCHMARK(BM_GridSort)->Unit(benchmark::kMillisecond);

void BM_GridExport(benchmark::State& state)
{
    CGridControl grid;
    Fill(grid);
    const std::filesystem::path path =
        BenchTempPath(state.range(0) ? "grid.xlsx" : "grid.txt");
    for (auto _ : state) {
        // The range starts at row 0, one above the first row Fill writes, and at column 1.
        const CGXRange all(0, 1, kRows, kCols);
        const bool written = state.range(0) ? GridControlExporter(grid).ExportWorkbook(path.c_str(), all)
                                            : GridControlExporter(grid).WriteTextFile(path.c_str(), all);
        if (!written)
            state.SkipWithError("export failed");
    }
    // Runs after a failed export too, since SkipWithError doesn't leave the function.
    std::filesystem::remove(path);
}
BENCHMARK(BM_GridExport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace
