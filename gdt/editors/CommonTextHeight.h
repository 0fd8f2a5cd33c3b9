#pragma once
// The text height most of the job's annotations use (a frame counts with its first row's height,
// scaled to the check editors' units). False when the job has no annotation.
class CTDoc;

bool FindCommonTextHeight(const CTDoc& document, double& height);
