#include "document/ModelHelpButton.h"

namespace
{
ModelHelpButton::Maker g_helpButtonMaker = nullptr;
} // namespace

void ModelHelpButton::RegisterMaker(Maker maker)
{
    g_helpButtonMaker = maker;
}

std::unique_ptr<PictureButton> ModelHelpButton::Make()
{
    return g_helpButtonMaker ? g_helpButtonMaker() : std::make_unique<PictureButton>();
}
