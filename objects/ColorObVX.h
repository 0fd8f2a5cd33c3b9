#pragma once
// The colour scale of a vector group with its colour bar legend: the owner hears when the scale is
// being edited and when an edit is applied, and the bar shows the owner's name as its title.
#include "olmarek/ui/ColorOb.h"

class Blob;

class ColorObVX : public ColorOb
{
    DECLARE_SERIAL(ColorObVX)
public:
    ColorObVX() = default;
    ColorObVX(const ColorObVX&) = delete;
    ColorObVX& operator=(const ColorObVX& other)
    {
        ColorOb::operator=(other);
        return *this;
    }

    // Tells the owner, then runs the scale's own edit.
    void OnEdit() override;
    void OnUpdate() override;
    void NotifyEdit();
    void NotifyUpdate();

    void SetOwner(Blob* owner) { m_owner = owner; }
    Blob* GetOwner() const { return m_owner; }
    void SetTitle(const CString& title) { m_title = title; }
    const CString& GetTitle() const { return m_title; }

private:
    Blob* m_owner = nullptr; // not owned
    CString m_title;
};
