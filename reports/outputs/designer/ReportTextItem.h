#pragma once
// Lines of free text on a designed report, typed in place: characters go to the end of the last
// line, backspace takes back, Enter and Escape start a new line.
#include "platform/core/Arrays.h"
#include "reports/outputs/designer/ReportLayoutItem.h"

class CDC;
class CWnd;

class ReportTextItem : public ReportLayoutItem
{
    DECLARE_SERIAL(ReportTextItem)
public:
    ReportTextItem();
    ~ReportTextItem() override = default;

    // The layout record, version byte 0, then the lines.
    void Serialize(CArchive& ar) override;

    // Draws the lines one character height apart from the anchor down, with the own font when
    // there is one (else the font and colour selected by the caller), and stores the measured
    // extent. 0 without a device context.
    int Draw(CDC* dc);
    // The rectangle of the lines in the selected font, an empty line measured as "W".
    void Measure(CDC* dc, CRect& rect) const;

    // Typing: begins at a point (the new anchor and caret), then one character at a time; the
    // window, when given, is repainted where a line got shorter. OnChar returns 0 for an ignored
    // control character.
    void BeginEdit(const CPoint& point);
    int OnChar(CWnd* window, CDC* dc, UINT character);
    void EndEdit()
    {
        m_bEditing = false;
        HideCaret();
    }
    bool IsEditing() const { return m_bEditing; }
    // The logical caret after the last typed character, the line (from 1) and column it is at.
    CPoint GetCaret() const { return m_caret; }
    int GetCurrentLine() const { return m_nCurrentLine; }
    int GetCaretColumn() const { return m_nColumn; }

    // The caret, drawn by the view that paints the item: a solid bar after the last typed character,
    // max(1, average character width / 8) wide and one character high in the font the device context
    // has selected (the own font when the item has one). Show and hide never stack.
    void CreateCaretForFont(CDC* dc);
    // Hidden, sized again for the font the device context has selected, and shown.
    void RecreateCaret(CDC* dc)
    {
        HideCaret();
        CreateCaretForFont(dc);
        ShowCaret();
    }
    void ShowCaret() { m_bCaretShown = true; }
    void HideCaret() { m_bCaretShown = false; }
    bool IsCaretShown() const { return m_bCaretShown; }
    CSize GetCaretSize() const { return m_caretSize; }
    // Draws the caret when it is shown.
    void DrawCaret(CDC* dc) const;

    // "Edit Text": the lines in the multi-line text dialog; OK replaces them. The caller measures
    // the item again.
    void EditText();

    const CStringArray& GetLines() const { return m_lines; }
    void SetLines(const CStringArray& lines);

private:
    // Selects the own font and colour when the item has them; Restore puts back what was there.
    struct FontScope;
    LONG LineY(int line, LONG height) const { return m_anchor.y - (line - 1) * height; }

    CStringArray m_lines;
    int m_nCurrentLine = 1;
    int m_nColumn = 0;
    CPoint m_caret{0, 0};
    LONG m_nWidestCaretX = 0;
    bool m_bEditing = false;
    bool m_bCaretShown = false;
    CSize m_caretSize{2, 10};
};
