/*
 * Builds a Word document as a list of named parts held in memory and writes them as a zip archive.
 * The parts start as a built-in blank document, and ReadTemplate can replace them with those of a
 * file. Write works on a copy of the parts: it picks picture numbers, adds the media with their
 * relationships and content type, appends the paragraphs to the main document's XML and then zips
 * everything. Pictures are matched by order alone, so the walk in FlattenParagraphs and the one
 * that appends paragraphs, tables and cells must visit them in the same sequence.
 */
#include "quillon/WordPackage.h"

#include "platform/doc/ReplacingFile.h"

#include <pugixml.hpp>
#include <zip.h>

#include <algorithm>
#include <cstring>
#include <sstream>

namespace
{

const char* const kWordMainPart = "word/document.xml";
// Content types name a part with a leading slash, while the zip entry of the same part has none,
// hence the two spellings.
const char* const kWordMainPartName = "/word/document.xml";
const char* const kWordDocumentType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
const char* const kWordNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

const char* const kBlankContentTypes =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
    R"(<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>)"
    R"(</Types>)";

const char* const kBlankPackageRelations =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>)"
    R"(</Relationships>)";

const char* const kBlankDocumentRelations =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)"
    R"(</Relationships>)";

// Lengths are in twips, 1440 to the inch: the sheet is 8.5 by 11 inches with margins of one inch,
// which leaves 12240 - 2 * 1440 = 9360 twips for text. The section properties stand last in the
// body, where AppendToDocument looks for them.
const char* const kBlankDocument =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)"
    R"(<w:sectPr><w:pgSz w:w="12240" w:h="15840"/>)"
    R"(<w:pgMar w:top="1440" w:right="1440" w:bottom="1440" w:left="1440" w:header="720" w:footer="720" w:gutter="0"/>)"
    R"(</w:sectPr></w:body></w:document>)";

// Font sizes are stored in half points and outline levels count from zero, so level 1 at 16 points
// gives the id "Heading1", size 32 and outline level 0.
std::string HeadingStyle(int level, int points)
{
    std::ostringstream style;
    style << R"(<w:style w:type="paragraph" w:styleId="Heading)" << level << R"("><w:name w:val="heading )" << level
          << R"("/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:qFormat/><w:pPr><w:keepNext/>)"
          << R"(<w:spacing w:before="240" w:after="60"/><w:outlineLvl w:val=")" << level - 1
          << R"("/></w:pPr><w:rPr><w:b/><w:sz w:val=")" << points * 2 << R"("/></w:rPr></w:style>)";
    return style.str();
}

std::string BlankStyles()
{
    std::string styles =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
        R"(<w:docDefaults><w:rPrDefault><w:rPr><w:sz w:val="22"/></w:rPr></w:rPrDefault>)"
        R"(<w:pPrDefault><w:pPr><w:spacing w:after="0"/></w:pPr></w:pPrDefault></w:docDefaults>)"
        R"(<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/><w:qFormat/></w:style>)"
        R"(<w:style w:type="paragraph" w:styleId="Title"><w:name w:val="Title"/><w:basedOn w:val="Normal"/>)"
        R"(<w:next w:val="Normal"/><w:qFormat/><w:pPr><w:spacing w:after="120"/></w:pPr>)"
        R"(<w:rPr><w:b/><w:sz w:val="48"/></w:rPr></w:style>)";
    // One size per heading level; the loop below reads this array by level - 1, so another level
    // needs another entry here.
    const int points[] = {16, 14, 13, 12};
    for (int level = 1; level <= 4; ++level)
        styles += HeadingStyle(level, points[level - 1]);
    return styles + "</w:styles>";
}

std::string SaveXml(const pugi::xml_document& document)
{
    // Raw format adds no indentation or line breaks, so no white space gets between the elements.
    // Loading with the parse options used here drops the XML declaration, and saving writes a new
    // one.
    std::ostringstream out;
    document.save(out, "", pugi::format_raw);
    return out.str();
}

