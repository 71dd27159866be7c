// The walker that reads one guest request's arguments and places its answer.
#pragma once

#include <cstddef>
#include <cstdint>

// Walks one request's arguments in order. Every count and size the guest wrote is checked,
// as unsigned, against what is left of the real areas; after the first bad one every read
// answers a harmless value and the request is refused in begin(). Nothing is allocated:
// strings and out areas are handed on as pointers into the guest's areas.
class HcallArgs
{
public:
    // call is the call's name as the decoder logs it.
    HcallArgs(const char* call, const uint8_t* request, uint32_t requestLen, uint8_t* response,
        uint32_t responseLen);

    int32_t i32();
    // A bool travels in a 4-byte slot of which only the first byte counts.
    bool flag();
    const char* str();
    // An out area: its size travels in the request, the area follows the previous one in
    // the response.
    uint8_t* out(uint32_t& size);
    void require(bool condition, const char* why);

    // Checks that the result fits behind the out areas, then logs the call. False (after
    // the refusal's E line) when any argument was bad: the response stays untouched.
    bool begin(uint32_t resultSize);
    bool end(int32_t result);
    // Call 23 answers one byte at offset 0 and leaves the three after it alone.
    bool endByte(bool allowed);

private:
    const uint8_t* take4();
    uint32_t u32();
    void refuse(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void note(const char* format, ...) __attribute__((format(printf, 2, 3)));

    const char* call_;
    const uint8_t* req_;
    uint32_t reqLen_;
    uint8_t* resp_;
    uint32_t respLen_;
    uint32_t pos_;
    uint32_t outEnd_ = 0;
    bool bad_ = false;
    bool logArgs_;
    char why_[96] = "";
    char args_[320] = "";
    size_t argsLen_ = 0;
};

// The i32 sizes the guest passes beside an out area never exceed that area.
int32_t hcallCapToArea(int32_t size, uint32_t areaSize);
