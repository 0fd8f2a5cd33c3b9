#pragma once
// A layout item showing one job item through its reference: an object's or a relationship's
// report table, or a picture; other kinds of reference are kept and stored but draw nothing.
#include "document/database/CollectionRef.h"
#include "olmarek/BKWObHolder.h"
#include "reports/outputs/designer/ReportLayoutItem.h"

class ReportDatabaseItem : public ReportLayoutItem
{
    DECLARE_SERIAL(ReportDatabaseItem)
public:
    ReportDatabaseItem() = default;
    ~ReportDatabaseItem() override = default;

    // The layout record, version byte 0, then the reference with its class.
    void Serialize(CArchive& ar) override;

    CollectionRef* GetReference() const { return m_reference.Get(); }
    // Takes ownership of the reference.
    void SetReference(CollectionRef* reference) { m_reference.Set(reference); }

private:
    BKWObHolder<CollectionRef> m_reference;
};
