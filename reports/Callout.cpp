/*
 * Copies, edits and stores a callout's settings and text. Saving writes a single layout, while
 * loading branches on the version byte to step through older ones.
 */
#include "reports/Callout.h"

#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"
#include "view/dialogs/DTextLabel.h"

IMPLEMENT_SERIAL(Callout, CObject, 0)

void Callout::CopyFrom(const Callout& other)
{
    m_divideTextWithLines = other.m_divideTextWithLines;
    m_leaderThickness = other.m_leaderThickness;
    m_table.Clear();
    // Appending adds to existing cells, hence the Clear before it.
    m_table.AppendTable(other.m_table);
    m_boxPosition = other.m_boxPosition;
    m_textLines.Copy(other.m_textLines);
}

void Callout::EditProperties()
{
    // The dialog works on this callout's own lines through the pointer, not on a copy.
    DTextLabel dialog;
    dialog.m_lines = &m_textLines;
    DlgFontCode::PreModalWithFont(&dialog, DTextLabel::IDD);
    dialog.DoModal();
}

BYTE Callout::SerializeKindVersion(CArchive& ar, BYTE written)
{
    if (ar.IsStoring()) {
        ar << written;
        return written;
    }
    BYTE version;
    ar >> version;
    return version;
}

void Callout::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(5) << LONG(m_divideTextWithLines) << LONG(m_leaderThickness);
        m_textLines.Serialize(ar);
        m_boxPosition.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version >> m_divideTextWithLines;
    if (version >= 1 && version <= 4) {
        CDWordArray retired;
        retired.Serialize(ar);
    }
    if (version >= 2)
        ar >> m_leaderThickness;
    if (version >= 3)
        m_textLines.Serialize(ar);
    if (version == 4) {
        CDWordArray retired;
        retired.Serialize(ar);
    }
    // Must be read even when unused, or the box position would be read from the wrong place. A
    // version 4 record runs: flag, array, thickness, lines, array, old lines, position.
    CStringArray oldLines;
    if (version <= 4)
        oldLines.Serialize(ar);
    m_boxPosition.Serialize(ar);
    if (version <= 2 && GetRuntimeClass() == RUNTIME_CLASS(Callout))
        m_textLines.Copy(oldLines);
}
