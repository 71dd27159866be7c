// Image detection until it is built: the hook table stays empty.
#include "imgd/Imgd.h"

void imgdRegisterRendererHooks(ImgdFoundImagesFn foundImages, GrHooks* hooks) {}
