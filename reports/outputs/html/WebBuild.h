#pragma once
// Turns an HTML template into an HTML file: copies the template line by line and replaces each token
// "@[name]" by what a subclass writes; a token "@[?name]" is a condition that lets the template text
// through up to its end marker "@[*name]" or skips it. It also writes HTML tables. Every text it is
// given is written escaped, every element it opens is closed, and every line feed is stored as CR LF.
#include "olmarek/BKWProgress.h"
#include "platform/core/Arrays.h"
#include "platform/core/CStdioFile.h"
#include "platform/doc/ReplacingFile.h"

#include <memory>

class Vector;

class WebBuild : public CObject
{
public:
    WebBuild();
    ~WebBuild() override;
    WebBuild(const WebBuild&) = delete;
    WebBuild& operator=(const WebBuild&) = delete;

    // 1 on success; 0 after telling the operator that the file cannot be opened.
    int OpenTemplate(const CString& path);
    // The output is written in full before it takes the file's place (platform::ReplacingFile).
    int OpenOutput(const CString& path);
    // Closes an output opened by OpenOutput; nothing is written after it. A write that failed leaves
    // the file as it was, and GetWriteError says why.
    void CloseOutput();
    // Why the output of OpenOutput could not be opened or written ("<file>: <reason>"); empty while it can.
    const CString& GetWriteError() const { return m_strWriteError; }
    // Writes to another open text file from now on; its owner closes it.
    void AttachOutput(CStdioFile* file);
    void SetHighlightMode(int mode) { m_nHighlightMode = mode; }
    int GetHighlightMode() const { return m_nHighlightMode; }

    // Processes the whole template; 1 when it reached the end, 0 when stopped or when the output
    // could not be written.
    virtual int Build();
    virtual int ProcessLine(const CString& line);
    virtual int WriteToken(const CString& name);
    virtual int TestCondition(const CString& name);
    virtual void Prepare() {}

    // Table writers; texts are escaped. alignment: 1 left, 2 right, 3 centre; highlight marks a
    // cell out of tolerance.
    virtual void WriteHeaderRow(const CStringArray& headings);
    virtual void BeginRow() { Write("<tr>"); }
    virtual void WriteSectionHeading(const CString& text);
    virtual void WriteVectorCells(const Vector& vector, int alignment, int bold, int sizeSteps, int highlightX,
                                  int highlightY, int highlightZ);
    virtual void WriteIntCell(int value, int alignment, int bold, int sizeSteps, int highlight);
    virtual void WriteDoubleCell(double value, int alignment, int bold, int sizeSteps, int highlight);
    virtual void WriteTextCell(const CString& text, int alignment, int bold, int sizeSteps, int highlight);
    virtual void EndRow() { Write("</tr>"); }
    virtual void BeginTable(const CString& anchor, int border, int innerMargin);
    virtual void EndTable() { Write("</table>\n"); }

    bool m_bProgress = true;
    CString m_strHighlightColor = "FF0000";
    int m_nDecimals = 4;

protected:
    // Writes mark-up as it stands.
    void Write(const CString& markup);
    // Writes a text escaped.
    void WriteText(const CString& text) { Write(Escape(text)); }
    static CString Escape(const CString& text);
    CString SkipToEndMarker(const CString& name);
    // Where the mark-up goes; null before an output is open or attached.
    CStdioFile* GetOutput() const { return m_pOutput; }

    CString m_strTemplatePath;

private:
    // A write to the output opened here failed: nothing more is written, and the file stays as it was.
    void AbandonOutput(const CException& error);

    CStdioFile m_template;
    CStdioFile m_output;
    CStdioFile* m_pOutput = nullptr;
    bool m_bOwnsOutput = false;
    std::unique_ptr<platform::ReplacingFile> m_replacing;
    CString m_strWriteError;
    int m_nHighlightMode = 0;
};
