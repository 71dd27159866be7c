// Decoding of the player requests 2000-2021, on the IPC server thread.
#pragma once

#include <cstdint>

class QLocalSocket;
struct IpcArgs;

// Decodes one complete packet and calls its request's handler. False (logged) for a packet
// shorter than 8 bytes or an opcode outside 2000-2021; true for every player opcode, also
// when the request's arguments do not fit the packet (logged and dropped) or its reply buffer
// cannot hold the answer. Never reads outside packet[0, packetLen) or reply[0, outLen).
bool plrDecode(QLocalSocket* socket, const char* packet, uint32_t packetLen, char* reply, uint32_t outLen);

// The player server's decode function: plrDecode, then csmDecode, else "invalid opcode".
bool plrDecodeAll(QLocalSocket* socket, const char* packet, uint32_t packetLen, char* reply, uint32_t outLen);

// Calls the handler of a decoded request; returns its reply value (only 2001 has one).
using PlrRequestDispatch = uint64_t (*)(uint32_t opcode, const IpcArgs& args);
// Replaces the dispatch (tests, fuzzing); returns the previous one. Not for use while the
// server runs.
PlrRequestDispatch plrSetRequestDispatch(PlrRequestDispatch dispatch);