// Characters XML 1.0 cannot hold (the C0 controls but tab) are left out.
std::string XmlText(const std::string& text)
{
    std::string kept;
    kept.reserve(text.size());
    // The cast matters where char is signed: bytes from 0x80 up would compare as negative and
    // UTF-8 letters would be lost. Line feeds and carriage returns are dropped like the other
    // controls, so "a\nb" comes out as "ab".
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t')
            kept += c;
    return kept;
}

const char* const kRelationshipsPart = "word/_rels/document.xml.rels";
const char* const kImageRelationship = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";

// A marker rather than a real style: AppendTable puts it on header cells without a style of their
// own, and AppendParagraph turns it into bold text.
const char* const kTableHeader = "TableHeader";

// One number ties the two names together: the relationship rIdVxImage3 points to
// media/vx_image3.png. That target is relative to the word folder, so Write puts "word/" in front
// to get the entry name.
std::string PictureId(int number) { return "rIdVxImage" + std::to_string(number); }
std::string PicturePart(int number) { return "media/vx_image" + std::to_string(number) + ".png"; }

// An inline picture run: the drawing refers to the media part by its relationship.
void AppendPicture(pugi::xml_node p, const WordParagraph& paragraph, int number)
{
    // Sizes are in English Metric Units, 914400 to the inch. They are written twice, as the room
    // the drawing takes in the line and as the size of the picture's shape, and the two must agree
    // or the picture is distorted.
    const std::string cx = std::to_string(paragraph.widthEmu), cy = std::to_string(paragraph.heightEmu);
    const std::string id = std::to_string(number), name = "Picture " + id;
    pugi::xml_node inlined = p.append_child("w:r").append_child("w:drawing").append_child("wp:inline");
    pugi::xml_node extent = inlined.append_child("wp:extent");
    extent.append_attribute("cx") = cx.c_str();
    extent.append_attribute("cy") = cy.c_str();
    pugi::xml_node properties = inlined.append_child("wp:docPr");
    properties.append_attribute("id") = id.c_str();
    properties.append_attribute("name") = name.c_str();
    pugi::xml_node graphic = inlined.append_child("a:graphic");
    graphic.append_attribute("xmlns:a") = "http://schemas.openxmlformats.org/drawingml/2006/main";
    pugi::xml_node data = graphic.append_child("a:graphicData");
    data.append_attribute("uri") = "http://schemas.openxmlformats.org/drawingml/2006/picture";
    pugi::xml_node pic = data.append_child("pic:pic");
    pic.append_attribute("xmlns:pic") = "http://schemas.openxmlformats.org/drawingml/2006/picture";
    pugi::xml_node nonVisual = pic.append_child("pic:nvPicPr");
    pugi::xml_node picProperties = nonVisual.append_child("pic:cNvPr");
    picProperties.append_attribute("id") = id.c_str();
    picProperties.append_attribute("name") = name.c_str();
    nonVisual.append_child("pic:cNvPicPr");
    pugi::xml_node fill = pic.append_child("pic:blipFill");
    // The prefixes "r" and "wp" are not declared here, unlike "a" and "pic"; AppendToDocument
    // declares them on the root once a picture has been written.
    fill.append_child("a:blip").append_attribute("r:embed") = PictureId(number).c_str();
    fill.append_child("a:stretch").append_child("a:fillRect");
    pugi::xml_node shape = pic.append_child("pic:spPr");
    pugi::xml_node transform = shape.append_child("a:xfrm");
    pugi::xml_node offset = transform.append_child("a:off");
    offset.append_attribute("x") = "0";
    offset.append_attribute("y") = "0";
    pugi::xml_node size = transform.append_child("a:ext");
    size.append_attribute("cx") = cx.c_str();
    size.append_attribute("cy") = cy.c_str();
    pugi::xml_node geometry = shape.append_child("a:prstGeom");
    geometry.append_attribute("prst") = "rect";
    geometry.append_child("a:avLst");
}

// Declared ahead because the two functions call each other: AppendTable writes its cells and
// caption through AppendParagraph, which passes a paragraph holding a table on to AppendTable.
void AppendParagraph(pugi::xml_node body, pugi::xml_node before, const WordParagraph& paragraph, int& pictures,
                     pugi::xml_node section);

