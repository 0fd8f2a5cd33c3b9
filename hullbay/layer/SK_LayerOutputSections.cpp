// SK_LayerOutput: the layer cut at its sheet edges into sections, one drawing per section.
#include "hullbay/layer/SK_LayerOutput.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"

// Writes the layer as one drawing when there are no construction gaps, otherwise cuts it at the
// sheet edges and writes a drawing per section. For each section fastenerPoints is narrowed to the
// points inside it before writing and restored from a copy afterwards, so the writer finds just
// that section's points in the member. The construction gap lines are created after the last
// section. The result is the number of sections, or 0 when a write fails or the user declines to
// go on.
int SK_LayerOutput::WriteSectionFiles(const CString& baseName, const CStringArray& labelLines,
                                      const Transform& topFrame, const Transform& nextTFrame, bool transition,
                                      double bevelA_, double bevelB_, double bevelC_, double bevelD_,
                                      double bevelClearance)
{
    if (constructionGapCountX < 1 && constructionGapCountY < 1) {
        SK_InverseNestedSection whole(*perimeter);
        whole.leftOnPerimeter = whole.bottomOnPerimeter = whole.rightOnPerimeter = whole.topOnPerimeter = true;
        CString path;
        path.Format("%s_1.dxf", baseName.GetString());
        if (WriteSectionDxf(whole, path, labelLines, 0, false, topFrame, nextTFrame, transition, bevelA_, bevelB_,
                            bevelC_, bevelD_, bevelClearance))
            return 1;
    }
    CutIntoSections();

    VectorArray allFasteners;
    allFasteners.Copy(fastenerPoints);
    for (unsigned long k = 0; k < sections->GetSize(); ++k) {
        const SK_InverseNestedSection& section = *sections->GetAt(k);
        for (INT_PTR f = fastenerPoints.GetSize() - 1; f >= 0; --f)
            if (!IsInsideSection(fastenerPoints[f], section, 0.0))
                fastenerPoints.RemoveAt(f);
        CString path;
        path.Format("%s_%d.dxf", baseName.GetString(), int(k) + 1);
        if (section.GetSize() < 3) {
            CString question;
            question.Format(BKWLang.Get("Section [%s] contains only %d points!\nThis normally indicates a very poor "
                                        "initial frame location/orientation.\nRecommended Action: Say No.  Close "
                                        "your job without saving.  Re-open the scan, and re-orient/locate the frame "
                                        "so expansion gaps go from end to end of the bay as much as possible.\n\n"
                                        "Continue anyway?"),
                            path, int(section.GetSize()));
            if (AfxMessageBox(question, MB_YESNO) != IDYES)
                return 0;
        } else if (!WriteSectionDxf(section, path, labelLines, int(k) + 1, true, topFrame, nextTFrame, transition,
                                    bevelA_, bevelB_, bevelC_, bevelD_, bevelClearance)) {
            return 0;
        }
        fastenerPoints.Copy(allFasteners);
    }
    CreateConstructionGapLines();
    return int(sections->GetSize());
}

