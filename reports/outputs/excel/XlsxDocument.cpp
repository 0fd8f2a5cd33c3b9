/*
 * Reads, edits and writes .xlsx workbooks along two paths that share one list of sheets. A
 * document begun with CreateNew is built by libxlsxwriter in SaveNew; one read by Open keeps its
 * zip parts in Package, and SaveOpened rewrites the changed sheets as XML and zips the parts
 * again. Save picks the path by whether m_package is set. Cells read from a file carry their
 * stored XML, so details with no field of their own, such as formulas, survive a save. Rows and
 * columns count from 0 in memory and from 1 in cell names.
 */
#include "reports/outputs/excel/XlsxDocument.h"

#include "platform/doc/ReplacingFile.h"

#include <pugixml.hpp>
#include <xlsxwriter.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sstream>
#include <tuple>

namespace Excel
{

// Orders styles so that they can be keys of the maps in FormatOf and StyleSheet. Each field that
// shapes a format must take part in both lists, in the same order: a field left out would make two
// different styles compare equal, and the second would get the format of the first.
bool CellStyle::operator<(const CellStyle& o) const
{
    return std::tie(bold, fontColor, hasFill, fill, alignment, numberFormat, wrap) <
           std::tie(o.bold, o.fontColor, o.hasFill, o.fill, o.alignment, o.numberFormat, o.wrap);
}

namespace
{
// These strings are identifiers that readers of the format match character by character, so they
// must stay exactly as they are; nothing is fetched from them.
constexpr const char* kMainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr const char* kRelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* kWorksheetType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
constexpr const char* kDrawingType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing";
constexpr const char* kImageType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
constexpr const char* kCalcChainType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain";

// Turns a row and column counted from 0 into a reference such as "AB3".
std::string CellName(int row, int column)
{
    std::string letters;
    // Letters are digits of a base 26 without a zero, hence the n - 1 in both places. Column 27
    // starts with n = 28: 27 % 26 = 1 gives B, then n = 27 / 26 = 1 gives A, so the name begins
    // with "AB".
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), char('A' + (n - 1) % 26));
    return letters + std::to_string(row + 1);
}

// "B7" into row 6 and column 1; false for anything else.
bool ParseCellName(const std::string& name, int& row, int& column)
{
    // On a false return the two outputs may hold partial values, so callers use them only after
    // true. Absolute references such as "$B$7" fail too, because the first character is not a
    // letter.
    size_t i = 0;
    column = 0;
    while (i < name.size() && std::isalpha(static_cast<unsigned char>(name[i])))
        column = column * 26 + (std::toupper(static_cast<unsigned char>(name[i++])) - 'A' + 1);
    // Rejects a name without letters, one without digits, and a column past XFD, the 16384th and
    // last one of a sheet.
    if (i == 0 || i == name.size() || column > 16384)
        return false;
    row = 0;
    for (; i < name.size(); ++i) {
        // The size test runs before the next digit is added, which keeps the multiplication below
        // well inside the range of int however many digits follow.
        if (!std::isdigit(static_cast<unsigned char>(name[i])) || row > 1048576)
            return false;
        row = row * 10 + (name[i] - '0');
    }
    if (row < 1)
        return false;
    // The file counts from 1, the maps from 0; row 0 was turned away above, so neither value
    // becomes negative.
    --row;
    --column;
    return true;
}

// COLORREF holds red in its lowest byte, while the style sheet wants alpha, red, green, blue. So
// 0x000080FF (red 255, green 128, blue 0) becomes "FFFF8000"; the leading FF is full opacity.
std::string Argb(COLORREF color)
{
    char text[16];
    std::snprintf(text, sizeof text, "FF%02X%02X%02X", unsigned(color & 0xFF), unsigned((color >> 8) & 0xFF),
                  unsigned((color >> 16) & 0xFF));
    return text;
}

// Writes one element without a declaration. The raw format adds no indentation or line breaks,
// which could otherwise end up inside the text of a cell.
std::string Serialize(const pugi::xml_node& node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

// Writes a whole part; unlike Serialize, save puts an XML declaration in front when the document
// has none.
std::string SerializeDocument(const pugi::xml_document& document)
{
    std::ostringstream out;
    document.save(out, "", pugi::format_raw);
    return out.str();
}

// The part's name serves the message alone. The error is set on failure and left untouched on
// success, which Open relies on to tell a damaged worksheet from an absent one.
bool ParseXml(pugi::xml_document& document, const std::string& text, const std::string& part, std::string& error)
{
    // A cell text of blanks alone (<t xml:space="preserve"> </t>) is kept, not dropped as layout.
    pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) {
        error = "the workbook part " + part + " cannot be read: " + result.description();
        return false;
    }
    return true;
}

// A part's path from a relationship target relative to the folder.
std::string ResolveTarget(const std::string& folder, const std::string& target)
{
    // A target with a leading slash counts from the archive's root, and entries in the archive are
    // named without that slash.
    if (!target.empty() && target[0] == '/')
        return target.substr(1);
    std::string path = folder + target;
    // Resolve "../" steps.
    size_t up;
    while ((up = path.find("/../")) != std::string::npos) {
        // Removes the step together with the folder before it. For "xl/../a.xml" the match is at 2
        // and no slash comes before it, so 6 characters go from the start and "a.xml" is left.
        size_t start = path.rfind('/', up == 0 ? 0 : up - 1);
        path.erase(start == std::string::npos ? 0 : start + 1, up + 4 - (start == std::string::npos ? 0 : start + 1));
    }
    return path;
}

// Keeps the trailing slash, so a file name can be appended directly; a part at the archive's root
// gives an empty folder.
std::string FolderOf(const std::string& part)
{
    size_t slash = part.rfind('/');
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

// The relationships of a part lie in a _rels folder beside it: "xl/worksheets/sheet1.xml" has
// "xl/worksheets/_rels/sheet1.xml.rels".
std::string RelsOf(const std::string& part)
{
    return FolderOf(part) + "_rels/" + part.substr(FolderOf(part).size()) + ".rels";
}

} // namespace

// The opened workbook's archive, unpacked in memory. SaveOpened changes it part by part and then
// writes out all the entries, so parts this code does not understand are carried along unchanged.
struct XlsxDocument::Package {
    std::vector<std::pair<std::string, std::string>> entries; // in file order
    // Indexed by the number that a cell of type "s" holds, so the order must be that of the file.
    std::vector<std::string> sharedStrings;
    std::vector<std::string> sheetRelIds;

