/*
 * Unzips one entry of the package with libzip and walks its XML with pugixml; an unreadable
 * package comes back as empty text, which ReadWordParagraphs turns into a test failure.
 */
#include "testsupport/platform/WordDocumentReader.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <zip.h>

std::string ReadWordPackageEntry(const std::string& path, const std::string& entry)
{
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!archive)
        return {};
    std::string bytes;
    zip_stat_t stat;
    if (zip_stat(archive, entry.c_str(), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) {
        if (zip_file_t* file = zip_fopen(archive, entry.c_str(), 0)) {
            bytes.resize(stat.size);
            // A short read gives an empty result, never part of an entry.
            if (zip_fread(file, bytes.data(), stat.size) != zip_int64_t(stat.size))
                bytes.clear();
            zip_fclose(file);
        }
    }
    zip_discard(archive);
    return bytes;
}

std::vector<ReadParagraph> ReadWordParagraphs(const std::string& path)
{
    std::vector<ReadParagraph> paragraphs;
    const std::string xml = ReadWordPackageEntry(path, "word/document.xml");
    pugi::xml_document document;
    // By default pugixml drops text made only of white space, which would lose a run holding a
    // single space.
    if (xml.empty() || !document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata)) {
        ADD_FAILURE() << path << " holds no readable word/document.xml";
        return paragraphs;
    }
    for (pugi::xml_node p : document.document_element().child("w:body").children("w:p")) {
        ReadParagraph read;
        // Missing nodes come back as empty handles, so a paragraph without properties simply gets
        // an empty style.
        read.style = p.child("w:pPr").child("w:pStyle").attribute("w:val").value();
        for (pugi::xml_node run : p.children("w:r"))
            for (pugi::xml_node part : run.children())
                read.text += std::string(part.name()) == "w:tab" ? std::string("\t") : std::string(part.text().get());
        paragraphs.push_back(read);
    }
    return paragraphs;
}
