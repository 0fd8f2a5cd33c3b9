#include "olmarek/DeclutterWrapper.h"

#include <algorithm>
#include <cmath>

double DeclutterRect::Left() const { return std::min({A.x, B.x, C.x}); }
double DeclutterRect::Right() const { return std::max({A.x, B.x, C.x}); }
double DeclutterRect::Bottom() const { return std::min({A.y, B.y, C.y}); }
double DeclutterRect::Top() const { return std::max({A.y, B.y, C.y}); }

void DeclutterWrapper::ComputeOffsetsToRemoveOverlap(std::vector<DeclutterRect>& shapes, int maxRounds)
{
    for (DeclutterRect& shape : shapes)
        shape.offset = Vector();
    for (int round = 0; round < maxRounds; ++round) {
        bool moved = false;
        for (size_t i = 0; i < shapes.size(); ++i)
            for (size_t j = i + 1; j < shapes.size(); ++j) {
                DeclutterRect& a = shapes[i];
                DeclutterRect& b = shapes[j];
                const double overlapX = std::min(a.Right() + a.offset.x, b.Right() + b.offset.x) -
                                        std::max(a.Left() + a.offset.x, b.Left() + b.offset.x);
                const double overlapY = std::min(a.Top() + a.offset.y, b.Top() + b.offset.y) -
                                        std::max(a.Bottom() + a.offset.y, b.Bottom() + b.offset.y);
                if (!(overlapX > 0.0) || !(overlapY > 0.0))
                    continue;
                const bool alongX = overlapX <= overlapY;
                const double centreA = alongX ? (a.Left() + a.Right()) / 2 + a.offset.x
                                              : (a.Bottom() + a.Top()) / 2 + a.offset.y;
                const double centreB = alongX ? (b.Left() + b.Right()) / 2 + b.offset.x
                                              : (b.Bottom() + b.Top()) / 2 + b.offset.y;
                // The earlier shape goes the negative way when the centres agree.
                const double sign = centreB >= centreA ? 1.0 : -1.0;
                const double half = (alongX ? overlapX : overlapY) / 2.0;
                (alongX ? a.offset.x : a.offset.y) -= sign * half;
                (alongX ? b.offset.x : b.offset.y) += sign * half;
                moved = true;
            }
        if (!moved)
            return;
    }
}