void AppendRuns(pugi::xml_node p, const WordParagraph& paragraph, int& pictures, bool bold)
{
    // The counter holds the last number used, so it goes up before the picture is written. This
    // test must stay the same as the one by which Write collects the media, or the numbers would
    // point to the wrong images.
    if (!paragraph.png.empty())
        AppendPicture(p, paragraph, ++pictures);
    const std::string text = XmlText(paragraph.text);
    if (!text.empty()) {
        pugi::xml_node run = p.append_child("w:r");
        // Run properties have to come before the text they apply to, so this precedes the pieces
        // below.
        if (bold)
            run.append_child("w:rPr").append_child("w:b");
        std::size_t start = 0;
        // Splits the text at tabs, each becoming an element of its own: "a\tb" gives the text "a",
        // a tab and the text "b". After a trailing tab start equals the size, which substr still
        // accepts; the piece is empty and the loop ends.
        while (start <= text.size()) {
            const std::size_t tab = text.find('\t', start);
            const std::string piece = text.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
            if (!piece.empty()) {
                pugi::xml_node t = run.append_child("w:t");
                // Without this attribute, spaces at the ends of a piece would be trimmed, such as
                // those next to a tab.
                t.append_attribute("xml:space") = "preserve";
                t.text() = piece.c_str();
            }
            if (tab == std::string::npos)
                break;
            run.append_child("w:tab");
            start = tab + 1;
        }
    }
    // The break gets a run of its own after picture and text, so it is what follows this paragraph
    // that starts on the new page.
    if (paragraph.pageBreak)
        p.append_child("w:r").append_child("w:br").append_attribute("w:type") = "page";
}

// Sets the page size of section properties to the orientation, keeping the sheet's size.
void OrientSection(pugi::xml_node properties, bool landscape)
{
    pugi::xml_node size = properties.child("w:pgSz");
    if (!size) {
        size = properties.append_child("w:pgSz");
        size.append_attribute("w:w") = "12240";
        size.append_attribute("w:h") = "15840";
    }
    const long long w = size.attribute("w:w").as_llong(12240), h = size.attribute("w:h").as_llong(15840);
    // Swaps the sides only when the sheet lies the other way: 12240 by 15840 becomes 15840 by
    // 12240 for landscape, while a sheet already wider than high keeps its numbers.
    if ((w > h) != landscape) {
        size.attribute("w:w").set_value(h);
        size.attribute("w:h").set_value(w);
    }
    // Removed first in either case, so that a portrait sheet loses an old mark and a landscape one
    // does not get the attribute twice.
    size.remove_attribute("w:orient");
    if (landscape)
        size.append_attribute("w:orient") = "landscape";
}

void AppendTable(pugi::xml_node body, pugi::xml_node before, const WordTable& table, int& pictures)
{
    // With a null `before` the table goes to the end of the parent. Otherwise it goes right before
    // that node, so successive insertions before the same node keep their order.
    pugi::xml_node tbl = before ? body.insert_child_before("w:tbl", before) : body.append_child("w:tbl");
    pugi::xml_node properties = tbl.append_child("w:tblPr");
    pugi::xml_node width = properties.append_child("w:tblW");
    // Percent widths count in fiftieths of a percent, so 5000 is the full text width.
    width.append_attribute("w:w") = "5000";
    width.append_attribute("w:type") = "pct";
    if (table.gridLines) {
        pugi::xml_node borders = properties.append_child("w:tblBorders");
        for (const char* side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
            pugi::xml_node border = borders.append_child(side);
            border.append_attribute("w:val") = "single";
            // Border widths are in eighths of a point, so 4 draws a line of half a point.
            border.append_attribute("w:sz") = "4";
        }
    }
    // The same widths go into the grid and into each cell below, so that the two agree.
    const std::vector<int> twips = TableColumnTwips(table, kWordTextTwips);
    pugi::xml_node grid = tbl.append_child("w:tblGrid");
    for (int column : twips)
        grid.append_child("w:gridCol").append_attribute("w:w") = column;
    for (int row = 0; row < table.rows; ++row) {
        pugi::xml_node tr = tbl.append_child("w:tr");
        // Marks the row to be repeated at the top of each page the table runs on to.
        if (row == 0 && table.headerRow)
            tr.append_child("w:trPr").append_child("w:tblHeader");
        for (int column = 0; column < table.columns; ++column) {
            pugi::xml_node tc = tr.append_child("w:tc");
            pugi::xml_node cellWidth = tc.append_child("w:tcPr").append_child("w:tcW");
            cellWidth.append_attribute("w:w") = twips[std::size_t(column)];
            cellWidth.append_attribute("w:type") = "dxa";
            // Cells are stored row by row: with 3 columns, row 2 and column 1 is cell 7. The table
            // must hold at least rows * columns cells, as the index is not checked. The cell is
            // copied because its style and keepWithNext may change below.
            WordParagraph cell = table.cells[std::size_t(row * table.columns + column)];
            if (row == 0 && table.headerRow && cell.styleId.empty())
                cell.styleId = kTableHeader;
            // The header row stays with the first row beneath it.
            cell.keepWithNext = cell.keepWithNext || (row == 0 && table.headerRow && table.rows > 1);
            AppendParagraph(tc, pugi::xml_node(), cell, pictures, pugi::xml_node());
        }
    }
    // The caption stands below the table: it is inserted before the same node after the table was,
    // so it lands between the two.
    if (!table.caption.empty()) {
        WordParagraph caption;
        caption.text = table.caption;
        AppendParagraph(body, before, caption, pictures, pugi::xml_node());
    }
}

