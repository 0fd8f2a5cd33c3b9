#pragma once
// A measurement plan stored in the job, kept in a collection's list of embedded plans.
#include "document/EmbeddedFile.h"

class EmbeddedMP : public EmbeddedFile
{
    DECLARE_SERIAL(EmbeddedMP)
public:
    // The embedded-file record, then version byte 1 and the subroutine flag.
    void Serialize(CArchive& ar) override;

    bool IsSubroutine() const { return m_subroutine != 0; }
    void SetSubroutine(bool subroutine) { m_subroutine = subroutine ? 1 : 0; }

private:
    LONG m_subroutine = 0;
};
