#pragma once
// One quick plan binding: an embedded plan of a collection, or a plan file.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class QuickMP : public CObject
{
    DECLARE_SERIAL(QuickMP)
public:
    enum Kind { embedded = 1, file = 2 };

    QuickMP() = default;
    QuickMP(const QuickMP& other) : CObject() { CopyFrom(other); }
    QuickMP& operator=(const QuickMP& other)
    {
        CopyFrom(other);
        return *this;
    }
    // The kind and the four texts.
    void CopyFrom(const QuickMP& other);
    ~QuickMP() override = default;
    bool operator==(const QuickMP& other) const;

    // Version as an int32 (1), kind, collection, plan name, file path; the menu text from version 1
    // (an older record reads with an empty one).
    void Serialize(CArchive& ar) override;
    // Runs the bound plan file, or the embedded plan of the named collection, on the current job; a
    // plan that starts is the application's current plan.
    void Run() const;
    // "collection::plan" for an embedded plan, else the file path.
    CString GetText() const;

    int m_nKind = embedded;
    CString m_strCollection; // blank: the active collection
    CString m_strPlanName;
    CString m_strFilePath;
    CString m_strMenuText; // empty: the menu entry shows the binding itself
};
