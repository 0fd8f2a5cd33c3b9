#pragma once
// Makes an annotation active while it is drawn when it is the job tree's current item.
#include "gdt/Annotation.h"

class DrawnActiveScope
{
public:
    explicit DrawnActiveScope(Annotation& annotation) : m_annotation(annotation), m_active(annotation.IsActive())
    {
        m_annotation.SetActive(annotation.IsDrawnActive());
    }
    ~DrawnActiveScope() { m_annotation.SetActive(m_active); }
    DrawnActiveScope(const DrawnActiveScope&) = delete;
    DrawnActiveScope& operator=(const DrawnActiveScope&) = delete;

private:
    Annotation& m_annotation;
    bool m_active;
};
