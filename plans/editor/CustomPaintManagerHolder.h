#pragma once
// A bar of the kit with a paint manager of its own: asked for its paint manager, it answers with its
// own while one is set, else with the one installed for the program.
#include "platform/ui/docking/CExtPaintManager.h"

template <class Bar> class CCustomPaintManagerHolder : public Bar
{
public:
    CExtPaintManager* GetPaintManager() const override { return m_paintManager ? m_paintManager : Bar::GetPaintManager(); }
    // Not owned; null gives the bar the program's paint manager again.
    void SetPaintManager(CExtPaintManager* paintManager) { m_paintManager = paintManager; }

private:
    CExtPaintManager* m_paintManager = nullptr;
};
