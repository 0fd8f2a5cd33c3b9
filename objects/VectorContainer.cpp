/*
 * Keeps a list of named vectors in step with the values of a colour scale: the value at a position
 * is the signed length of the vector there. Adding, changing or removing a vector updates both,
 * and the statistics are read from the values alone. A move starts with BeginMove, goes on with
 * MoveScaledFromOriginal calls that work from the saved state, and finishes with EndMove, which
 * drops that state, or CancelMove, which restores it. The magnification affects the tips and
 * bounds but not the stored vectors.
 */
#include "objects/VectorContainer.h"

#include "document/CTDoc.h"
#include "instruments/NamedVectorArray.h"
#include "objects/DVCDiag.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/CWinApp.h"
#include "reports/ReportOptionsABDelta.h"

#include <algorithm>

IMPLEMENT_SERIAL(VectorContainer, Blob, 0)

VectorContainer::VectorContainer()
    : m_reportOptions(std::make_unique<ReportOptionsABDelta>()), m_colorScale(std::make_unique<ColorObVX>()),
      m_vectors(std::make_unique<VectorContainerGVectorArray>())
{
    // The colour scale has to exist by now, since SetDisplayOptions sets its owner.
    SetDisplayOptions(VectorContainerDisplayOpt());
}

// Starts from the defaults, then takes over what the document has. Either set of options may be
// missing, and its defaults then stay.
VectorContainer::VectorContainer(CTDoc* document) : VectorContainer()
{
    if (!document)
        return;
    if (document->m_pVectorGroupDisplayOpt)
        SetDisplayOptions(*document->m_pVectorGroupDisplayOpt);
    if (document->m_pColorObOpt)
        m_colorScale->SetOptions(*document->m_pColorObOpt);
}

VectorContainer::~VectorContainer()
{
    // This runs while m_vectors and m_colorScale still exist, as members are destroyed after the
    // body.
    RemoveAllVectors();
}

// Besides copying the options, this turns the hexagon rings off, makes the group the owner of its
// colour scale and sets the three labels again in the current language, so labels set earlier are
// lost.
void VectorContainer::SetDisplayOptions(const VectorContainerDisplayOpt& options)
{
    m_nRenderStyle = options.m_nRenderStyle;
    m_dBlotchSize = options.m_dBlotchSize;
    m_bLegacyBlotches = options.m_bLegacyBlotches;
    m_bProjectorArrowheads = options.m_bProjectorArrowheads;
    m_dMagnification = options.m_dMagnification;
    m_nVectorWidth = options.m_nVectorWidth;
    m_bIndicateValues = options.m_bIndicateValues;
    m_bShowColorBar = options.m_bShowColorBar != 0;
    m_bShowPercentages = options.m_bShowPercentages != 0;
    m_bShowFractions = options.m_bShowFractions != 0;
    m_bOutOfToleranceOnly = options.m_bOutOfToleranceOnly;
    m_bHexagonRings = false;
    m_colorScale->SetOwner(this);
    m_beginLabel = BKWLang.Get("Begin");
    m_endLabel = BKWLang.Get("End");
    m_deltaLabel = BKWLang.Get("Delta");
}

void VectorContainer::GetDisplayOptions(VectorContainerDisplayOpt* options) const
{
    options->m_nRenderStyle = m_nRenderStyle;
    options->m_dBlotchSize = m_dBlotchSize;
    options->m_bLegacyBlotches = m_bLegacyBlotches;
    options->m_bProjectorArrowheads = m_bProjectorArrowheads;
    options->m_dMagnification = m_dMagnification;
    options->m_nVectorWidth = m_nVectorWidth;
    options->m_bIndicateValues = m_bIndicateValues;
    options->m_bShowColorBar = m_bShowColorBar;
    options->m_bShowPercentages = m_bShowPercentages;
    options->m_bShowFractions = m_bShowFractions;
    options->m_bOutOfToleranceOnly = m_bOutOfToleranceOnly;
}

// ---- The vector list ----

VectorIndex VectorContainer::AddVector(GVector* vector)
{
    // The value is added right after the vector so that both land at the same position. The vector
    // must not be null, as its length is read.
    const VectorIndex index(ArrayIndex(int(m_vectors->Add(vector))));
    AddColorValue(vector);
    return index;
}

