#pragma once
// A dimension of the part (a length or distance, a diameter, an angle) with its tolerance, drawn as
// text in the plane of the placement with its extension and dimension lines. Each kind turns itself
// into the size check that measures the same dimension on its faces.
#include "gdt/Annotation.h"

#include <memory>

class FeatureCheckBase;

class AnnotateTTFLengthDim : public Annotation
{
    DECLARE_SERIAL(AnnotateTTFLengthDim)
public:
    // Tolerance formats.
    enum { Exact = 0, PlusMinusHidden = 1, PlusMinus = 2, LimitsInLine = 3, LimitsStacked = 4 };

    AnnotateTTFLengthDim();
    ~AnnotateTTFLengthDim() override;

    // The base record, then version 1 with the values and texts; version 0 ends after the lower
    // deviation text.
    void Serialize(CArchive& ar) override;
    // Opens the GD&T check editor on the check built from the dimension.
    void ShowProperties() override;
    int GetAnnotationType() const override { return 1002; }
    bool HasProperties() override { return true; }
    bool CanMakeFeatureCheck() override { return true; }
    // A distance-between check.
    bool CreateFeatureCheck(CString& message) override;
    // The main text, the tolerance and the suffix of the format (body in view/render/items).
    void Draw(CTView* view) override;
    // Segments between leader points taken in pairs, in world coordinates.
    void DrawLeader(CTView* view) override;
    // Adds the line from the text to the nearer end of the dimension line, and that line.
    void UpdatePlacement() override;

    // False for an exact value; otherwise whether either deviation is non-zero at the decimal places,
    // and in symmetric whether they are equal and opposite.
    bool HasTolerance(bool& symmetric) const;
    // The decimal places the texts are formatted and rounded with: the stored count within 0 to 15,
    // so that a damaged record cannot ask for a text of millions of digits.
    int GetUsableDecimalPlaces() const;

    // The check the last CreateFeatureCheck built in the property editor; owned here until the
    // check editor takes it.
    FeatureCheckBase* GetEditCheck() const { return m_editCheck.get(); }
    std::unique_ptr<FeatureCheckBase> TakeEditCheck();

    double m_nominalValue = 0.0;
    double m_upperDeviation = 0.0;
    double m_lowerDeviation = 0.0;
    int m_decimalPlaces = 0;
    CString m_nominalText;
    CString m_upperDeviationText;
    CString m_lowerDeviationText;
    CString m_lowerLimitText;
    CString m_upperLimitText;
    int m_toleranceFormat = PlusMinus;

protected:
    // The text before the tolerance, in the GD&T symbol font.
    CString GetMainText() const;
    // The drawing every kind shares, with its own main text (body in view/render/items).
    void DrawDimension(CTView* view, const CString& mainText);
    // Builds the check of the kind, with the dimension's tolerance in the value kind.
    template <class Check> bool MakeCheck(CString& message, bool takesDirection);

    std::unique_ptr<FeatureCheckBase> m_editCheck;
};

class AnnotateTTFDiameterDim : public AnnotateTTFLengthDim
{
    DECLARE_SERIAL(AnnotateTTFDiameterDim)
public:
    // The length record, then one byte 0.
    void Serialize(CArchive& ar) override;
    int GetAnnotationType() const override { return 1003; }
    bool HasProperties() override { return true; }
    bool CanMakeFeatureCheck() override { return true; }
    // A diameter check.
    bool CreateFeatureCheck(CString& message) override;
    // With the diameter sign before the nominal or the limits.
    void Draw(CTView* view) override;

private:
    CString GetMainText() const;
};

class AnnotateTTFAngleDim : public AnnotateTTFLengthDim
{
    DECLARE_SERIAL(AnnotateTTFAngleDim)
public:
    void Serialize(CArchive& ar) override;
    int GetAnnotationType() const override { return 1004; }
    bool HasProperties() override { return true; }
    bool CanMakeFeatureCheck() override { return true; }
    // An angle-between check.
    bool CreateFeatureCheck(CString& message) override;
    // With the degree sign after the nominal and each limit.
    void Draw(CTView* view) override;
    // The leader points as they are (mode 1).
    void GetLeaderPoints(VectorArray& out, int& mode) const override;
    // The length kind's lines inside one more state guard.
    void DrawLeader(CTView* view) override;
    void UpdatePlacement() override;

private:
    CString GetMainText() const;
};
