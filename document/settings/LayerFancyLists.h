#pragma once
// The list controls of the layer dialogs: the maker's list control, each knowing the dialog it
// sits in.
#include "olmarek/ui/FancyList.h"

class CDialog;

// The list of "Layer List" and "Add to Layers".
class LayerListFancyList : public FancyList
{
public:
    explicit LayerListFancyList(CDialog* dialog) : m_pDialog(dialog) {}

    CDialog* m_pDialog;
};

// The list of the "Layer Manager".
class LayerManagerFancyList : public FancyList
{
public:
    explicit LayerManagerFancyList(CDialog* dialog) : m_pDialog(dialog) {}

    CDialog* m_pDialog;
};
