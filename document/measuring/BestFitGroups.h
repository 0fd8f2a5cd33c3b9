#pragma once
// Best fit of one point group onto another without picks, for callers such as plan steps: the points
// are paired by name in working-frame terms and fitted in the best-fit dialog (shown modally) or
// directly; the motion becomes the job's best-fit record and the group itself does not move. A
// positive incoming maximum deviation is the fit's tolerance; afterwards it holds the largest
// deviation. False when the fit was refused or cancelled.
class Container;
class CTDoc;
class ScalingTransform;
class Transform;

// The motion about the working frame and its scale apart, and (when asked) the motion in world terms.
bool BestFitGroupToGroup(CTDoc& doc, Container* reference, Container* corresponding, bool show, Transform& motion,
                         double& scale, double& maximum, double& rms, bool allowScale, Transform* worldMotion);
// The motion with its scale about the working frame, and the same in world terms.
bool BestFitGroupToGroupScaled(CTDoc& doc, Container* reference, Container* corresponding, bool show,
                               ScalingTransform& motion, double& maximum, double& rms, bool allowScale,
                               ScalingTransform& worldMotion);
