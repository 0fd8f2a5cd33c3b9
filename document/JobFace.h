#pragma once
// A CAD face of the job: the trimmed surface whose model holds it and the face's position there.
class TrimmedSurf;

struct JobFace {
    TrimmedSurf* surface = nullptr;
    int face = -1;
};
