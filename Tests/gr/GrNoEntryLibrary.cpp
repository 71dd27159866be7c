// A library that loads but has no render entry point.
extern "C" __attribute__((visibility("default"))) int grApiInitialise()
{
    return 0;
}