void AppendParagraph(pugi::xml_node body, pugi::xml_node before, const WordParagraph& paragraph, int& pictures,
                     pugi::xml_node section)
{
    // A paragraph with a table stands for the table alone; its own text, picture, style and breaks
    // are not written.
    if (paragraph.table) {
        AppendTable(body, before, *paragraph.table, pictures);
        return;
    }
    pugi::xml_node p = before ? body.insert_child_before("w:p", before) : body.append_child("w:p");
    const bool styled = !paragraph.styleId.empty() && paragraph.styleId != "Normal";
    const bool header = paragraph.styleId == kTableHeader; // bold runs, no style of the package
    // Paragraph properties must be the first child, so they are added before any run, and only
    // when there is something to put in them. "Normal" needs no mention, being the style a
    // paragraph has by default.
    if (styled || paragraph.keepWithNext || paragraph.sectionEnd >= 0) {
        pugi::xml_node properties = p.append_child("w:pPr");
        if (styled && !header)
            properties.append_child("w:pStyle").append_attribute("w:val") = paragraph.styleId.c_str();
        if (paragraph.keepWithNext)
            properties.append_child("w:keepNext");
        // Word keeps a section's properties in the section's last paragraph, so the section ends
        // with this one. A negative value means no end here, 1 ends a landscape section and any
        // other value a portrait one. Copying the body's properties carries the template's margins
        // and other page settings over.
        if (paragraph.sectionEnd >= 0) {
            pugi::xml_node ended = section ? properties.append_copy(section) : properties.append_child("w:sectPr");
            ended.prepend_child("w:type").append_attribute("w:val") = "continuous";
            OrientSection(ended, paragraph.sectionEnd == 1);
        }
    }
    AppendRuns(p, paragraph, pictures, header);
}

