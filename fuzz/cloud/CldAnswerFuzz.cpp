// Fuzzes the cloud answer the client reads itself: the key-mapping configuration's address.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "cld/CldInternal.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::initQuietQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    cldParseCfgInfoAnswer(QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    return 0;
}
