// One tracked image of the loaded key-mapping scheme, as the input mapping engine fills it and
// image detection reads it.
//
// The engine owns the records and hands image detection an array of pointers to them
// (imgdUpdateTrackedImageInfo); image detection reads them in place and writes foundX/foundY,
// both with the engine's lock held. The field order and widths are part of that contract.
#pragma once

#include <cstdint>

struct ImgdImage {
    char* imageId = nullptr;
    char* imageType = nullptr;
    uint32_t textureCrc = 0xFFFFFFFF;
    int32_t textureIndex = -1;
    float* textureCoord = nullptr;
    int32_t vertexIndex = -1;
    float* vertexRect = nullptr;
    int32_t imageTypeLength = 0;
    int32_t textureCoordCount = 0;
    int32_t imageIdLength = 0;
    int32_t vertexRectCount = 0;
    double foundX = 50;
    double foundY = 50;
    double offsetX = 0;
    double offsetY = 0;
    bool positionWanted = false;
};
