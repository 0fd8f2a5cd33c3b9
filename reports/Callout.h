#pragma once
// A boxed table drawn over the 3-D view; the plain callout is the text callout, its table holding
// the user's text lines. Box positions are normalised: pixels divided by the callout scale.
#include "olmarek/Vector2D.h"
#include "platform/core/Arrays.h"

class Callout : public CObject
{
    DECLARE_SERIAL(Callout)
public:
    Callout() = default;
    Callout(const Callout&) = delete;
    Callout& operator=(const Callout&) = delete;
    ~Callout() override = default;

    // Version byte 5, divide-lines flag, leader thickness, text lines, box position. Older versions
    // carry retired arrays; text callouts below version 3 kept their lines in the last of them.
    void Serialize(CArchive& ar) override;
    // Copies the settings, lines and position of another callout of the same kind.
    virtual void CopyFrom(const Callout& other);

    Vector2D m_boxPosition;
    CStringArray m_textLines;
    int m_nDivideTextWithLines = 0;
    int m_nLeaderThickness = 1;
    int m_nSelected = 0; // not stored

protected:
    // The version byte of a kind's own part; returns the stored version.
    static BYTE SerializeKindVersion(CArchive& ar, BYTE written);
};
