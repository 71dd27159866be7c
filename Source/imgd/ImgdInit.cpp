// Image detection until it is built: the hook table stays empty and no image is tracked.
#include "imgd/Imgd.h"

void imgdRegisterRendererHooks(ImgdFoundImagesFn foundImages, GrHooks* hooks) {}

void imgdUpdateTrackedImageInfo(ImapImage* const* images, int count, const char* package) {}