    // Null when there is no such part. The pointer leads into the vector, so a Put that appends or
    // a Remove can leave it dangling: use it before either call.
    std::string* Find(const std::string& name)
    {
        for (auto& entry : entries) {
            if (entry.first == name)
                return &entry.second;
        }
        return nullptr;
    }
    // A part that exists keeps its place in the archive; a new one goes to the end.
    void Put(const std::string& name, const std::string& bytes)
    {
        if (std::string* found = Find(name))
            *found = bytes;
        else
            entries.emplace_back(name, bytes);
    }
    // Takes out the bytes alone. Relationships and content types that name the part have to be
    // removed by the caller.
    void Remove(const std::string& name)
    {
        entries.erase(std::remove_if(entries.begin(), entries.end(), [&](auto& e) { return e.first == name; }),
                      entries.end());
    }
};

// Both are defined here, after Package, because a std::unique_ptr can destroy its object only
// where the type is complete.
XlsxDocument::XlsxDocument() = default;
XlsxDocument::~XlsxDocument() = default;

void XlsxDocument::CreateNew()
{
    // Without a package, Save takes the SaveNew path.
    m_package.reset();
    m_sheets.clear();
    m_names.clear();
    AddSheet("Sheet1");
}

// Compares without regard to case, as Excel does for sheet names; returns -1 when no sheet
// matches.
int XlsxDocument::FindSheet(const std::string& name) const
{
    for (size_t i = 0; i < m_sheets.size(); ++i) {
        if (strcasecmp(m_sheets[i].name.c_str(), name.c_str()) == 0)
            return int(i);
    }
    return -1;
}

// Returns the index of the new sheet, or -1 when the name breaks one of Excel's rules. Adding may
// reallocate the list, so references to other sheets do not outlast the call.
int XlsxDocument::AddSheet(const std::string& name)
{
    // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are passed
    // over, so a two-byte letter such as "é" counts once towards the limit of 31.
    const size_t characters = size_t(std::count_if(name.begin(), name.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    if (name.empty() || characters > 31 || name.find_first_of("[]:*?/\\") != std::string::npos || name.front() == '\'' ||
        name.back() == '\'')
        return -1;
    Sheet sheet;
    sheet.name = name;
    // Makes SaveOpened write the sheet. Its part name is still empty, which tells SaveOpened that
    // the archive has no worksheet for it yet.
    sheet.changed = true;
    m_sheets.push_back(std::move(sheet));
    return int(m_sheets.size()) - 1;
}

// Moves everything tied to a row number at or below the given row down by count. Stored cell XML
// keeps its old reference; SaveOpened renews it from the map key and notices the move by the
// difference.
void XlsxDocument::InsertRows(Sheet& sheet, int row, int count)
{
    // Only the entries at and below the row move, from the last one up.
    auto shift = [row, count](auto& map) {
        using Map = std::remove_reference_t<decltype(map)>;
        // All the nodes are taken out before the first one goes back, so a new key cannot meet one
        // that still waits to move. With rows 5 and 6 and a count of 1, putting 5 back as 6 too
        // early would collide with the old 6.
        std::vector<typename Map::node_type> moved;
        for (auto it = map.lower_bound(row); it != map.end();)
            moved.push_back(map.extract(it++));
        for (auto& node : moved) {
            // The key of an extracted node may be changed, unlike that of an element inside the
            // map, so whole rows move without a copy of their cells.
            node.key() += count;
            map.insert(std::move(node));
        }
    };
    shift(sheet.rows);
    shift(sheet.rowHeights);
    shift(sheet.storedRows);
    for (Merge& merge : sheet.merges) {
        // A merge that starts at or below the row moves whole; one that the row cuts through
        // grows. Inserting 2 rows at row 4 turns rows 3 to 5 into 3 to 7, while rows 4 to 5 become
        // 6 to 7.
        if (merge.firstRow >= row)
            merge.firstRow += count, merge.lastRow += count;
        else if (merge.lastRow >= row)
            merge.lastRow += count;
    }
    for (Picture& picture : sheet.pictures) {
        if (picture.row >= row)
            picture.row += count;
    }
    sheet.changed = true;
}

// ---- Reading ----

bool XlsxDocument::Open(const std::string& path, std::string& error)
{
    // Everything is read into local objects and handed to the members at the very end, so a failed
    // Open leaves the document as it was.
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!archive) {
        // A failed zip_open returns no archive to ask for a message, so the text is made from the
        // code through an error object of its own, which must be released after use.
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, code);
        error = std::string("the workbook cannot be opened: ") + zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        return false;
    }
    auto package = std::make_unique<Package>();
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    bool read = count >= 0;
    for (zip_int64_t i = 0; read && i < count; ++i) {
        zip_stat_t stat;
        zip_file_t* file = nullptr;
        // The size must be known and below 2 GiB before a buffer is made for it; the entry is
        // opened last, so a refused entry leaves no file handle behind.
        read = zip_stat_index(archive, zip_uint64_t(i), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) &&
               stat.size < (zip_uint64_t(1) << 31) && (file = zip_fopen_index(archive, zip_uint64_t(i), 0));
        if (!read)
            break;
        std::string bytes(size_t(stat.size), '\0');
        // Fewer bytes than the entry's stated size count as a failure, and the handle is closed in
        // either case.
        read = zip_fread(file, bytes.data(), stat.size) == zip_int64_t(stat.size);
        zip_fclose(file);
        package->entries.emplace_back(stat.name, std::move(bytes));
    }
    // The archive was only read, so it is dropped without writing. The entries are copies and
    // outlive it.
    zip_discard(archive);
    if (!read) {
        error = "the workbook's contents cannot be read";
        return false;
    }

    pugi::xml_document workbook, rels;
    const std::string* workbookXml = package->Find("xl/workbook.xml");
    const std::string* relsXml = package->Find("xl/_rels/workbook.xml.rels");
    // SaveOpened dereferences both parts without asking again, and this check is what allows it.
    if (!workbookXml || !relsXml) {
        error = "the file is not an Excel workbook";
        return false;
    }
    if (!ParseXml(workbook, *workbookXml, "xl/workbook.xml", error) ||
        !ParseXml(rels, *relsXml, "xl/_rels/workbook.xml.rels", error))
        return false;
    // The shared strings are optional: a workbook with numbers alone, or with inline text, may
    // have none.
    if (const std::string* shared = package->Find("xl/sharedStrings.xml")) {
        pugi::xml_document strings;
        if (!ParseXml(strings, *shared, "xl/sharedStrings.xml", error))
            return false;
        for (pugi::xml_node item : strings.document_element().children("si")) {
            std::string text;
            // Rich text is split into runs with a text each; they are joined, so the runs "Ab" and
            // "c" read as "Abc". The formatting of the runs stays in the archive's own part.
            for (pugi::xpath_node t : item.select_nodes(".//t"))
                text += t.node().text().get();
            package->sharedStrings.push_back(text);
        }
    }

    std::vector<Sheet> sheets;
    for (pugi::xml_node entry : workbook.document_element().child("sheets").children("sheet")) {
        Sheet sheet;
        sheet.name = entry.attribute("name").value();
        const std::string id = entry.attribute("r:id").value();
        // The sheet list gives a name and a relationship id; the relationship with that id gives
        // the worksheet's part. Its target is relative to the xl folder.
        for (pugi::xml_node rel : rels.document_element().children("Relationship")) {
            if (id == rel.attribute("Id").value())
                sheet.part = ResolveTarget("xl/", rel.attribute("Target").value());
        }
        const std::string* xml = package->Find(sheet.part);
        pugi::xml_document document;
        if (!xml || !ParseXml(document, *xml, sheet.part, error)) {
            // ParseXml has already explained a part that does not parse; an error that is still
            // empty means the part was not found.
            if (error.empty())
                error = "the worksheet " + sheet.name + " is missing from the workbook";
            return false;
        }
        for (pugi::xml_node row : document.document_element().child("sheetData").children("row")) {
            const int r = row.attribute("r").as_int() - 1;
            if (r < 0)
                continue;
            // Keeps the row's own tag with its attributes, such as height and style, but without
            // cells. SaveOpened starts from this tag and adds the cells from the map, which may
            // have changed in the meantime.
            pugi::xml_document stored;
            pugi::xml_node empty = stored.append_copy(row);
            while (empty.first_child())
                empty.remove_child(empty.first_child());
            sheet.storedRows[r] = Serialize(empty);
            for (pugi::xml_node c : row.children("c")) {
                int cr, cc;
                if (!ParseCellName(c.attribute("r").value(), cr, cc))
                    continue;
                Cell cell;
                // An unwritten cell goes back from this text, so its style and formula are kept;
                // the kind, text and number below are the values for reading. A shared string
                // index in it stays valid because saving leaves the shared strings part as it is.
                cell.storedXml = Serialize(c);
                const std::string type = c.attribute("t").value();
                if (type == "s") {
                    const size_t index = size_t(c.child("v").text().as_uint());
                    cell.kind = Cell::Text;
                    // An index past the list leaves the text empty instead of failing the whole
                    // workbook.
                    if (index < package->sharedStrings.size())
                        cell.text = package->sharedStrings[index];
                } else if (type == "inlineStr") {
                    cell.kind = Cell::Text;
                    for (pugi::xpath_node t : c.child("is").select_nodes(".//t"))
                        cell.text += t.node().text().get();
                } else if (type == "str" || type == "e") {
                    cell.kind = Cell::Text;
                    // "str" is the text result of a formula and "e" an error such as #DIV/0!; both
                    // hold their text directly in the value.
                    cell.text = c.child("v").text().get();
                } else if (c.child("v")) {
                    // Numbers, and also booleans, which are stored as 0 or 1. A cell without a
                    // value keeps the default kind and is still stored, for its style.
                    cell.kind = Cell::Number;
                    cell.number = c.child("v").text().as_double();
                }
                sheet.rows[cr][cc] = std::move(cell);
            }
        }
        for (pugi::xml_node merge : document.document_element().child("mergeCells").children("mergeCell")) {
            const std::string ref = merge.attribute("ref").value();
            const size_t colon = ref.find(':');
            Merge m;
            // "B2:D4" gives rows 1 to 3 and columns 1 to 3. A reference that does not parse on
            // both sides of the colon is left out.
            if (colon != std::string::npos && ParseCellName(ref.substr(0, colon), m.firstRow, m.firstColumn) &&
                ParseCellName(ref.substr(colon + 1), m.lastRow, m.lastColumn))
                sheet.merges.push_back(m);
        }
        sheets.push_back(std::move(sheet));
    }
    if (sheets.empty()) {
        error = "the workbook has no worksheet";
        return false;
    }
    std::vector<std::pair<std::string, std::string>> names;
    for (pugi::xml_node name : workbook.document_element().child("definedNames").children("definedName"))
        names.emplace_back(name.attribute("name").value(), name.text().get());
    // Nothing below can fail, so the old content is replaced only by a workbook that was read
    // completely.
    m_package = std::move(package);
    m_sheets = std::move(sheets);
    m_names = std::move(names);
    return true;
}