VectorIndex VectorContainer::AddNamedVector(const CString& name, const Vector& base, const Vector& vector)
{
    return AddVector(new GVector(name, base, vector));
}

VectorIndex VectorContainer::AddVectorBetweenPoints(const CString& name, const Vector& start, const Vector& end,
                                                    int direction)
{
    return AddVector(new GVector(name, start, end - start, direction));
}

// Changes the vector of this name in place or adds one if there is none, so repeated calls do not
// pile up duplicates.
VectorIndex VectorContainer::SetVectorBetweenPoints(const CString& name, const Vector& start, const Vector& end,
                                                    int direction)
{
    VectorIndex index;
    if (!m_vectors->FindVector(name, &index))
        return AddVectorBetweenPoints(name, start, end, direction);
    GVector* vector = m_vectors->GetVector(index);
    vector->m_base = start;
    vector->m_vector = end - start;
    vector->m_direction = direction;
    DoubleArray& values = m_colorScale->GetValues();
    // A missing entry shows that the values are out of step with the list, and then they are
    // rebuilt as a whole.
    if (index.GetIndex() < values.GetSize())
        values[index.GetIndex()] = vector->GetSignedLength();
    else
        RebuildColorValues();
    return index;
}

// Returns 1 if a vector was removed and 0 for an index outside the list. Later vectors move down
// by one, so indexes held for them no longer fit.
int VectorContainer::RemoveVector(const VectorIndex& index)
{
    const int position = index.GetIndex();
    if (position < 0 || position >= m_vectors->GetCount())
        return 0;
    m_vectors->DeleteAt(static_cast<unsigned long>(position));
    DoubleArray& values = m_colorScale->GetValues();
    if (position < values.GetSize())
        values.RemoveAt(position);
    return 1;
}

void VectorContainer::RemoveAllVectors()
{
    ClearGraphics();
    m_vectors->DeleteAll();
    m_colorScale->GetValues().RemoveAll();
}

// Appends to the vectors already here. Each copy is created through the source's runtime class, so
// a derived vector keeps its type.
void VectorContainer::CopyVectorsFrom(const VectorContainer& other)
{
    for (unsigned long i = 0; i < other.m_vectors->GetSize(); ++i) {
        const GVector* source = other.m_vectors->GetAt(i);
        auto* copy = static_cast<GVector*>(source->GetRuntimeClass()->CreateObject());
        copy->Copy(*source);
        m_vectors->Add(copy);
    }
    RebuildColorValues();
}

void VectorContainer::ReverseAllVectors()
{
    // A reversed vector keeps its length and direction flag, so the colour values stay right.
    for (unsigned long i = 0; i < m_vectors->GetSize(); ++i)
        m_vectors->GetAt(i)->Reverse();
}

double VectorContainer::AddColorValue(const GVector* vector)
{
    const double value = vector->GetSignedLength();
    m_colorScale->GetValues().Add(value);
    return value;
}

void VectorContainer::RebuildColorValues()
{
    m_colorScale->GetValues().RemoveAll();
    for (unsigned long i = 0; i < m_vectors->GetSize(); ++i)
        AddColorValue(m_vectors->GetAt(i));
}

// The limits themselves are in tolerance: from -0.1 to 0.2, a value of 0.2 passes, while 0.25 and
// -0.15 are out.
int VectorContainer::IsOutOfTolerance(const GVector* vector) const
{
    const double value = vector->GetSignedLength();
    const ColorObOpt& options = m_colorScale->GetOptions();
    return value > options.m_dHighTolerance || value < options.m_dLowTolerance;
}

// The magnification stretches the vector from its base: (0, 0, 0.1) at 50 puts the tip 5 above the
// base. The stored vector and its colour value keep their true size.
Vector VectorContainer::GetTip(const GVector* vector) const
{
    return vector->m_base + vector->m_vector * m_dMagnification;
}

double VectorContainer::GetValueRms() const
{
    return m_colorScale->GetValues().RMS();
}

double VectorContainer::GetValueAbsMax() const
{
    return m_colorScale->GetValues().AbsMax();
}

double VectorContainer::GetValueAverage() const
{
    return m_colorScale->GetValues().Average();
}

// ---- Operations of every object ----

void VectorContainer::AddWatchWindow()
{
    AfxMessageBox(BKWLang.Get("Watch windows not available for vector groups."), MB_OK);
}

