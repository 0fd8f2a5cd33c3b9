#pragma once
// One datum of a datum reference frame compartment: a reference to a job datum with its
// material-condition modifier; the variant without a reference holds a datum of its own.
#include "gdt/DatumBase.h"
#include "gdt/DatumRef.h"
#include "gdt/MCM.h"
#include "olmarek/BKWObHolder.h"

class CollectionRef;
class MergeHelper;

class DatumMaterialPair : public CObject
{
    DECLARE_SERIAL(DatumMaterialPair)
public:
    DatumMaterialPair() = default;
    DatumMaterialPair(const DatumRef& datum, const MCM& modifier) : m_datum(datum), m_modifier(modifier) {}
    DatumMaterialPair(const DatumMaterialPair& other) : CObject() { *this = other; }
    // Copies the reference and the modifier only.
    DatumMaterialPair& operator=(const DatumMaterialPair& other);
    ~DatumMaterialPair() override = default;

    void Serialize(CArchive& ar) override;

    // The datum the reference designates in the current document; null when it designates none.
    virtual DatumBase* GetDatum() const;
    virtual void RemapReferencesForMerge(const MergeHelper& tables);

    // True when the reference lay in the removed collection; later collections move down.
    bool AdjustForRemovedCollection(const CollectionRef& removed);
    // True when the reference designates the removed datum; later datums move down.
    bool AdjustForRemovedDatum(const DatumRef& removed);
    // A reference to either datum becomes the other.
    void OnDatumsSwapped(const DatumRef& a, const DatumRef& b);
    // The datum's letter followed by the modifier's symbol; empty for a missing datum.
    CString GetText() const;
    CString GetDatumName() const;

    const DatumRef& GetDatumRef() const { return m_datum; }
    void SetDatumRef(const DatumRef& datum) { m_datum = datum; }
    const MCM& GetModifier() const { return m_modifier; }
    MCM& GetModifier() { return m_modifier; }
    void SetModifier(const MCM& modifier) { m_modifier = modifier; }
    // The position of the datum's letter in the check's datum labels (its property row's
    // choice); not stored.
    int GetNameIndex() const { return m_nameIndex; }
    void SetNameIndex(int index) { m_nameIndex = index; }
    int& NameIndexField() { return m_nameIndex; }

protected:
    DatumRef m_datum;
    MCM m_modifier;
    int m_nameIndex = 0;
};

class DatumMaterialPairNoRef : public DatumMaterialPair
{
    DECLARE_SERIAL(DatumMaterialPairNoRef)
public:
    DatumMaterialPairNoRef() = default;
    DatumMaterialPairNoRef(const DatumMaterialPairNoRef& other) : DatumMaterialPair() { *this = other; }
    DatumMaterialPairNoRef& operator=(const DatumMaterialPairNoRef& other);
    using DatumMaterialPair::operator=;

    void Serialize(CArchive& ar) override;
    DatumBase* GetDatum() const override { return m_held.Get(); }

    BKWObHolder<DatumBase>& GetHeldDatum() { return m_held; }
    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }

private:
    BKWObHolder<DatumBase> m_held;
    CString m_name;
};