// ---- Writing ----

bool XlsxDocument::Save(const std::string& path, std::string& error)
{
    platform::ReplacingFile written(path.c_str());
    std::string reason;
    // Cleared so that the value passed on below comes from this save and not from an earlier call.
    errno = 0;
    const std::string temporary = written.GetPath().str();
    // With no temporary path neither save runs, and Commit below decides the result. The save
    // functions put their message into reason, since the final one is taken from the file object.
    if (!temporary.empty() && !(m_package ? SaveOpened(temporary, reason) : SaveNew(temporary, reason))) {
        written.Fail(errno, reason.c_str());
    } else if (!temporary.empty() && !m_package && written.CheckLostWrites(errno)) {
        // The workbook library writes the parts into temporary files of its own without looking
        // whether they took them (a full disk): what it made is read back whole, or refused.
        XlsxDocument check;
        if (!check.Open(temporary, reason))
            written.Fail(0, ("the workbook came out damaged: " + reason).c_str());
    }
    if (written.Commit())
        return true;
    error = written.GetError().str();
    return false;
}

namespace
{
// Returns the workbook's format for a style, made at its first use and reused afterwards, so
// thousands of equal cells share one format. The workbook owns the formats; the map must not
// outlive it.
lxw_format* FormatOf(lxw_workbook* workbook, std::map<CellStyle, lxw_format*>& formats, const CellStyle& style)
{
    auto found = formats.find(style);
    if (found != formats.end())
        return found->second;
    lxw_format* format = workbook_add_format(workbook);
    if (format) {
        if (style.bold)
            format_set_bold(format);
        // The library wants 0xRRGGBB, so red and blue change places: 0x000080FF becomes 0xFF8000.
        auto rgb = [](COLORREF c) { return lxw_color_t((c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF)); };
        format_set_font_color(format, rgb(style.fontColor));
        if (style.hasFill) {
            format_set_pattern(format, LXW_PATTERN_SOLID);
            format_set_bg_color(format, rgb(style.fill));
        }
        // Values outside 1 to 3 set no alignment, and the test also keeps the index inside the
        // table, whose entry 0 only fills the place.
        if (style.alignment >= 1 && style.alignment <= 3) {
            static const uint8_t align[] = {0, LXW_ALIGN_LEFT, LXW_ALIGN_CENTER, LXW_ALIGN_RIGHT};
            format_set_align(format, align[style.alignment]);
        }
        if (!style.numberFormat.empty())
            format_set_num_format(format, style.numberFormat.c_str());
        if (style.wrap)
            format_set_text_wrap(format);
    }
    formats[style] = format;
    return format;
}

// The pixels a column of the width (characters of the default font) takes, as the spreadsheet draws it.
double ColumnPixels(double width)
{
    // The default width of 8.43 gives floor(59.01 + 0.5) + 5 = 64 pixels. Below one character the
    // padding shrinks along with the width; at 1.0 both formulas give 12, so there is no jump.
    return width < 1.0 ? width * 12.0 : std::floor(width * 7.0 + 0.5) + 5.0;
}

// The pixels the sheet's grid takes across, from column A to its last cell, merge or picture.
double GridPixels(const Sheet& sheet)
{
    constexpr double kDefaultWidth = 8.43;
    int columns = 0;
    double pictures = 0.0;
    for (const auto& [row, cells] : sheet.rows)
        if (!cells.empty())
            columns = std::max(columns, cells.rbegin()->first + 1);
    for (const Merge& merge : sheet.merges)
        columns = std::max(columns, merge.lastColumn + 1);
    double pixels = 0.0;
    for (int column = 0; column < columns; ++column) {
        const auto width = sheet.columnWidths.find(column);
        pixels += ColumnPixels(width == sheet.columnWidths.end() ? kDefaultWidth : width->second);
    }
    for (const Picture& picture : sheet.pictures) {
        // A picture reaches from the left edge of its column over its own width, which may be well
        // past the last cell, so its right edge is measured apart from the columns.
        double left = 0.0;
        for (int column = 0; column < picture.column; ++column) {
            const auto width = sheet.columnWidths.find(column);
            left += ColumnPixels(width == sheet.columnWidths.end() ? kDefaultWidth : width->second);
        }
        pictures = std::max(pictures, left + picture.widthPixels);
    }
    return std::max(pixels, pictures);
}
} // namespace