// The main document with the paragraphs at the end of its body, before the body's section properties.
// Pictures are numbered from the first number after those the package holds.
bool AppendToDocument(const std::string& xml, const std::vector<WordParagraph>& paragraphs, int firstPicture,
                      bool landscape, std::string& out, std::string& error)
{
    pugi::xml_document document;
    // By default pugixml drops text made of white space only; this option keeps it where it is an
    // element's sole content, so a template run holding a single space does not lose it.
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single)) {
        error = "the main document of the template is no valid XML";
        return false;
    }
    pugi::xml_node root = document.document_element();
    // The prefix the document gives the word-processing namespace ("w" nearly always).
    std::string prefix = "w";
    // Looks for the declaration by its value, not its name; skipping the six characters of
    // "xmlns:" leaves the prefix. Elements are found and created by the literal prefix "w:"
    // throughout, so any other prefix is refused below.
    for (pugi::xml_attribute attribute : root.attributes())
        if (std::strcmp(attribute.value(), kWordNamespace) == 0 && std::strncmp(attribute.name(), "xmlns:", 6) == 0)
            prefix = attribute.name() + 6;
    if (prefix != "w") {
        error = "the template's main document does not name its namespace \"w\"";
        return false;
    }
    pugi::xml_node body = root.child("w:body");
    if (!body) {
        error = "the template's main document has no body";
        return false;
    }
    // Word expects the body's section properties as its last child, so new content goes before
    // them. Without them the node is null and paragraphs are simply appended.
    pugi::xml_node section = body.last_child();
    if (std::strcmp(section.name(), "w:sectPr") != 0)
        section = pugi::xml_node();
    // AppendRuns raises the counter before use, so starting at 2 gives the first picture number 3.
    // After the loop, a counter still below firstPicture means no picture was written.
    int pictures = firstPicture - 1;
    for (const WordParagraph& paragraph : paragraphs)
        AppendParagraph(body, section, paragraph, pictures, section);
    // A portrait document touches the section only when the sheet carries an orientation mark, so
    // a template without one keeps its page size as it is.
    if (section && (landscape || section.child("w:pgSz").attribute("w:orient")))
        OrientSection(section, landscape);
    if (pictures >= firstPicture) {
        // A prefix the template already declares is left alone, since the same attribute twice
        // would make the XML malformed.
        for (const char* name : {"xmlns:wp", "xmlns:r"})
            if (!root.attribute(name))
                root.append_attribute(name) =
                    std::strcmp(name, "xmlns:wp") == 0
                        ? "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"
                        : "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    }
    out = SaveXml(document);
    return true;
}

// A template's content types name its main part as a template's; the document is a document.
bool MakeDocumentContentTypes(std::string& xml, std::string& error)
{
    pugi::xml_document types;
    if (!types.load_buffer(xml.data(), xml.size())) {
        error = "the template's content types are no valid XML";
        return false;
    }
    // The main part gets the document type whatever it had before, so a plain document used as a
    // template passes through with the same value.
    for (pugi::xml_node entry : types.document_element().children("Override"))
        if (std::strcmp(entry.attribute("PartName").value(), kWordMainPartName) == 0)
            entry.attribute("ContentType").set_value(kWordDocumentType);
    xml = SaveXml(types);
    return true;
}

bool ReadZipEntries(const std::string& path, std::vector<std::pair<std::string, std::string>>& entries,
                    std::string& error)
{
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!archive) {
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, code);
        error = std::string("the template cannot be opened: ") + zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        return false;
    }
    // Collects the entries in archive order. The caller must drop the list when this fails, as it
    // may then hold some entries, the last perhaps incomplete.
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    bool read = true;
    for (zip_int64_t i = 0; read && i < count; ++i) {
        zip_stat_t stat;
        zip_file_t* file = nullptr;
        // The order counts: the valid flags are tested before the size is used, and the entry is
        // opened last, so nothing is left open when an earlier test fails. Entries of 2^28 bytes
        // (256 MiB) or more are refused before memory is reserved for them.
        read = zip_stat_index(archive, zip_uint64_t(i), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) &&
               (stat.valid & ZIP_STAT_NAME) && stat.size < (zip_uint64_t(1) << 28) &&
               (file = zip_fopen_index(archive, zip_uint64_t(i), 0));
        if (!read)
            break;
        std::string bytes(stat.size, '\0');
        // Reading fewer bytes than announced counts as a failure; the file is closed either way.
        read = zip_fread(file, bytes.data(), stat.size) == zip_int64_t(stat.size);
        zip_fclose(file);
        entries.emplace_back(stat.name, std::move(bytes));
    }
    // Closes the archive without writing to it. The entry names belong to the archive, and the
    // strings in the list are copies, so they outlive it.
    zip_discard(archive);
    if (!read)
        error = "the template's entries cannot be read";
    return read;
}

