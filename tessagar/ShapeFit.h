#pragma once
// What every kind of fit keeps: the shape it fitted and the start a refit gives it.
#include "tessagar/GeomFit.h"

#include <memory>

template <class Shape> class ShapeFit : public GeomFit
{
public:
    const Shape* GetGeometry() const override { return m_shape.get(); }
    // The start of a refit.
    void SetGuess(const Shape& guess) { m_guess = std::make_unique<Shape>(guess); }

protected:
    using GeomFit::GeomFit;
    void ClearShape() override { m_shape.reset(); }

    std::unique_ptr<Shape> m_shape, m_guess;
};
