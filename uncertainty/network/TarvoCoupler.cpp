/*
 * Passes progress to the attached dialog, if there is one.
 */
#include "uncertainty/dialogs/DTarvo.h"
#include "uncertainty/network/Tarvo.h"

int TarvoCoupler::RefreshDisplay()
{
    if (dialog)
        dialog->RefreshProgress();
    return 1;
}
