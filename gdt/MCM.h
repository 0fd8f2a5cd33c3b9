#pragma once
// Material-condition modifier of a tolerance or a datum reference: 0 none, 1 MMC, 2 LMC, 4 RFS.
#include "platform/core/CString.h"
#include "platform/core/CObject.h"

class MCM : public CObject
{
    DECLARE_SERIAL(MCM)
public:
    MCM() = default;
    explicit MCM(int kind) : m_kind(kind) {}
    MCM(const MCM& other) : CObject() { *this = other; }
    MCM& operator=(const MCM& other)
    {
        m_kind = other.m_kind;
        return *this;
    }
    ~MCM() override = default;

    // A version byte 0, then the kind as a 16-bit word.
    void Serialize(CArchive& ar) override;

    int GetKind() const { return m_kind; }
    void SetKind(int kind) { m_kind = kind; }
    // The kind as the variable a property sheet's choice edits.
    int& KindField() { return m_kind; }
    // "(M)", "(L)", "(R)" or empty.
    CString GetText() const;
    // The modifier's character of the GD&T symbol font, or empty.
    CString GetSymbolText() const;
    // The engine's code: 1 MMC, 2 LMC, 3 RFS, 0 none.
    int GetEngineCode() const;

private:
    int m_kind = 0;
};
