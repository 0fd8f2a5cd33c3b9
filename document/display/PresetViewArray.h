#pragma once
// The job's named list of stored views; owns its views.
#include "document/display/PresetView.h"
#include "platform/core/Arrays.h"

class PresetViewArray : public CObject
{
    DECLARE_SERIAL(PresetViewArray)
public:
    PresetViewArray() = default;
    PresetViewArray(const PresetViewArray& other) : CObject() { CopyFrom(other); }
    PresetViewArray& operator=(const PresetViewArray&) = delete;
    ~PresetViewArray() override { RemoveAll(); }

    // Deletes the own views, then appends a copy of each of the other's.
    void CopyFrom(const PresetViewArray& other);
    INT_PTR GetSize() const { return m_views.GetSize(); }
    // An index out of range throws CInvalidArgException.
    PresetView* GetAt(INT_PTR index) const { return m_views.GetAt(index); }
    void AddCopy(const PresetView& view) { m_views.Add(new PresetView(view)); }
    // Appends the current 3-D view with its zoom; nothing without a view (defined with the view).
    void AddCurrentView();
    void RemoveAll();
    // Deletes the view at the index (CInvalidArgException when out of range).
    void RemoveAt(INT_PTR index);

    // Version byte 0 (ignored), then the views as an object list. Loading appends copies of the
    // stored views after those already held.
    void Serialize(CArchive& ar) override;

private:
    CTypedPtrArray<CObArray, PresetView*> m_views;
};