// Builds the whole workbook with the library. Once workbook_new has succeeded, each way out must
// pass through workbook_close, which also frees the workbook; that is why failures are collected
// and not returned at once.
bool XlsxDocument::SaveNew(const std::string& path, std::string& error)
{
    lxw_workbook* workbook = workbook_new(path.c_str());
    if (!workbook) {
        error = "the workbook file cannot be created: " + path;
        return false;
    }
    std::map<CellStyle, lxw_format*> formats;
    lxw_error failure = LXW_NO_ERROR;
    // Keeps the first failure, which is nearest to the cause; later ones do not overwrite it.
    auto check = [&failure](lxw_error result) {
        if (failure == LXW_NO_ERROR && result != LXW_NO_ERROR)
            failure = result;
    };
    for (Sheet& sheet : m_sheets) {
        lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.name.c_str());
        if (!worksheet) {
            failure = LXW_ERROR_SHEETNAME_ALREADY_USED;
            // Leaves the loop but not the function, so that the workbook is still closed below.
            break;
        }
        for (const auto& [column, width] : sheet.columnWidths)
            check(worksheet_set_column(worksheet, lxw_col_t(column), lxw_col_t(column), width, nullptr));
        for (const auto& [row, height] : sheet.rowHeights)
            check(worksheet_set_row(worksheet, lxw_row_t(row), height, nullptr));
        // Merges come before the cells: the library fills a merged range with the text given, here
        // an empty one, and the cell loop then puts the real content into the corner. The other
        // way round, the corner's content would be blanked.
        for (const Merge& merge : sheet.merges) {
            // The lookup adds an empty cell when the corner has none, so the sheet cannot be const
            // in this loop.
            const Cell& first = sheet.rows[merge.firstRow][merge.firstColumn];
            check(worksheet_merge_range(worksheet, lxw_row_t(merge.firstRow), lxw_col_t(merge.firstColumn),
                                        lxw_row_t(merge.lastRow), lxw_col_t(merge.lastColumn), "",
                                        FormatOf(workbook, formats, first.style)));
        }
        for (const auto& [row, cells] : sheet.rows) {
            for (const auto& [column, cell] : cells) {
                lxw_format* format = cell.written ? FormatOf(workbook, formats, cell.style) : nullptr;
                // An empty text falls through to the last branch, where a blank is written only if
                // there is a format to show.
                if (cell.kind == Cell::Text && !cell.text.empty())
                    check(worksheet_write_string(worksheet, lxw_row_t(row), lxw_col_t(column), cell.text.c_str(),
                                                 format));
                else if (cell.kind == Cell::Number)
                    check(worksheet_write_number(worksheet, lxw_row_t(row), lxw_col_t(column), cell.number, format));
                else if (format)
                    check(worksheet_write_blank(worksheet, lxw_row_t(row), lxw_col_t(column), format));
            }
        }
        worksheet_fit_to_pages(worksheet, 1, 0); // printed as wide as its grid, on as many pages as it is long
        // A grid wider than a portrait page's printable width (a letter page less the default margins of
        // 0.7 inch, at 96 pixels an inch) prints across a landscape page, so at a larger scale.
        constexpr double kPortraitPixels = (8.5 - 2 * 0.7) * 96.0;
        // The limit is 7.1 * 96 = 681.6 pixels. Ten columns of default width take 640 and stay
        // upright; eleven take 704 and turn the page.
        if (GridPixels(sheet) > kPortraitPixels)
            worksheet_set_landscape(worksheet);
        for (Picture& picture : sheet.pictures) {
            lxw_image_options options{};
            // A scale of 1 leaves the picture at the size its PNG data states.
            options.x_scale = 1.0;
            options.y_scale = 1.0;
            check(worksheet_insert_image_buffer_opt(worksheet, lxw_row_t(picture.row), lxw_col_t(picture.column),
                                                    reinterpret_cast<const unsigned char*>(picture.png.data()),
                                                    picture.png.size(), &options));
        }
    }
    // Names are held without the equals sign, as the file stores them, while the library expects a
    // formula, so "Sheet1!$A$1" is passed as "=Sheet1!$A$1".
    for (const auto& [name, refersTo] : m_names)
        check(workbook_define_name(workbook, name.c_str(), ("=" + refersTo).c_str()));
    // This call does the actual writing of the file, so its result counts as much as those of the
    // cells, unless something failed before.
    const lxw_error closed = workbook_close(workbook);
    if (failure == LXW_NO_ERROR)
        failure = closed;
    if (failure != LXW_NO_ERROR) {
        error = std::string("the workbook cannot be written: ") + lxw_strerror(failure);
        return false;
    }
    return true;
}