// The main document's relationships with one image relationship per picture.
bool AddPictureRelationships(std::string& xml, int first, int pictures, std::string& error)
{
    pugi::xml_document relations;
    // Empty text stands for a part the package does not have, which Write adds just before the
    // call; it starts here as an empty list.
    if (xml.empty())
        relations.load_string(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                              R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"/>)");
    else if (!relations.load_buffer(xml.data(), xml.size())) {
        error = "the main document's relationships are no valid XML";
        return false;
    }
    for (int number = first; number < first + pictures; ++number) {
        pugi::xml_node relation = relations.document_element().append_child("Relationship");
        relation.append_attribute("Id") = PictureId(number).c_str();
        relation.append_attribute("Type") = kImageRelationship;
        relation.append_attribute("Target") = PicturePart(number).c_str();
    }
    xml = SaveXml(relations);
    return true;
}

// Content types that know PNG parts.
bool AddPngContentType(std::string& xml, std::string& error)
{
    pugi::xml_document types;
    if (!types.load_buffer(xml.data(), xml.size())) {
        error = "the content types are no valid XML";
        return false;
    }
    pugi::xml_node root = types.document_element();
    // When PNG is already known, the text is left exactly as it was instead of being parsed and
    // saved again.
    for (pugi::xml_node entry : root.children("Default"))
        if (std::strcmp(entry.attribute("Extension").value(), "png") == 0)
            return true;
    pugi::xml_node png = root.prepend_child("Default");
    png.append_attribute("Extension") = "png";
    png.append_attribute("ContentType") = "image/png";
    xml = SaveXml(types);
    return true;
}

} // namespace

// Lists the paragraphs in the order their pictures are numbered, with a table replaced by its
// cells, row by row. The pointers lead into the argument, so they hold only while it lives
// unchanged.
std::vector<const WordParagraph*> FlattenParagraphs(const std::vector<WordParagraph>& paragraphs)
{
    std::vector<const WordParagraph*> flat;
    for (const WordParagraph& paragraph : paragraphs) {
        if (!paragraph.table) {
            flat.push_back(&paragraph);
            continue;
        }
        for (const WordParagraph& cell : paragraph.table->cells)
            flat.push_back(&cell);
    }
    return flat;
}

// Columns with a percentage take that share of the text width, and the others split what remains.
// With 9000 twips and the percentages 50, 0, 0 the result is 4500, 2250, 2250. A negative column
// count gives an empty list.
std::vector<int> TableColumnTwips(const WordTable& table, int textTwips)
{
    std::vector<int> twips(std::size_t(std::max(table.columns, 0)), 0);
    int given = 0, shared = 0;
    for (std::size_t column = 0; column < twips.size(); ++column) {
        // A column beyond the end of the percentage list counts as 0, which means it shares the
        // rest.
        const int percent = column < table.widthPercent.size() ? std::clamp(table.widthPercent[column], 0, 100) : 0;
        twips[column] = textTwips * percent / 100;
        given += twips[column];
        shared += percent == 0 ? 1 : 0;
    }
    // Percentages may add up to more than 100; the rest is then 0 rather than negative.
    const int rest = std::max(textTwips - given, 0);
    // Still 0 here are the sharing columns and those whose percentage rounded down to nothing.
    // Each gets at least one twip, and testing shared avoids a division by zero when only the
    // latter are left.
    for (int& column : twips)
        if (column == 0)
            column = shared > 0 ? std::max(rest / shared, 1) : 1;
    return twips;
}

WordPackage::WordPackage()
    : m_parts{{"[Content_Types].xml", kBlankContentTypes},
              {"_rels/.rels", kBlankPackageRelations},
              {kWordMainPart, kBlankDocument},
              {"word/_rels/document.xml.rels", kBlankDocumentRelations},
              {"word/styles.xml", BlankStyles()}}
{
}

// Works on a local list and replaces the package's parts only at the very end, so a template that
// fails leaves the package as it was.
bool WordPackage::ReadTemplate(const std::string& path, std::string& error)
{
    std::vector<std::pair<std::string, std::string>> parts;
    if (!ReadZipEntries(path, parts, error))
        return false;
    bool hasMain = false;
    for (auto& [name, content] : parts) {
        if (name == "[Content_Types].xml" && !MakeDocumentContentTypes(content, error))
            return false;
        hasMain = hasMain || name == kWordMainPart;
    }
    if (!hasMain) {
        error = "the template holds no word-processing document";
        return false;
    }
    std::string checked;
    const auto mainPart =
        std::find_if(parts.begin(), parts.end(), [](const auto& part) { return part.first == kWordMainPart; });
    // A trial run with no paragraphs, its output thrown away: a main document that Write could not
    // extend is refused now, with the reason, rather than when the document is written.
    if (!AppendToDocument(mainPart->second, {}, 1, false, checked, error))
        return false;
    m_parts = std::move(parts);
    return true;
}

