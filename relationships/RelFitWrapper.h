#pragma once
// Moves a set of objects and instruments as one rigid body so that one relationship list comes as
// close as possible to zero deviation. The parameters are the free motion components (X, Y, Z, Rx,
// Ry, Rz) in the rotation frame; the residuals are the relationships' fit residuals times their fit
// weights. Every residual evaluation really moves the items, so the job shows the last candidate.
#include "document/database/BlobRef.h"
#include "instruments/InstrumentRef.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/Transform.h"
#include "platform/core/Arrays.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CTDoc;
class RelationshipWrapper;

class RelFitWrapper : public CObject
{
public:
    // Copies the lists, starts a move of every item (objects leave their instrument associations)
    // and places the rotation frame.
    RelFitWrapper(CTDoc& doc, RelationshipWrapper& relationships, const BKWObArray<BlobRef>& objects,
                  const BKWObArray<InstrumentRef>& instruments);
    RelFitWrapper(const RelFitWrapper&) = delete;
    RelFitWrapper& operator=(const RelFitWrapper&) = delete;

    // One fit: least squares, or the Hooke and Jeeves search with direct set. False, and nothing
    // moved, when no relationship active in the fit has a residual.
    bool Fit(bool direct);
    void SetDegreesOfFreedom(int x, int y, int z, int rx, int ry, int rz, int rotateAboutCentroid);
    // The working frame at construction; with rotate about centroid its origin at the mean of the
    // objects' box centres and the instruments' positions.
    void ComputeRotationFrame();
    // Evaluates, where needed, every relationship of the list that is active in the fit.
    void EvaluateRelationships();
    void CountProblemSize(int& parameters, int& equations) const;
    // Moves every item by the world motion from its placement at the start of the move.
    void ApplyMotion(const Transform& motion);

    // The report texts of the current state.
    void BuildReport();
    // Keeps the placements, gives the objects their instrument associations back and logs the fit.
    void Accept();
    // Every item back where it was, the prepared relationships evaluated again.
    void RestoreStartState();
    // Called after every solver iteration.
    virtual void OnFitIteration() {}

    // The current world motion expressed in the rotation frame.
    Transform GetMotionInRotationFrame() const { return m_motion.GetMotionInAltFrame(m_rotationFrame); }
    // A motion given in the rotation frame as a world motion.
    Transform MotionFromRotationFrame(const Transform& motion) const
    {
        return motion.GetMotionInAltFrame(m_inverseRotationFrame);
    }
    const Transform& GetMotion() const { return m_motion; }
    const CString& GetTranslationLine() const { return m_translationLine; }
    const CString& GetRotationLine() const { return m_rotationLine; }
    const CString& GetEquationsLine() const { return m_equationsLine; }
    const CStringArray& GetRelationshipLines() const { return m_relationshipLines; }

private:
    friend class RelationshipFittingSystem;

    // The free components of the motion from the next parameters, the others from the start motion.
    Transform MotionFromParameters(const double* parameters) const;
    // The weighted residuals in list order, no more than count; false when a stop was asked for.
    bool WriteResiduals(double* residuals, int count);

    BKWObArray<BlobRef> m_objects;
    BKWObArray<InstrumentRef> m_instruments;
    CTDoc& m_doc;
    RelationshipWrapper& m_relationships;
    CString m_translationLine;
    CString m_rotationLine;
    CString m_equationsLine;
    CStringArray m_relationshipLines;
    BYTE m_free[6] = {1, 1, 1, 1, 1, 1};
    BYTE m_rotateAboutCentroid = 1;
    Transform m_motion;
    Transform m_parameterTransform;
    Transform m_rotationFrame;
    Transform m_inverseRotationFrame;
    Transform m_constructionFrame;
    Transform m_startMotion;
};