// ---- Rewriting an opened workbook ----

namespace
{
// The styles of written cells, added to the workbook's style sheet as they are met.
class StyleSheet
{
public:
    bool Load(const std::string* xml, std::string& error)
    {
        if (!xml) {
            error = "the workbook has no style sheet";
            return false;
        }
        return ParseXml(m_document, *xml, "xl/styles.xml", error);
    }

    // Returns the style's position in cellXfs, which is the number a cell names in its s
    // attribute. A style met for the first time adds a font, a fill if it has one, and an xf that
    // ties them together by position.
    int IndexOf(const CellStyle& style)
    {
        auto found = m_indices.find(style);
        if (found != m_indices.end())
            return found->second;
        pugi::xml_node root = m_document.document_element();
        pugi::xml_node font = Append(root, "fonts", "font");
        if (style.bold)
            font.append_child("b");
        font.append_child("sz").append_attribute("val") = "11";
        font.append_child("color").append_attribute("rgb") = Argb(style.fontColor).c_str();
        font.append_child("name").append_attribute("val") = "Calibri";
        // Without a fill the xf points at the first entry of the list, which by convention is the
        // empty fill.
        int fillId = 0;
        if (style.hasFill) {
            pugi::xml_node fill = Append(root, "fills", "fill").append_child("patternFill");
            fill.append_attribute("patternType") = "solid";
            // In a solid pattern the visible colour is the foreground one, not the background.
            fill.append_child("fgColor").append_attribute("rgb") = Argb(style.fill).c_str();
            fillId = Count(root, "fills") - 1;
        }
        pugi::xml_node xf = Append(root, "cellXfs", "xf");
        xf.append_attribute("numFmtId") = NumberFormatId(root, style.numberFormat);
        // The font was appended last, so its position is the count less one; the fill above works
        // in the same way.
        xf.append_attribute("fontId") = Count(root, "fonts") - 1;
        xf.append_attribute("fillId") = fillId;
        xf.append_attribute("borderId") = 0;
        xf.append_attribute("xfId") = 0;
        xf.append_attribute("applyFont") = 1;
        xf.append_attribute("applyFill") = 1;
        if (!style.numberFormat.empty())
            xf.append_attribute("applyNumberFormat") = 1;
        // The alignment element is needed for either setting, but its horizontal attribute only
        // for 1 to 3.
        if ((style.alignment >= 1 && style.alignment <= 3) || style.wrap) {
            static const char* const horizontal[] = {"", "left", "center", "right"};
            xf.append_attribute("applyAlignment") = 1;
            pugi::xml_node alignment = xf.append_child("alignment");
            if (style.alignment >= 1 && style.alignment <= 3)
                alignment.append_attribute("horizontal") = horizontal[style.alignment];
            if (style.wrap)
                alignment.append_attribute("wrapText") = 1;
        }
        const int index = Count(root, "cellXfs") - 1;
        m_indices[style] = index;
        return index;
    }

    std::string Text() const { return SerializeDocument(m_document); }
    // The map gains an entry only when IndexOf adds a style, so an empty map means the part can
    // stay as it was read.
    bool Changed() const { return !m_indices.empty(); }

private:
    static int Count(pugi::xml_node root, const char* list)
    {
        int count = 0;
        for (pugi::xml_node child = root.child(list).first_child(); child; child = child.next_sibling())
            ++count;
        return count;
    }
    // The id of the format in the style sheet's own list (the list leads the sheet), added when new;
    // 0, the general format, for none.
    static int NumberFormatId(pugi::xml_node root, const std::string& code)
    {
        if (code.empty())
            return 0;
        // The lookup by code comes first, so two styles with the same number format share one id.
        // With 164 and 170 in the list a new code gets 171; with an empty list it gets 164.
        pugi::xml_node formats = root.child("numFmts");
        if (!formats)
            formats = root.prepend_child("numFmts");
        int highest = 163; // the ids below 164 are the built-in formats
        for (pugi::xml_node format : formats.children("numFmt")) {
            if (code == format.attribute("formatCode").value())
                return format.attribute("numFmtId").as_int();
            highest = std::max(highest, format.attribute("numFmtId").as_int());
        }
        pugi::xml_node added = formats.append_child("numFmt");
        added.append_attribute("numFmtId") = highest + 1;
        added.append_attribute("formatCode") = code.c_str();
        if (!formats.attribute("count"))
            formats.append_attribute("count");
        formats.attribute("count") = int(std::distance(formats.children("numFmt").begin(), formats.children("numFmt").end()));
        return highest + 1;
    }

    // Adds an item to a list of the style sheet, creating the list when it is absent, and renews
    // the list's stored count to match.
    static pugi::xml_node Append(pugi::xml_node root, const char* list, const char* item)
    {
        pugi::xml_node parent = root.child(list);
        if (!parent)
            parent = root.append_child(list);
        pugi::xml_node added = parent.append_child(item);
        int count = 0;
        for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
            ++count;
        // In pugixml an assignment to a missing attribute does nothing, without an error, so the
        // attribute has to be appended first.
        if (!parent.attribute("count"))
            parent.append_attribute("count");
        parent.attribute("count") = count;
        return added;
    }

    pugi::xml_document m_document;
    std::map<CellStyle, int> m_indices;
};

// Elements that stand before mergeCells in a worksheet, in schema order.
const char* const kBeforeMerges[] = {"sheetData", "sheetCalcPr", "sheetProtection", "protectedRanges", "scenarios",
                                     "autoFilter", "sortState", "dataConsolidate", "customSheetViews"};
// Elements that stand after drawing in a worksheet.
const char* const kAfterDrawing[] = {"legacyDrawing", "legacyDrawingHF", "drawingHF", "picture", "oleObjects",
                                     "controls", "webPublishItems", "tableParts", "extLst"};

// The last child whose name is in the list, or an empty node when there is none.
pugi::xml_node LastOf(pugi::xml_node root, const char* const* names, size_t count)
{
    pugi::xml_node last;
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        for (size_t i = 0; i < count; ++i) {
            if (std::strcmp(child.name(), names[i]) == 0)
                last = child;
        }
    }
    return last;
}