bool WordPackage::Write(const std::string& path, const std::vector<WordParagraph>& paragraphs, bool landscape,
                        std::string& error) const
{
    // The package itself is never changed, so it can write several documents, each starting from
    // the same parts.
    std::vector<std::pair<std::string, std::string>> parts = m_parts;
    std::vector<std::string> media;
    for (const WordParagraph* paragraph : FlattenParagraphs(paragraphs))
        if (!paragraph->png.empty())
            media.push_back(paragraph->png);
    const auto holds = [&parts](const std::string& name) {
        return std::any_of(parts.begin(), parts.end(), [&name](const auto& part) { return part.first == name; });
    };
    int firstPicture = 1;
    // Takes the first number whose part name is free: if the template holds vx_image1.png and
    // vx_image2.png, numbering starts at 3.
    while (holds("word/" + PicturePart(firstPicture)))
        ++firstPicture;
    if (!media.empty()) {
        const auto relations = std::find_if(parts.begin(), parts.end(),
                                            [](const auto& part) { return part.first == kRelationshipsPart; });
        // This reference leads into the parts list, and adding the media below may move the list's
        // elements, so it must not be used after that.
        std::string& relationsXml = relations != parts.end() ? relations->second
                                                             : parts.emplace_back(kRelationshipsPart, "").second;
        if (!AddPictureRelationships(relationsXml, firstPicture, int(media.size()), error))
            return false;
        for (auto& [name, content] : parts)
            if (name == "[Content_Types].xml" && !AddPngContentType(content, error))
                return false;
        for (std::size_t i = 0; i < media.size(); ++i)
            parts.emplace_back("word/" + PicturePart(firstPicture + int(i)), media[i]);
    }
    // Runs parallel to the parts list, with the same index for name and content. The main document
    // is parsed from the part and its extended form written over the copy just added.
    std::vector<std::string> contents;
    contents.reserve(parts.size());
    for (const auto& [name, content] : parts) {
        contents.push_back(content);
        if (name == kWordMainPart && !AppendToDocument(content, paragraphs, firstPicture, landscape, contents.back(), error))
            return false;
    }
    platform::ReplacingFile written(path.c_str());
    int code = 0;
    zip_t* archive =
        written.GetPath().IsEmpty() ? nullptr : zip_open(written.GetPath(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        if (!written.Failed()) {
            zip_error_t reason;
            zip_error_init_with_code(&reason, code);
            written.Fail(0, zip_error_strerror(&reason));
            zip_error_fini(&reason);
        }
        error = written.GetError().str();
        return false;
    }
    bool added = true;
    for (std::size_t i = 0; added && i < parts.size(); ++i) {
        // The last argument tells libzip not to free the buffer. It reads the bytes only in
        // zip_close, so the contents must stay alive and unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, contents[i].data(), contents[i].size(), 0);
        added =
            source && zip_file_add(archive, parts[i].first.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) >= 0;
        // A successful zip_file_add takes over the source; after a failed one it still belongs to
        // this code and has to be freed here.
        if (!added && source)
            zip_source_free(source);
    }
    // The archive is actually written by zip_close, which must therefore come before Commit. If it
    // fails, the archive stays open, so the message is fetched first and zip_discard then releases
    // it.
    if (!added || zip_close(archive) != 0) {
        written.Fail(0, CString("the document cannot be written: ") + zip_strerror(archive));
        zip_discard(archive);
    }
    // A failed write does not return above: its reason is stored in the file object, and the
    // result of Commit decides what the caller gets.
    if (!written.Commit()) {
        error = written.GetError().str();
        return false;
    }
    return true;
}
