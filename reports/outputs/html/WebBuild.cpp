/*
 * Runs a template through a loop that copies plain text and hands each token to a virtual method.
 * Build reads the lines, ProcessLine cuts them at the tokens, and a subclass answers through
 * WriteToken and TestCondition. All mark-up ends in Write, which drops it while no output is open
 * or attached. The template must be open before Build. A failed write abandons an output opened
 * here, whereas with a lent one the exception goes on to the lender.
 */
#include "reports/outputs/html/WebBuild.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/StopNow.h"
#include "olmarek/Vector.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CWinApp.h"
#include "reports/outputs/html/HtmlText.h"

namespace
{
constexpr const char* kOpener = "@[";
constexpr char kConditionMark = '?';
constexpr char kEndMark = '*';
constexpr char kCloser = ']';
} // namespace

WebBuild::WebBuild() = default;

WebBuild::~WebBuild() = default;

CString WebBuild::Escape(const CString& text)
{
    return html::Escape(text);
}

int WebBuild::OpenTemplate(const CString& path)
{
    // Kept for Build, which tells a failed template read from a failed output write by this path.
    m_strTemplatePath = path;
    if (m_template.Open(path, CFile::modeRead | CFile::typeText))
        return 1;
    CString message;
    message.Format("%s %s", static_cast<const char*>(BKWLang.Get("Could not open HTML template file:")),
                   static_cast<const char*>(path));
    AfxMessageBox(message, MB_OK);
    return 0;
}

int WebBuild::OpenOutput(const CString& path)
{
    m_strWriteError.Empty();
    m_replacing = std::make_unique<platform::ReplacingFile>(path);
    CFileException error;
    if (!m_replacing->GetPath().IsEmpty() &&
        m_output.Open(m_replacing->GetPath(), CFile::modeCreate | CFile::modeWrite | CFile::typeText, &error)) {
        m_pOutput = &m_output;
        m_bOwnsOutput = true;
        return 1;
    }
    if (!m_replacing->Failed())
        m_replacing->Fail(error);
    m_strWriteError = m_replacing->GetError();
    m_replacing.reset();
    // The operator is shown the path; the reason goes to the caller (GetWriteError).
    CString message;
    message.Format("%s %s", static_cast<const char*>(BKWLang.Get("Could not open HTML output file:")),
                   static_cast<const char*>(path));
    AfxMessageBox(message, MB_OK);
    return 0;
}

// Null detaches the output again. Ownership is dropped, so CloseOutput leaves the file alone and a
// failed write throws to the owner.
void WebBuild::AttachOutput(CStdioFile* file)
{
    m_pOutput = file;
    m_bOwnsOutput = false;
}

void WebBuild::Write(const CString& markup)
{
    if (!m_pOutput)
        return;
    // The output is a text file: every line feed is stored as CR LF.
    CString stored = markup;
    stored.Replace("\n", "\r\n");
    try {
        m_pOutput->WriteString(stored);
    } catch (const CFileException& error) {
        if (!m_bOwnsOutput)
            throw; // its owner abandons it
        AbandonOutput(error);
    }
}

// Needs m_replacing, so it is called only for an output opened here. Clearing m_pOutput turns
// later writes into no-ops, while m_bOwnsOutput stays set so that CloseOutput still releases the
// replacing file without committing it.
void WebBuild::AbandonOutput(const CException& error)
{
    m_replacing->Fail(error);
    m_strWriteError = m_replacing->GetError();
    m_output.Abort();
    m_pOutput = nullptr;
}

int WebBuild::Build()
{
    Prepare();
    StopNow = 0;
    std::unique_ptr<BKWProgress> progress;
    if (m_bProgress)
        progress = std::make_unique<BKWProgress>(BKWLang.Get("Generating HTML Report..."), 0, 0);
    const ULONGLONG length = m_template.GetLength();
    int result = 1;
    CString line;
    try {
        while (result && m_strWriteError.IsEmpty() && m_template.ReadString(line)) {
            result = ProcessLine(line);
            if (progress)
                progress->Update(long(m_template.GetPosition()), long(length));
            if (StopNow)
                result = 0;
        }
    } catch (const CFileException& error) {
        // A failed template read is not an output error, and a lent output belongs to someone
        // else, so both go on to the caller.
        if (!m_bOwnsOutput || error.m_strFileName == m_strTemplatePath)
            throw;
        AbandonOutput(error); // a writer it lent the output to could not write
    }
    m_template.Close();
    // Must come before the result is worked out, because the close or the commit can still fail
    // and set m_strWriteError.
    CloseOutput();
    return result && m_strWriteError.IsEmpty();
}

void WebBuild::CloseOutput()
{
    if (!m_bOwnsOutput)
        return;
    // Null here means the output was abandoned: nothing is committed and the recorded reason
    // stays.
    if (m_pOutput) {
        try {
            // Closing first brings out a late write error before the commit, so an incomplete file
            // does not take the target's place.
            m_output.Close();
            m_replacing->Commit();
        } catch (const CFileException& error) {
            m_replacing->Fail(error);
        }
        m_strWriteError = m_replacing->GetError();
    }
    m_replacing.reset();
    m_bOwnsOutput = false;
    m_pOutput = nullptr;
}

