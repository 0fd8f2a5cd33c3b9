#pragma once
// What the drawings of instruments and their model parts share.

// The shininess of instrument surfaces.
inline constexpr float kInstrumentShininess = 75.0f;
// The pick distance of a model that nothing of was hit.
inline constexpr double kNoPickDistance = 1000000.0;
