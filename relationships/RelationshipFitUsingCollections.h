#pragma once
// Moves chosen collections, each as its own rigid body with all its objects and instruments, so
// that every relationship of the job comes as close as possible to zero deviation. The parameters
// are the free motion components of the moving collections, each in its DOF frame; the residuals
// are the fit residuals of every relationship active in the fit, times their fit weights.
#include "document/database/CollectionRef.h"
#include "olmarek/BKWObArray.h"
#include "platform/core/Arrays.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "relationships/RelationshipFitCollectionBody.h"

#include <functional>
#include <memory>
#include <vector>

class CTDoc;
class DRelFitCollections;
class Relationship;

class RelationshipFitUsingCollections : public CObject
{
public:
    explicit RelationshipFitUsingCollections(CTDoc& doc) : m_doc(doc) {}
    RelationshipFitUsingCollections(const RelationshipFitUsingCollections&) = delete;
    RelationshipFitUsingCollections& operator=(const RelationshipFitUsingCollections&) = delete;

    // One body per collection, in order: moving, all free, about its centroid; each collection
    // begins its move and its objects leave their instrument associations.
    void SetCollections(BKWObArray<CollectionRef> collections);
    void ClearCollections() { m_bodies.clear(); }
    // One fit: least squares, or the Hooke and Jeeves search with direct set. False, and nothing
    // moved, without a free component of a moving collection or without a residual.
    bool Fit(bool direct);
    // Evaluates, where needed, every relationship of the job active in the fit (all: every one).
    void EvaluateRelationships(bool all);
    bool CountProblemSize(int& parameters, int& equations) const;
    // Keeps the placements and gives the objects their instrument associations back.
    void Accept();
    // Every collection back where it was, associations back.
    void RestoreInitialState();
    void BuildReportLines(CStringArray& lines) const;
    void BuildSummaryLine(CString& line) const;
    void UpdateMoveDialogs();
    // Called after every solver iteration and every manual move.
    virtual void OnFitIteration() {}

    CTDoc& GetDocument() const { return m_doc; }
    int GetBodyCount() const { return int(m_bodies.size()); }
    RelationshipFitCollectionBody& GetBody(int index) const { return *m_bodies.at(std::size_t(index)); }

private:
    friend class RelationshipFittingUsingCollectionsSystem;

    // Every relationship of every collection of the job, in order.
    void ForEachRelationship(const std::function<void(Relationship&)>& visit) const;
    // The weighted residuals, at most count of them; false when a stop was asked for.
    bool WriteResiduals(double* residuals, int count) const;

    CTDoc& m_doc;
    std::vector<std::unique_ptr<RelationshipFitCollectionBody>> m_bodies;
};

// The collection fit of the "Move Collections to Minimize Relationships" dialog: every solver step
// and manual move refreshes the dialog.
class RelationshipFitUsingCollectionsForDialog : public RelationshipFitUsingCollections
{
public:
    RelationshipFitUsingCollectionsForDialog(CTDoc& doc, DRelFitCollections& dialog)
        : RelationshipFitUsingCollections(doc), m_dialog(dialog)
    {
    }
    void OnFitIteration() override;

private:
    DRelFitCollections& m_dialog;
};
