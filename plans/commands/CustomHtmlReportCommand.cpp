// "Generate Custom HTML Report": an HTML template of the user's copied line by line, with the plan's
// keywords replaced by their values and the object and system information tokens expanded.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/database/DatabaseItem.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CTempFile.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPArguement.h"
#include "plans/arguments/MPDecisionListArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "reports/GReportWrapper.h"
#include "platform/doc/ReplacingFile.h"
#include "reports/outputs/html/HtmlText.h"

#include <cerrno>
#include <fstream>
#include <string>

namespace
{

const std::string kObjectToken = "$$OBJECT(";
const std::string kSystemToken = "$$SYSTEMINFO";

// Every occurrence of the keyword replaced, left to right; an empty keyword changes nothing.
void ReplaceAll(std::string& line, const std::string& keyword, const std::string& value)
{
    if (keyword.empty())
        return;
    for (std::size_t at = line.find(keyword); at != std::string::npos; at = line.find(keyword, at + value.size()))
        line.replace(at, keyword.size(), value);
}

// A typed value's two-character sequences backslash-n and backslash-t as a line break and a tab.
std::string Unescaped(std::string value)
{
    ReplaceAll(value, "\\n", "\n");
    ReplaceAll(value, "\\t", "\t");
    return value;
}

// Applies the associations in order; true when any keyword was in the line. A referenced value is the
// job's data and is escaped; a typed value is the plan author's markup, like the template's text.
bool Substitute(std::string& line, const MPHTMLAssocList& associations, const MPWrapper* plan)
{
    bool substituted = false;
    for (unsigned long i = 0; i < associations.m_items.GetSize(); ++i) {
        const MPHTMLAssoc& association = associations.m_items[i];
        const std::string keyword = association.m_name.GetCurrentText(plan).str();
        if (line.find(keyword) == std::string::npos)
            continue;
        const std::string value = association.m_value.GetCurrentText(plan).str();
        ReplaceAll(line, keyword,
                   association.m_value.m_referenceFlag ? html::Escape(value.c_str()).str() : Unescaped(value));
        substituted = true;
    }
    return substituted;
}

void WriteLines(std::ofstream& out, const CStringArray& lines)
{
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        out << lines[i].str();
}

// The item the token names ("$$OBJECT(collection::item)"): the collection up to the next "::", the
// item up to the next ")" after it (without one, the rest of the line).
bool FindObject(CTDoc& doc, const std::string& line, std::size_t token, std::string& collection,
                std::string& item, DatabaseItem*& found)
{
    const std::size_t start = token + kObjectToken.size();
    const std::size_t colons = line.find("::", start);
    collection = line.substr(start, colons == std::string::npos ? std::string::npos : colons - start);
    item.clear();
    if (colons != std::string::npos) {
        const std::size_t first = colons + 2, close = line.find(')', first);
        item = line.substr(first, close == std::string::npos ? close : close - first);
    }
    return doc.GetDatabase().FindObjectOrRelationship(collection.c_str(), item.c_str(), found) && found;
}

// The report table of the item the token names, or a NOT FOUND line with the names as the template
// gives them.
void WriteObject(std::ofstream& out, CTDoc& doc, const std::string& line, std::size_t token)
{
    std::string collection;
    std::string item;
    DatabaseItem* found = nullptr;
    if (FindObject(doc, line, token, collection, item, found)) {
        CStringArray lines;
        found->WriteHtmlReportTable(lines);
        WriteLines(out, lines);
        return;
    }
    CString missing;
    missing.Format("OBJECT(%s::%s) - NOT FOUND! \n", collection.c_str(), item.c_str());
    out << missing.str();
}

} // namespace

int CTDoc::MPGenerateCustomHTMLReport(MPStep& step)
{
    auto* templateName = step.GetArgumentAs<MPArgReturnString>(0, 103);
    if (!templateName)
        return 0;
    MPWrapper& plan = *step.GetWrapper();
    PlanInputFile templateFile;
    const bool embeddedTemplate =
        plan.IsEmbeddedFileValue(templateName->m_value, step.GetArgumentAt(0)->GetMode(), true);
    if (embeddedTemplate && !plan.EmbeddedFileExists(templateName->m_value))
        return FailStep(*this, step, FileNotFoundText(templateName->m_value));
    if (!templateFile.Open(*this, step, 0, templateName->m_value))
        return StepFailedWithoutText(step);
    if (!embeddedTemplate && !FileExists(templateFile.GetPath()))
        return FailStep(*this, step, FileNotFoundText(templateFile.GetPath()));

    FileArgument output;
    if (!ReadFileArgument(step, 1, output))
        return 0;
    const CTempFile temporary("mp", "htm", true);
    const CString path = output.embedded ? temporary.GetPathName() : output.path;
    auto* associations = step.GetArgumentAs<MPArgReturnHTMLAssocList>(2, 250);
    if (!associations)
        return 0;
    MPHTMLAssocList keywords;
    keywords.CopyFrom(associations->m_value);

    std::ifstream in(templateFile.GetPath().str());
    if (!in)
        return FailStep(*this, step, BKWLang.Get("Could not open template file."));
    platform::ReplacingFile written(path);
    errno = 0;
    std::ofstream out(written.GetPath().str(), std::ios::trunc);
    if (written.GetPath().IsEmpty() || !out) {
        written.Fail(errno);
        return FailStep(*this, step, WriteFailureText("Could not open output file.", written.GetError()));
    }
    for (std::string line; out && std::getline(in, line);) {
        if (Substitute(line, keywords, &plan)) {
            out << line << '\n';
        } else if (const std::size_t token = line.find(kObjectToken); token != std::string::npos) {
            WriteObject(out, *this, line, token);
        } else if (line.find(kSystemToken) != std::string::npos) {
            CStringArray lines;
            GReportWrapper(*this).GetSystemInfoHtml(lines);
            WriteLines(out, lines);
        } else {
            out << line << '\n';
        }
    }
    if (out)
        out.close();
    if (!out)
        written.Fail(errno); // the write that failed was the last call
    templateFile.Release();
    if (!written.Commit())
        return FailStep(*this, step, WriteFailureText("Error writing HTML Output file", written.GetError()));
    return FinishOutputFile(*this, step, output.embedded, output.value, path);
}

namespace
{

const MPCommandRegistration generateCustomHtmlReport(4060, &DocumentMember<&CTDoc::MPGenerateCustomHTMLReport>);

} // namespace