bool VectorContainer::GetLocation(Vector&)
{
    return false;
}

// Entries that points held before the call also make the result true.
bool VectorContainer::GetNamedPoints(NamedVectorArray& points)
{
    for (unsigned long i = 0; i < m_vectors->GetSize(); ++i) {
        const GVector* vector = m_vectors->GetAt(i);
        points.Add(new NameVec(vector->m_base, vector->m_name));
    }
    return points.GetSize() != 0;
}

// Widens the given bounds instead of setting them, so the caller must start them off. Magnified
// tips are included so that the drawn arrows fit. An empty group changes nothing.
void VectorContainer::GetBounds(const Transform& transform, Vector& minimum, Vector& maximum)
{
    for (unsigned long i = 0; i < m_vectors->GetSize(); ++i) {
        const GVector* vector = m_vectors->GetAt(i);
        for (const Vector& p : {vector->m_base, GetTip(vector)}) {
            const Vector q = transform.Multiply(p);
            minimum.SetMin(q);
            maximum.SetMax(q);
        }
    }
}

bool VectorContainer::ProjectPoint(const Vector&, Vector&, Vector&)
{
    return false;
}

void VectorContainer::SetHighlighted(bool highlighted)
{
    Blob::SetHighlighted(highlighted);
    for (unsigned long i = 0; i < m_vectors->GetSize(); ++i)
        m_vectors->GetAt(i)->m_highlighted = highlighted ? 1 : 0;
}

// EndMove clears an earlier save first; otherwise the new entries would land behind the old ones
// and vectors would be restored to the wrong places.
void VectorContainer::BeginMove()
{
    EndMove();
    for (unsigned long i = 0; i < m_vectors->GetSize(); ++i) {
        m_savedBases.push_back(m_vectors->GetAt(i)->m_base);
        m_savedVectors.push_back(m_vectors->GetAt(i)->m_vector);
    }
    m_savedMoveTransform = m_moveTransform;
    m_savedColorScale = std::make_unique<ColorObVX>();
    *m_savedColorScale = *m_colorScale;
}

void VectorContainer::MoveScaledFromOriginal(const Transform& motion, double scale, const Vector& centre)
{
    // Every call starts again from the saved state, the colour scale included, so that repeated
    // calls with a scale do not compound.
    if (m_savedColorScale) {
        *m_colorScale = *m_savedColorScale;
        m_colorScale->Scale(scale);
    }
    // Vectors added at the end since BeginMove have no saved state and stay where they are.
    const unsigned long count = std::min<unsigned long>(m_vectors->GetSize(), m_savedBases.size());
    for (unsigned long i = 0; i < count; ++i) {
        GVector* vector = m_vectors->GetAt(i);
        Vector base = m_savedBases[i];
        base.ScaleFromOrigin(scale, centre);
        vector->m_base = motion.Multiply(base);
        // With no rotation, a saved (0, 0, 0.5) at scale 2 becomes (0, 0, 1), and a second such
        // call gives the same. The vector is a direction, so the shift in motion must not reach
        // it.
        vector->m_vector = motion.MultiplyRot(m_savedVectors[i] * scale);
    }
    m_moveTransform.Multiply(m_savedMoveTransform, motion);
    UpdateGeometry();
}

void VectorContainer::EndMove()
{
    m_savedBases.clear();
    m_savedVectors.clear();
    m_savedColorScale.reset();
}

// Puts the vectors, the move transform and the colour scale back but keeps the saved state until
// EndMove, so a further move can start from it.
void VectorContainer::CancelMove()
{
    const unsigned long count = std::min<unsigned long>(m_vectors->GetSize(), m_savedBases.size());
    for (unsigned long i = 0; i < count; ++i) {
        m_vectors->GetAt(i)->m_base = m_savedBases[i];
        m_vectors->GetAt(i)->m_vector = m_savedVectors[i];
    }
    m_moveTransform = m_savedMoveTransform;
    if (m_savedColorScale)
        *m_colorScale = *m_savedColorScale;
    NotifyChanged();
}

