#pragma once
// One CAD face of the job: the trimmed surface whose model holds it and the face's index there.
// Valid while the surface and its model exist.
class TrimmedSurf;

struct CadFace
{
    const TrimmedSurf* surface = nullptr;
    int face = -1;
};