// The worksheet's column list (before its sheet data) with the widths set: a stored range that
// holds a set column is split around it, keeping its other attributes.
void SetColumnWidths(pugi::xml_node root, pugi::xml_node data, const std::map<int, double>& widths)
{
    // Returns before the list is created, since a cols element without a col inside is not valid.
    if (widths.empty())
        return;
    pugi::xml_node cols = root.child("cols");
    if (!cols)
        cols = root.insert_child_before("cols", data);
    for (const auto& [column, width] : widths) {
        const int number = column + 1; // columns count from 1 in the file
        for (pugi::xml_node col = cols.child("col"); col;) {
            // Taken before the edit, because col may be removed below. The copy placed after it
            // starts beyond the column and needs no visit of its own.
            const pugi::xml_node next = col.next_sibling("col");
            const int min = col.attribute("min").as_int(), max = col.attribute("max").as_int();
            if (min <= number && number <= max) {
                // Setting column number 3 in a stored range of 2 to 5 leaves copies for 2 to 2 and
                // 4 to 5, and the gap takes the new entry. At an edge of the range one of the
                // copies falls away.
                if (min < number)
                    cols.insert_copy_before(col, col).attribute("max") = number - 1;
                if (number < max)
                    cols.insert_copy_after(col, col).attribute("min") = number + 1;
                cols.remove_child(col);
            }
            col = next;
        }
        // The ranges must stay in ascending order, so the new entry goes before the first one that
        // starts at or beyond its column.
        pugi::xml_node before = cols.child("col");
        while (before && before.attribute("min").as_int() < number)
            before = before.next_sibling("col");
        pugi::xml_node col = before ? cols.insert_child_before("col", before) : cols.append_child("col");
        col.append_attribute("min") = number;
        col.append_attribute("max") = number;
        col.append_attribute("width") = width;
        col.append_attribute("customWidth") = 1;
    }
}

// The first child whose name is in the list; an empty node tells the caller to append at the end.
pugi::xml_node FirstOf(pugi::xml_node root, const char* const* names, size_t count)
{
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        for (size_t i = 0; i < count; ++i) {
            if (std::strcmp(child.name(), names[i]) == 0)
                return child;
        }
    }
    return {};
}

// Fills a new c element with style and value. A cell that is neither text nor number gets the
// style alone and shows as a formatted blank.
void FillCell(pugi::xml_node c, const Cell& cell, int style)
{
    c.append_attribute("s") = style;
    if (cell.kind == Cell::Text) {
        // Text is stored in the cell itself, so the shared strings part needs no change and the
        // indices of the stored cells stay right.
        c.append_attribute("t") = "inlineStr";
        pugi::xml_node t = c.append_child("is").append_child("t");
        // Without this attribute, leading and trailing blanks of the text may be lost on reading.
        t.append_attribute("xml:space") = "preserve";
        t.text() = cell.text.c_str();
    } else if (cell.kind == Cell::Number) {
        char number[40];
        // 17 significant digits bring back the same double: 0.1 is written as 0.10000000000000001.
        // The longest result has 24 characters, so the buffer has room to spare.
        std::snprintf(number, sizeof number, "%.17g", cell.number);
        c.append_child("v").text() = number;
    }
}

// The smallest worksheet SaveOpened can go on from: an empty sheetData, and the r prefix that a
// drawing's r:id needs.
std::string NewSheetXml()
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<worksheet xmlns=\"") +
           kMainNs + "\" xmlns:r=\"" + kRelNs + "\"><sheetData/></worksheet>";
}

// One more than the highest number in use, so "rId1" and "rId7" give "rId8" and gaps are not
// filled. Ids of another form count as 0 or are passed over, and an empty list gives "rId1".
std::string NextRelId(const pugi::xml_document& rels)
{
    int highest = 0;
    for (pugi::xml_node rel : rels.document_element().children("Relationship")) {
        const char* id = rel.attribute("Id").value();
        if (std::strncmp(id, "rId", 3) == 0)
            highest = std::max(highest, std::atoi(id + 3));
    }
    return "rId" + std::to_string(highest + 1);
}

// Finds the lowest free number. The name is not reserved, so the caller has to put the part into
// the package before asking for another with the same prefix, or the same name comes back.
std::string FreePartName(const std::string& prefix, const std::string& extension,
                         const std::function<bool(const std::string&)>& taken)
{
    for (int n = 1;; ++n) {
        std::string name = prefix + std::to_string(n) + extension;
        if (!taken(name))
            return name;
    }
}

// Each picture hangs on one cell and has a fixed size, so it moves with the cell but does not
// stretch with it. The nth picture refers to "rIdn", so SaveOpened must create the relationships
// in the same order.
std::string DrawingXml(const std::vector<Picture>& pictures)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                      "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\" "
                      "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" xmlns:r=\"" +
                      std::string(kRelNs) + "\">";
    int id = 1;
    for (const Picture& picture : pictures) {
        // Drawings measure in EMU, 914400 to the inch, which is 9525 per pixel at 96 pixels an
        // inch: 200 pixels make 1905000. The multiplication is done in long long because a large
        // picture could exceed int.
        const long long cx = 9525LL * picture.widthPixels, cy = 9525LL * picture.heightPixels;
        const std::string n = std::to_string(id);
        xml += "<xdr:oneCellAnchor><xdr:from><xdr:col>" + std::to_string(picture.column) +
               "</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>" + std::to_string(picture.row) +
               "</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:ext cx=\"" + std::to_string(cx) + "\" cy=\"" +
               std::to_string(cy) + "\"/><xdr:pic><xdr:nvPicPr><xdr:cNvPr id=\"" + std::to_string(id + 1) +
               "\" name=\"Picture " + n + "\"/><xdr:cNvPicPr/></xdr:nvPicPr><xdr:blipFill><a:blip r:embed=\"rId" + n +
               "\"/><a:stretch><a:fillRect/></a:stretch></xdr:blipFill><xdr:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/>"
               "<a:ext cx=\"" + std::to_string(cx) + "\" cy=\"" + std::to_string(cy) +
               "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></xdr:spPr></xdr:pic>"
               "<xdr:clientData/></xdr:oneCellAnchor>";
        ++id;
    }
    return xml + "</xdr:wsDr>";
}
} // namespace

