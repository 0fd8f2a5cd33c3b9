#pragma once
// The job's layers. The list index designates a layer in dialogs and operations, the id in
// objects; the "Default" layer with id 0 is always first, and ids are never reused.
#include "document/settings/LayerItem.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "platform/core/Arrays.h"

#include <vector>

class LayerManager : public CObject
{
    DECLARE_SERIAL(LayerManager)
public:
    // Holds the Default layer alone; the next id is 1.
    LayerManager() { EnsureDefaultLayer(); }
    LayerManager(const LayerManager&) = delete;
    LayerManager& operator=(const LayerManager&) = delete;
    ~LayerManager() override = default;

    // Deletes every layer, then adds the Default layer with id 0.
    void Reset();
    // When the list is empty, adds the Default layer with id 0 and advances the next id.
    void EnsureDefaultLayer();
    bool IsEmpty() const { return m_layers.GetSize() == 0; }
    // The id of the layer of the name, added with the next id when there is none.
    int GetOrAddLayer(const CString& name);
    // The id of the layer named by the number ("%d"), added when there is none.
    int GetOrAddLayerByNumber(int number);
    // Appends a layer of the name with the next id, whether or not the name is taken; returns the id.
    int AddLayer(const CString& name);
    // A new layer named after the layer with " <suffix>" appended, its trailing number raised while
    // the name is taken; returns the new layer's id.
    int AddSuffixedLayer(const LayerItem& layer, const CString& suffix);
    // The list index of the first layer with the id; false when there is none.
    bool FindLayerIndex(int id, unsigned long& index) const;
    // Deletes the layers at the indices, each index meaning the list as it was before the call; the
    // Default layer (index 0) stays. Ids and objects are not touched; the open "Layer Manager" is
    // refilled.
    void DeleteLayers(const std::vector<unsigned long>& indices);
    // The list index of the first layer whose name matches; false when there is none.
    bool FindLayer(const CString& name, unsigned long& index) const;
    bool LayerNameExists(const CString& name) const;
    // Shows only the objects on the named layer; false when no layer has that name.
    bool ShowOnlyLayerByName(const CString& name, bool refresh);
    // Asks for a new name of every layer at the indices but Default's; no check against other names.
    void RenameLayers(const CDWordArray& indices);
    // Opens the "Layer Manager", or brings the open one to the front.
    void ShowLayerManager();
    // Refills the open "Layer Manager"; nothing while it is closed.
    void RefreshLayerManager();
    ModelessDialogTracker& GetDialogTracker() { return m_dialogTracker; }

    // The layer operations on the job's objects, layers given by list index. Only the document's
    // manager touches objects; here they do nothing. Each operation but the count ends by refilling
    // the open "Layer Manager" and repainting the tree and the view.
    // The number of objects on the layer and how many of them are visible.
    virtual void CountLayerObjects(unsigned long index, int& count, int& visible)
    {
        (void)index;
        count = visible = 0;
    }
    virtual void HideLayers(const CDWordArray&) {}
    virtual void ShowLayers(const CDWordArray&) {}
    // Shows every object, then hides those on one of the layers.
    virtual void ShowAllButLayers(const CDWordArray&) {}
    // Hides every object of the job, then shows those on one of the layers; the refresh only when
    // asked.
    virtual void ShowOnlyLayers(const CDWordArray&, bool) {}
    // Takes the layers (not Default) off every object, then deletes them.
    virtual void MoveObjectsToLayer(const CDWordArray&) {}
    // Deletes every object on one of the layers (not Default), then the layers.
    virtual void DeleteObjectsOnLayers(const CDWordArray&) {}
    virtual void ShowAllObjects() {}
    virtual void HideAllObjects() {}
    // A layer of exactly the objects visible now, its name made unique.
    virtual void NewLayerFromVisibleUnique(const CString&) {}
    // Asks for a name ("New Layer" proposed, made unique) and makes a layer of the visible objects.
    virtual void AskNewLayer();

    // Version byte 1, the next id, the layers as an object list. A version-0 record gets the
    // Default layer when it holds none and has its first layer named "Default".
    void Serialize(CArchive& ar) override;

    BKWObArray<LayerItem> m_layers;

private:
    ModelessDialogTracker m_dialogTracker;

public:
    int m_nNextId = 0;
};