// Treats every pair of neighbouring sheet edges on both axes as a cell and collects the part of
// the perimeter within it. The corner order assumes a counterclockwise outline. Cells go column by
// column from low x, and from low y within a column, which sets the file numbers in
// WriteSectionFiles.
void SK_LayerOutput::CutIntoSections()
{
    const GenVec &X = sheetEdgesX, &Y = sheetEdgesY;
    // Cells lie between edges, so an axis needs at least two entries, the outer ones included:
    // edges 0, 48 and 96 give two columns.
    const int lastX = X.GetSize() - 1, lastY = Y.GetSize() - 1;
    const bool yCuts = constructionGapCountY > 0, xCuts = constructionGapCountX > 0;
    const VectorArray& P = *perimeter;
    SK_InverseNestedSection working;
    for (int i = 1; i <= lastX; ++i)
        for (int j = 1; j <= lastY; ++j) {
            if (i == 1)
                working.leftOnPerimeter = true;
            if (j == 1)
                working.bottomOnPerimeter = true;
            if (i == lastX)
                working.rightOnPerimeter = true;
            if (j == lastY)
                working.topOnPerimeter = true;
            const Vector TR(X[i], Y[j], 0), TL(X[i - 1], Y[j], 0), BL(X[i - 1], Y[j - 1], 0),
                BR(X[i], Y[j - 1], 0);
            // An interior cell touches no outer sheet edge. With four edges on both axes, only the
            // cell at i = 2, j = 2 qualifies.
            const bool interior = i >= 2 && i < lastX && j >= 2 && j < lastY;
            bool enteredLeft = false, enteredRight = false, enteredBottom = false, enteredTop = false;
            // Walks consecutive pairs, so the closing segment is covered only if the perimeter
            // repeats its first point at the end.
            for (int n = 1; n < int(P.GetSize()); ++n) {
                const Vector &A = P[n - 1], &B = P[n];
                // A crossing of a vertical cut line at x, and of a horizontal one at y.
                const auto onVertical = [&](double x, Vector& c) {
                    // The crossing point is computed on the cut line first, then accepted only if
                    // it falls within this cell's side; the same line also borders other cells.
                    c = Vector(x, LineYAtX(A, B, x), A.z);
                    return IsBetween(c.y, Y[j - 1], Y[j]);
                };
                const auto onHorizontal = [&](double y, Vector& c) {
                    c = Vector(LineXAtY(A, B, y), y, A.z);
                    return IsBetween(c.x, X[i - 1], X[i]);
                };
                Vector c;
                // The outline enters through the left side, moving right. The section's border
                // comes down the cut line from the top left corner, so that corner is added before
                // the crossing.
                if (A.x <= X[i - 1] && X[i - 1] <= B.x) {
                    if (onVertical(X[i - 1], c)) {
                        enteredLeft = true;
                        // Without cuts across y, the cell's top and bottom come from the outline
                        // itself, so no cell corner is added.
                        if (yCuts)
                            working.Add(TL), working.SetTopLeft(TL);
                        working.Add(c), working.SetBottomLeft(c);
                    }
                } else if (B.x <= X[i] && X[i] <= A.x) {
                    if (onVertical(X[i], c)) {
                        enteredRight = true;
                        if (yCuts)
                            working.Add(BR), working.SetBottomRight(BR);
                        working.Add(c), working.SetTopRight(c);
                    }
                } else if (A.x <= X[i] && X[i] <= B.x) {
                    if (onVertical(X[i], c)) {
                        working.Add(c), working.SetBottomRight(c);
                        if (yCuts) {
                            // After leaving on the right, the border goes up to the top right
                            // corner. If the outline came in on the left, the top left corner was
                            // already added on entry; if it came in at the bottom, that corner has
                            // to be added here too.
                            if (enteredLeft) {
                                working.Add(TR), working.SetTopRight(TR);
                            } else if (enteredBottom) {
                                working.Add(TR), working.SetTopRight(TR);
                                working.Add(TL), working.SetTopLeft(TL);
                            }
                        }
                    }
                } else if (B.x <= X[i - 1] && X[i - 1] <= A.x) {
                    if (onVertical(X[i - 1], c)) {
                        working.Add(c), working.SetTopLeft(c);
                        if (yCuts) {
                            // Mirror case: leaving on the left, the border goes down to the bottom
                            // left corner, and on to the bottom right one unless that was added
                            // when entering on the right.
                            if (enteredRight) {
                                working.Add(BL), working.SetBottomLeft(BL);
                            } else if (enteredTop) {
                                working.Add(BL), working.SetBottomLeft(BL);
                                working.Add(BR), working.SetBottomRight(BR);
                            }
                        }
                    }
                } else if (A.y <= Y[j - 1] && Y[j - 1] <= B.y) {
                    if (onHorizontal(Y[j - 1], c)) {
                        enteredBottom = true;
                        if (xCuts)
                            working.Add(BL), working.SetBottomLeft(BL);
                        working.Add(c), working.SetBottomRight(c);
                    }
                } else if (B.y <= Y[j] && Y[j] <= A.y) {
                    if (onHorizontal(Y[j], c)) {
                        enteredTop = true;
                        if (xCuts)
                            working.Add(TR), working.SetTopRight(TR);
                        working.Add(c), working.SetTopLeft(c);
                    }
                } else if (A.y <= Y[j] && Y[j] <= B.y) {
                    if (onHorizontal(Y[j], c)) {
                        working.Add(c), working.SetTopRight(c);
                        if (xCuts) {
                            if (!enteredLeft) {
                                working.Add(TL), working.SetTopLeft(TL);
                            } else if (enteredRight) {
                                working.Add(TL), working.SetTopLeft(TL);
                                working.Add(BL), working.SetBottomLeft(BL);
                            }
                        }
                    }
                } else if (B.y <= Y[j - 1] && Y[j - 1] <= A.y) {
                    if (onHorizontal(Y[j - 1], c)) {
                        working.Add(c), working.SetBottomLeft(c);
                        if (xCuts) {
                            // Leaving at the bottom, the border runs right along the cut line. The
                            // top right corner was added already if the outline entered at the
                            // top, and is added here if it entered on the left.
                            if (enteredTop) {
                                working.Add(BR), working.SetBottomRight(BR);
                            } else if (enteredLeft) {
                                working.Add(BR), working.SetBottomRight(BR);
                                working.Add(TR), working.SetTopRight(TR);
                            }
                        }
                    }
                } else if (X[i - 1] <= A.x && A.x <= X[i] && Y[j - 1] <= A.y && A.y <= Y[j]) {
                    working.Add(A);
                }
            }
            // No outline segment contributed to this inner cell, so the section is the full sheet,
            // with its corners added counterclockwise from the top right.
            if (working.GetSize() == 0 && interior) {
                working.Add(TR), working.SetTopRight(TR);
                working.Add(TL), working.SetTopLeft(TL);
                working.Add(BL), working.SetBottomLeft(BL);
                working.Add(BR), working.SetBottomRight(BR);
            }
            if (working.GetSize() > 0) {
                // The section is copied to a new object because working is reset and reused for
                // the next cell.
                auto* stored = new SK_InverseNestedSection;
                stored->CopyFrom(working);
                sections->Add(stored);
                working.Reset();
            }
        }
}