// Works through the line from left to right, with rest as the part not yet handled. For
// "a@[Name]b" it writes "a", passes "Name" to WriteToken and goes on with "b".
int WebBuild::ProcessLine(const CString& line)
{
    CString rest = line;
    for (;;) {
        const int opener = rest.Find(kOpener);
        if (opener < 0) {
            Write(rest);
            return 1;
        }
        Write(rest.Left(opener));
        const CString afterOpener = rest.Mid(opener + 2);
        const int closer = afterOpener.Find(kCloser);
        if (closer < 0) {
            Write(rest.Mid(opener));
            return 1;
        }
        const CString after = afterOpener.Mid(closer + 1);
        if (!afterOpener.IsEmpty() && afterOpener[0] == kConditionMark) {
            // For "?Points]" the closer is at 7, so six characters from position 1 give "Points".
            const CString name = afterOpener.Mid(1, closer - 1);
            rest = TestCondition(name) ? after : SkipToEndMarker(name);
            continue;
        }
        const CString name = afterOpener.Left(closer);
        // An end marker met here closes a condition that held, so it is dropped.
        if (name.IsEmpty() || name[0] != kEndMark)
            WriteToken(name);
        rest = after;
    }
}

// Searches from the next template line on, so the end marker has to stand on a later line than its
// condition. The lines between are dropped with their tokens, and the text after the marker goes
// back to ProcessLine. Without a marker the rest of the template is consumed.
CString WebBuild::SkipToEndMarker(const CString& name)
{
    CString marker;
    marker.Format("%s%c%s%c", kOpener, kEndMark, static_cast<const char*>(name), kCloser);
    CString line;
    while (m_template.ReadString(line)) {
        const int found = line.Find(marker);
        if (found >= 0)
            return line.Mid(found + marker.GetLength());
    }
    return CString();
}

// The base class knows no tokens: they vanish from the output, and ProcessLine ignores the result.
int WebBuild::WriteToken(const CString&)
{
    return 0;
}

int WebBuild::TestCondition(const CString&)
{
    return 0;
}

void WebBuild::BeginTable(const CString& anchor, int border, int innerMargin)
{
    const CString name = Escape(anchor);
    CString markup;
    markup.Format("<p><big><big><strong><a name=\"%s\">%s</a></strong></big></big></p>\n"
                  "<table border=\"%d\" cellpadding=\"%d\">\n",
                  static_cast<const char*>(name), static_cast<const char*>(name), border, innerMargin);
    Write(markup);
}

void WebBuild::WriteHeaderRow(const CStringArray& headings)
{
    if (headings.GetSize() == 0)
        return;
    // The heading row repeats at the top of every printed page the table runs onto.
    Write("<thead><tr>");
    for (INT_PTR i = 0; i < headings.GetSize(); ++i)
        Write("<td><p align=\"center\"><big><strong>" + Escape(headings[i]) + "</strong></big></p></td>");
    Write("</tr></thead>\n");
}

void WebBuild::WriteSectionHeading(const CString& text)
{
    Write("<br><p><big><strong>" + Escape(text) + "</strong></big></p><div align=\"left\"></div>\n");
}

// Opening elements are appended and closing ones put in front, so they nest properly. Highlighting
// colours the cell in mode 0 and puts the text in brackets in mode 2; other modes leave no mark.
void WebBuild::WriteTextCell(const CString& text, int alignment, int bold, int sizeSteps, int highlight)
{
    CString open, close;
    if (highlight && m_nHighlightMode == 0)
        open.Format("<td bgcolor=\"%s\">", static_cast<const char*>(Escape(m_strHighlightColor)));
    else
        open = "<td>";
    const char* align = alignment == 1 ? "left" : alignment == 2 ? "right" : alignment == 3 ? "center" : nullptr;
    if (align) {
        open += CString("<p align=\"") + align + "\">";
        close = "</p>";
    }
    if (bold) {
        open += "<strong>";
        close = "</strong>" + close;
    }
    for (int i = 0; i < sizeSteps; ++i) {
        open += "<big>";
        close = "</big>" + close;
    }
    CString shown = Escape(text);
    if (highlight && m_nHighlightMode == 2)
        shown = "[ " + shown + " ]";
    Write(open + shown + close + "</td>");
}

// The formatted number goes through WriteTextCell, so an override of that method sees number cells
// too.
void WebBuild::WriteDoubleCell(double value, int alignment, int bold, int sizeSteps, int highlight)
{
    CString text;
    text.Format("%.*f", m_nDecimals, AdjustDoubleForRounding(value));
    WriteTextCell(text, alignment, bold, sizeSteps, highlight);
}

void WebBuild::WriteIntCell(int value, int alignment, int bold, int sizeSteps, int highlight)
{
    CString text;
    text.Format("%d", value);
    WriteTextCell(text, alignment, bold, sizeSteps, highlight);
}

void WebBuild::WriteVectorCells(const Vector& vector, int alignment, int bold, int sizeSteps, int highlightX,
                                int highlightY, int highlightZ)
{
    WriteDoubleCell(vector.x, alignment, bold, sizeSteps, highlightX);
    WriteDoubleCell(vector.y, alignment, bold, sizeSteps, highlightY);
    WriteDoubleCell(vector.z, alignment, bold, sizeSteps, highlightZ);
}
