#pragma once
// A placement seen from a frame object.
class Blob;
class Transform;

// The placement expressed in the frame object's coordinates, inverse(frame) x placement; false when the
// object is not a frame.
bool ExpressTransformInFrame(const Transform& placement, Transform& inFrame, const Blob& frame);