// Brings the changed sheets into the package's XML and then writes all the parts into a new
// archive. The package itself is edited on the way, so it describes the new state once this is
// done.
bool XlsxDocument::SaveOpened(const std::string& path, std::string& error)
{
    Package& package = *m_package;
    pugi::xml_document workbook, rels, types;
    if (!ParseXml(workbook, *package.Find("xl/workbook.xml"), "xl/workbook.xml", error) ||
        !ParseXml(rels, *package.Find("xl/_rels/workbook.xml.rels"), "xl/_rels/workbook.xml.rels", error))
        return false;
    const std::string* typesXml = package.Find("[Content_Types].xml");
    if (!typesXml || !ParseXml(types, *typesXml, "[Content_Types].xml", error))
        return false;
    // Content types name a part with a leading slash, while the archive's entries have none.
    auto addOverride = [&types](const std::string& part, const char* type) {
        pugi::xml_node o = types.document_element().append_child("Override");
        o.append_attribute("PartName") = ("/" + part).c_str();
        o.append_attribute("ContentType") = type;
    };
    StyleSheet styles;
    if (!styles.Load(package.Find("xl/styles.xml"), error))
        return false;
    bool shifted = false;

    for (Sheet& sheet : m_sheets) {
        // The XML of an unchanged sheet stays in the package exactly as it was read.
        if (!sheet.changed)
            continue;
        if (sheet.part.empty()) {
            // A sheet added here: its part, its relationship and its entry in the workbook.
            sheet.part = FreePartName("xl/worksheets/sheet", ".xml",
                                      [&package](const std::string& name) { return package.Find(name) != nullptr; });
            package.Put(sheet.part, NewSheetXml());
            // A worksheet needs links in three places to be found: a relationship from the
            // workbook, an entry in the sheet list that uses the relationship's id, and a content
            // type.
            const std::string id = NextRelId(rels);
            pugi::xml_node rel = rels.document_element().append_child("Relationship");
            rel.append_attribute("Id") = id.c_str();
            rel.append_attribute("Type") = kWorksheetType;
            // The target is relative to the xl folder, so the first 3 characters go:
            // "xl/worksheets/sheet3.xml" becomes "worksheets/sheet3.xml".
            rel.append_attribute("Target") = sheet.part.substr(3).c_str();
            unsigned highest = 0;
            pugi::xml_node sheets = workbook.document_element().child("sheets");
            // The sheetId must be unique in the workbook and is not the position in the list, so
            // the next one is taken from the highest in use.
            for (pugi::xml_node s : sheets.children("sheet"))
                highest = std::max(highest, s.attribute("sheetId").as_uint());
            pugi::xml_node entry = sheets.append_child("sheet");
            entry.append_attribute("name") = sheet.name.c_str();
            entry.append_attribute("sheetId") = highest + 1;
            entry.append_attribute("r:id") = id.c_str();
            addOverride(sheet.part, "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml");
        }
        pugi::xml_document document;
        if (!ParseXml(document, *package.Find(sheet.part), sheet.part, error))
            return false;
        pugi::xml_node root = document.document_element();
        // The stored used range may no longer fit the cells. The element is optional, so it is
        // dropped and not recalculated.
        root.remove_child("dimension");
        pugi::xml_node data = root.child("sheetData");
        if (!data)
            data = root.append_child("sheetData");
        // Emptied but left in place, because its position among the worksheet's children is fixed
        // by the schema.
        while (data.first_child())
            data.remove_child(data.first_child());
        SetColumnWidths(root, data, sheet.columnWidths);
        // The union of the rows with cells, with a stored tag or with a set height. The map sorts
        // them, as the file requires, and a row with a height alone gets its element too.
        std::map<int, bool> rowIndices;
        for (const auto& entry : sheet.rows)
            rowIndices[entry.first] = true;
        for (const auto& entry : sheet.storedRows)
            rowIndices[entry.first] = true;
        for (const auto& entry : sheet.rowHeights)
            rowIndices[entry.first] = true;
        for (const auto& [r, unused] : rowIndices) {
            pugi::xml_node row;
            auto stored = sheet.storedRows.find(r);
            pugi::xml_document storedRow;
            // Starts from the tag kept by Open, so attributes such as the row's style survive; a
            // row that is new here gets a plain tag.
            if (stored != sheet.storedRows.end() && storedRow.load_string(stored->second.c_str()))
                row = data.append_copy(storedRow.document_element());
            else
                row = data.append_child("row");
            if (!row.attribute("r"))
                row.append_attribute("r");
            // The stored tag carries the number from the time of reading, which InsertRows may
            // have made out of date.
            row.attribute("r") = r + 1;
            // An optional hint about the columns in use, which may no longer be true for the new
            // cells.
            row.remove_attribute("spans");
            auto height = sheet.rowHeights.find(r);
            if (height != sheet.rowHeights.end()) {
                if (!row.attribute("ht"))
                    row.append_attribute("ht");
                row.attribute("ht") = height->second;
                if (!row.attribute("customHeight"))
                    row.append_attribute("customHeight");
                // Marks the height as set by hand; otherwise Excel may fit the row to its content
                // again.
                row.attribute("customHeight") = 1;
            }
            auto cells = sheet.rows.find(r);
            if (cells == sheet.rows.end())
                continue;
            for (const auto& [column, cell] : cells->second) {
                pugi::xml_node c;
                // A written cell is built anew from its fields, so nothing of an earlier stored
                // cell, such as a formula, is left in it.
                if (cell.written) {
                    c = row.append_child("c");
                    c.append_attribute("r") = CellName(r, column).c_str();
                    FillCell(c, cell, styles.IndexOf(cell.style));
                    continue;
                }
                pugi::xml_document storedCell;
                // A cell that was neither written nor read from a file has nothing to save.
                if (cell.storedXml.empty() || !storedCell.load_string(cell.storedXml.c_str()))
                    continue;
                c = row.append_copy(storedCell.document_element());
                const std::string name = CellName(r, column);
                // The key tells where the cell is now and the stored reference where it was. A
                // cell read at B7 with 2 rows inserted above is now B9, which marks the workbook
                // as shifted.
                if (c.attribute("r").value() != name)
                    shifted = true;
                c.attribute("r") = name.c_str();
            }
        }
        // Rebuilt from the list, since merges may have moved or grown. With none left the element
        // stays away, because an empty one is not valid.
        root.remove_child("mergeCells");
        if (!sheet.merges.empty()) {
            // A match is certain, since sheetData is in the list and was added above if it was
            // absent.
            pugi::xml_node before = LastOf(root, kBeforeMerges, std::size(kBeforeMerges));
            pugi::xml_node merges = root.insert_child_after("mergeCells", before);
            merges.append_attribute("count") = unsigned(sheet.merges.size());
            for (const Merge& m : sheet.merges) {
                merges.append_child("mergeCell").append_attribute("ref") =
                    (CellName(m.firstRow, m.firstColumn) + ":" + CellName(m.lastRow, m.lastColumn)).c_str();
            }
        }
        if (!sheet.pictures.empty()) {
            // A worksheet can refer to one drawing part only, and existing drawings are not
            // extended here.
            if (root.child("drawing")) {
                error = "pictures cannot be added to the worksheet " + sheet.name + ", which holds drawings already";
                return false;
            }
            // The pictures go into a drawing of their own, with its relationships and media.
            const std::string drawing = FreePartName(
                "xl/drawings/drawing", ".xml", [&package](const std::string& name) { return package.Find(name); });
            pugi::xml_document drawingRels;
            drawingRels.load_string(
                "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"/>");
            // The ids run from rId1 in the order of the pictures, matching the references that
            // DrawingXml writes. Each image is put into the package at once, so the next search
            // finds another free name.
            for (size_t i = 0; i < sheet.pictures.size(); ++i) {
                const std::string media = FreePartName(
                    "xl/media/image", ".png", [&package](const std::string& name) { return package.Find(name); });
                package.Put(media, sheet.pictures[i].png);
                pugi::xml_node rel = drawingRels.document_element().append_child("Relationship");
                rel.append_attribute("Id") = ("rId" + std::to_string(i + 1)).c_str();
                rel.append_attribute("Type") = kImageType;
                // The target is relative to the drawing's folder: "xl/media/" has 9 characters, so
                // "xl/media/image3.png" becomes "../media/image3.png".
                rel.append_attribute("Target") = ("../media/" + media.substr(9)).c_str();
            }
            package.Put(drawing, DrawingXml(sheet.pictures));
            package.Put(RelsOf(drawing), SerializeDocument(drawingRels));
            addOverride(drawing, "application/vnd.openxmlformats-officedocument.drawing+xml");
            // One default for the extension covers all the images, so they need no entry each; a
            // second default for the same extension would not be valid.
            bool hasPng = false;
            for (pugi::xml_node d : types.document_element().children("Default"))
                hasPng = hasPng || strcasecmp(d.attribute("Extension").value(), "png") == 0;
            if (!hasPng) {
                pugi::xml_node d = types.document_element().prepend_child("Default");
                d.append_attribute("Extension") = "png";
                d.append_attribute("ContentType") = "image/png";
            }
            pugi::xml_document sheetRels;
            const std::string sheetRelsPart = RelsOf(sheet.part);
            // The sheet may already have relationships, for hyperlinks or comments for instance;
            // these are kept and the new id is chosen around them.
            if (const std::string* existing = package.Find(sheetRelsPart)) {
                if (!ParseXml(sheetRels, *existing, sheetRelsPart, error))
                    return false;
            } else {
                sheetRels.load_string(
                    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"/>");
            }
            const std::string id = NextRelId(sheetRels);
            pugi::xml_node rel = sheetRels.document_element().append_child("Relationship");
            rel.append_attribute("Id") = id.c_str();
            rel.append_attribute("Type") = kDrawingType;
            rel.append_attribute("Target") = ("../drawings/" + drawing.substr(12)).c_str();
            package.Put(sheetRelsPart, SerializeDocument(sheetRels));
            // The drawing must stand before the elements listed in kAfterDrawing; when the sheet
            // has none of them, the end is the right place.
            pugi::xml_node after = FirstOf(root, kAfterDrawing, std::size(kAfterDrawing));
            pugi::xml_node element = after ? root.insert_child_before("drawing", after) : root.append_child("drawing");
            // The attribute r:id below is meaningless unless the prefix is declared, and a sheet
            // without relationships may lack it.
            if (!root.attribute("xmlns:r"))
                root.append_attribute("xmlns:r") = kRelNs;
            element.append_attribute("r:id") = id.c_str();
        }
        package.Put(sheet.part, SerializeDocument(document));
    }
    // The chain lists formula cells by address, so it is wrong once cells move. Its relationship
    // and content type must go with the part, or they would name something the archive does not
    // hold.
    if (shifted) {
        // Cells moved: Excel rebuilds its calculation chain when the workbook has none.
        package.Remove("xl/calcChain.xml");
        for (pugi::xml_node rel : rels.document_element().children("Relationship")) {
            if (std::strcmp(rel.attribute("Type").value(), kCalcChainType) == 0) {
                rels.document_element().remove_child(rel);
                // The loop has to end here, because its iterator stands on the node just removed.
                break;
            }
        }
        for (pugi::xml_node o : types.document_element().children("Override")) {
            if (std::strcmp(o.attribute("PartName").value(), "/xl/calcChain.xml") == 0) {
                types.document_element().remove_child(o);
                break;
            }
        }
    }
    if (styles.Changed())
        package.Put("xl/styles.xml", styles.Text());
    package.Put("xl/workbook.xml", SerializeDocument(workbook));
    package.Put("xl/_rels/workbook.xml.rels", SerializeDocument(rels));
    package.Put("[Content_Types].xml", SerializeDocument(types));

    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        error = "the workbook file cannot be created: " + path;
        return false;
    }
    for (const auto& [name, bytes] : package.entries) {
        // The last argument, 0, leaves the buffer with the package: libzip neither copies nor
        // frees it and reads it only in zip_close, so the entries must not change before then.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            // After a successful add the archive owns the source; after a failed one it still
            // belongs to the caller and has to be freed here.
            if (source)
                zip_source_free(source);
            error = std::string("the workbook cannot be written: ") + zip_strerror(archive);
            zip_discard(archive);
            return false;
        }
    }
    // The archive is written only now, so a full disk shows up at this point. On failure zip_close
    // leaves the archive open, and the message is fetched before zip_discard frees it.
    if (zip_close(archive) != 0) {
        error = std::string("the workbook cannot be written: ") + zip_strerror(archive);
        zip_discard(archive);
        return false;
    }
    return true;
}

} // namespace Excel