// The copy has its own vectors, values and options, and the caller takes ownership. Display
// settings are copied one by one, so a new one has to be added here too. The saved state of a
// running move is not copied.
Blob* VectorContainer::Clone()
{
    auto copy = std::make_unique<VectorContainer>();
    for (unsigned long i = 0; i < m_vectors->GetSize(); ++i) {
        // A vector that could not be copied leaves no half copy of the group.
        GVector* vector = m_vectors->GetAt(i)->Clone();
        if (!vector)
            return nullptr;
        copy->m_vectors->Add(vector);
    }
    CopyBaseTo(*copy);
    copy->SetName(GetName());
    copy->m_reportOptions->CopyFrom(*m_reportOptions);
    copy->m_colorScale->SetOptions(m_colorScale->GetOptions());
    copy->m_colorScale->GetValues().Copy(m_colorScale->GetValues());
    copy->m_nRenderStyle = m_nRenderStyle;
    copy->m_dBlotchSize = m_dBlotchSize;
    copy->m_bLegacyBlotches = m_bLegacyBlotches;
    copy->m_bProjectorArrowheads = m_bProjectorArrowheads;
    copy->m_dMagnification = m_dMagnification;
    copy->m_beginLabel = m_beginLabel;
    copy->m_endLabel = m_endLabel;
    copy->m_deltaLabel = m_deltaLabel;
    copy->m_nVectorWidth = m_nVectorWidth;
    copy->m_bIndicateValues = m_bIndicateValues;
    copy->m_bShowColorBar = m_bShowColorBar;
    copy->m_bShowPercentages = m_bShowPercentages;
    copy->m_bShowFractions = m_bShowFractions;
    copy->m_bOutOfToleranceOnly = m_bOutOfToleranceOnly;
    copy->UpdateGeometry();
    return copy.release();
}

void VectorContainer::UpdateGeometry()
{
    ClearGraphics();
    SetFacesShown(false);
    Blob::UpdateGeometry();
}

// The blotch size and the colour scale must follow the vectors. The magnification is a ratio and
// stays as it is.
void VectorContainer::Scale(double factor)
{
    m_dBlotchSize *= factor;
    for (unsigned long i = 0; i < m_vectors->GetSize(); ++i)
        m_vectors->GetAt(i)->Scale(factor);
    m_colorScale->Scale(factor);
    UpdateGeometry();
    NotifyChanged();
}

// Mirrors across the z = 0 plane of frame. Both end points are mirrored and the vector is their
// difference: with an identity frame, base (0, 0, 3) and vector (0, 0, 1) become (0, 0, -3) and
// (0, 0, -1).
void VectorContainer::Mirror(const Transform& frame)
{
    const Transform inverse = frame.GetInverse();
    for (unsigned long i = 0; i < m_vectors->GetSize(); ++i) {
        GVector* vector = m_vectors->GetAt(i);
        Vector start = inverse.Multiply(vector->m_base);
        Vector end = inverse.Multiply(vector->m_base + vector->m_vector);
        start.z = -start.z;
        end.z = -end.z;
        vector->m_base = frame.Multiply(start);
        vector->m_vector = frame.Multiply(end) - vector->m_base;
    }
    UpdateGeometry();
    Blob::Mirror(frame);
}

// An open dialog is not opened twice. The dialog is modeless and outlives this call, so it is
// deleted here only when its creation fails.
void VectorContainer::OpenPropertiesDialog()
{
    if (GetPropertiesTracker().IsAlreadyPopped())
        return;
    auto* dialog = new DVCDiag(&GetPropertiesTracker(), this);
    if (!DlgFontCode::PreModelessWithFont(dialog, DVCDiag::IDD)) {
        delete dialog;
        return;
    }
    dialog->ShowWindow(SW_SHOW);
}

void VectorContainer::ShowReportOptions()
{
    m_reportOptions->ShowDialog();
}

// Without an open dialog the cast gives null and nothing is refreshed.
void VectorContainer::OnColorScaleEdit()
{
    if (auto* dialog = dynamic_cast<DVCDiag*>(GetPropertiesTracker().GetDlg()))
        dialog->RefreshColorControls();
}

void VectorContainer::OnColorScaleUpdate()
{
    if (auto* dialog = dynamic_cast<DVCDiag*>(GetPropertiesTracker().GetDlg()))
        dialog->Update();
}

// A group without a document uses 0.05.
double VectorContainer::ArrowSizeFactor() const
{
    const CTDoc* document = GetDoc();
    return document ? document->m_dLineArrowSizeFactor : 0.05;
}
