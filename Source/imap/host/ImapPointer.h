// Pointer ballistics: the user's pointer-speed curve from the registry and the accelerated
// movement of a raw mouse delta.
#pragma once

#include <cstdint>
#include <string>

#include "xpl/proc/Xreg.h"

// Reads a binary registry value into data (at most *size bytes; *size becomes the length).
// 0; 2 (logged) when the key cannot be opened or the value not read.
int ImapGetRegVal(XregRoot root, const std::string& subKey, const std::string& valueName, int* type,
    uint8_t* data, uint32_t* size);
// Fills the context's inflection points from "SmoothMouseXCurve"/"SmoothMouseYCurve"; 0, or
// 2 (logged, curve left empty) when a value cannot be read.
int imapReadPointerCurve();
// The pointer movement Windows would make for a raw delta with pointer precision on: 0, with
// *pointer 0 outside the curve.
int ImapGetPointerFromMouseData(int32_t delta, int32_t* pointer);
