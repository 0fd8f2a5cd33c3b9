#pragma once
// A datum feature symbol (a box with the datum letter) or a datum target symbol (a divided circle
// with the target area and the target label). A feature symbol turns itself into a job datum;
// symbols and targets find each other by letter across the job.
#include "gdt/Annotation.h"

class DatumBase;

class AnnotateDatum : public Annotation
{
    DECLARE_SERIAL(AnnotateDatum)
public:
    AnnotateDatum();
    ~AnnotateDatum() override;

    // The base record; from base version 3 on a class version byte, the three flags and both texts.
    void Serialize(CArchive& ar) override;
    int GetAnnotationType() const override { return 15; }
    // A target only when its datum feature symbol exists.
    bool HasProperties() override;
    bool CanMakeFeatureCheck() override;
    // Builds the job datum with its feature (AnnotateDatumCheck.cpp).
    bool CreateFeatureCheck(CString& message) override;
    // Opens the GD&T datum editor on a datum built from the annotation (AnnotationEditing.cpp).
    void ShowProperties() override;
    void Draw(CTView* view) override;
    void DrawLeader(CTView* view) override;
    // Appends the attach point nearest to the first leader point.
    void UpdatePlacement() override;
    COLORREF GetDisplayColor() const override;

    CString GetDatumLetter() const { return m_upperText; }
    // A target's datum feature symbol, by letter; false for a feature symbol.
    bool FindDatumAnnotation(AnnotationRef& found) const;
    // References to a feature symbol's targets; false for a target or when it has none.
    bool FindTargetAnnotations(BKWObArray<AnnotationRef>& found) const;
    // The box or circle with the texts; rebuilds the attach and outline points (view/render/items).
    void DrawSymbol(CTView* view);
    // The letter a symbol stands for: a feature symbol's upper text, a target label without its
    // digits, trimmed.
    CString GetMatchLetter() const;

    // The datum the last CreateFeatureCheck built in the property editor; the annotation owns it
    // until the datum editor takes it.
    DatumBase* GetEditDatum() const { return m_editDatum.get(); }
    std::unique_ptr<DatumBase> TakeEditDatum();

    LONG m_symbolFlag1 = 0;
    LONG m_isTarget = 0;
    LONG m_symbolFlag2 = 0;
    CString m_upperText;
    CString m_lowerText;

private:
    std::unique_ptr<DatumBase> m_editDatum;
};
