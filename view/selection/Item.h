#pragma once
// One step of a selection mode: the prompt shown at the cursor (already translated) and the kind of
// pick the step asks for.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "view/selection/PickKind.h"

class Item : public CObject
{
    DECLARE_DYNCREATE(Item)
public:
    Item() = default;
    Item(const CString& text, BYTE kind) : m_text(text), m_kind(PickKind(kind)) {}
    Item(const Item& other) : CObject(), m_text(other.m_text), m_kind(other.m_kind) {}
    Item& operator=(const Item& other) = default;
    ~Item() override = default;

    bool operator==(const Item& other) const { return m_text == other.m_text && m_kind == other.m_kind; }

    CString m_text;
    PickKind m_kind = PickKind::None;
};
